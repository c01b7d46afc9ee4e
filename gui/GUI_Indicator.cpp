// Value bars.
#include "gui/GUI_Indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/BaseSprite.h"
#include "engine/D3DEngine.h"
#include "engine/GdiTextList.h"
#include "engine/Translate.h"
#include "engine/Utilities.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_WindowManager.h"
#include "gui/GUI_Tooltip.h"
#include "gui/GUI_ValueBar.h"
#include "sim/SIM_Attribute.h"
#include "sim/SIM_NamedValueList.h"

namespace {

constexpr int kCreateDelay = 40;
constexpr int kAttributeDelay = 20;
constexpr float kBarWidth = 100.0f;
constexpr uint32_t kHighlight = 0xA6A6A6A6u;

std::vector<GUI_Indicator*>& Bars() {
  // Every live bar adds itself here when built and takes itself out when destroyed, so All and
  // FindAttributeBar only ever see bars that still exist.
  static std::vector<GUI_Indicator*> bars;
  return bars;
}

// Sets the named texture on the engine before drawing, then draws an 8 by 8 quad at (x, y) in a
// light grey, fully opaque.
void DrawSign(const char* texture, float x, float y) {
  D3DEngine::Instance().SetTextureByName(texture);
  BaseSprite sign;
  sign.width = 8;
  sign.height = 8;
  sign.SetColour(224, 224, 224, 255);
  sign.SetPosition(x, y);
  sign.DrawQuad();
}

}  // namespace

GUI_Indicator::GUI_Indicator(const SIM_NamedValueList& list, const std::string& name,
                             Placement placement)
    : list_(&list), name_(name), placement_(placement) {
  Bars().push_back(this);
}

GUI_Indicator::~GUI_Indicator() {
  auto& bars = Bars();
  bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
}

std::unique_ptr<GUI_Indicator> GUI_Indicator::Create(const SIM_NamedValueList& list,
                                                     const std::string& name, float left,
                                                     float top, float right, float bottom) {
  // The constructor is private, so the bar is built with new rather than make_unique.
  std::unique_ptr<GUI_Indicator> bar(new GUI_Indicator(list, name, kAtMouse));
  bar->SetRect(left, top, right, bottom);
  // The tooltip text is the shown name at creation time; a later change of the value's name does
  // not reach it.
  bar->tooltip_ = std::make_unique<GUI_Tooltip>(bar->ShownName().c_str(), kCreateDelay);
  return bar;
}

std::unique_ptr<GUI_Indicator> GUI_Indicator::CreateForAttribute(const SIM_NamedValueList& list,
                                                                 const SIM_Attribute& attribute,
                                                                 float left, float top,
                                                                 float right, float bottom) {
  std::unique_ptr<GUI_Indicator> bar(new GUI_Indicator(list, attribute.GetName(), kBesideBar));
  // Only bars flagged here are found by FindAttributeBar.
  bar->attributeBar_ = true;
  bar->SetRect(left, top, right, bottom);
  const std::string description = attribute.GetDescription(SIM_Attribute::kDescription);
  bar->tooltip_ = std::make_unique<GUI_Tooltip>(Translate(description.c_str()), kAttributeDelay);
  return bar;
}

// Looked up on every call rather than kept, so a null list or a name the list no longer holds
// gives null, and every caller must allow for that.
SIM_NamedValue* GUI_Indicator::Value() const { return list_ ? list_->Find(name_) : nullptr; }

SIM_Attribute* GUI_Indicator::Attribute() const {
  return dynamic_cast<SIM_Attribute*>(Value());
}

std::string GUI_Indicator::ShownName() const {
  const SIM_NamedValue* value = Value();
  // Falls back to the raw name when the value is gone or has no name for the screen.
  if (!value || value->GetGuiName().empty()) return name_;
  return Translate(value->GetGuiName().c_str());
}

void GUI_Indicator::UpdateHover(const GUI_WindowBase* owner) {
  const float x = GUI_Services::MouseX(), y = GUI_Services::MouseY();
  // Nothing happens unless there is a tooltip, the mouse is inside the bar, and the window manager
  // says the owner reaches that point.
  if (!tooltip_ || !HitTest(x, y) || !GUI_WindowManager::Instance().Reaches(owner, x, y)) return;
  const SIM_NamedValue* value = Value();
  // The text is rebuilt only when the value differs from the one last shown; the starting -99
  // makes the first hover build it. For example, a value of 0.42 gives "<name> ( 42%)".
  if (placement_ == kBesideBar && value && value->GetValue() != lastShown_) {
    const std::string text =
        ShownName() + " ( " + FormatFixed(static_cast<double>(value->GetValue()) * 100.0, 0) + "%)";
    tooltip_->SetText(text.c_str());
    lastShown_ = value->GetValue();
  }
  tooltip_->Trigger();
  if (placement_ == kBesideBar)
    tooltip_->MoveOnScreen(static_cast<float>(rect.left - 40), static_cast<float>(rect.top + 2));
  else
    tooltip_->PlaceAtMouse();
}

void GUI_Indicator::Draw() {
  // The highlight is filled first so the bar and signs are drawn over it.
  if (highlight_)
    D3DEngine::Instance().FillRect(rect.left, rect.top, rect.right, rect.bottom, kHighlight);
  const SIM_NamedValue* value = Value();
  const SIM_Attribute* attribute = dynamic_cast<const SIM_Attribute*>(value);
  const float centre = static_cast<float>(rect.left + rect.right) / 2.0f;
  // The bar is always kBarWidth wide, centred in the rect whatever its width; a missing value
  // draws as 0, and an attribute past its warning limit draws in its warning state.
  DrawValueBar(centre - kBarWidth / 2.0f, static_cast<float>(rect.top + 13),
               value ? value->GetValue() : 0.0f, kBarWidth, 1.0f,
               attribute && attribute->IsPastWarnLimit());
  if (tooltip_) tooltip_->Draw();
  const float signY = static_cast<float>(rect.top + 16);
  DrawSign("minus.dds", static_cast<float>(rect.left + 11), signY);
  DrawSign("plus.dds", static_cast<float>(rect.right - 8), signY);
  // Only beside-bar placements draw the change pop-up.
  if (placement_ == kBesideBar) popup_.Draw();
}

bool GUI_Indicator::OnClick(float x, float y) {
  // A click inside the bar is consumed even when the value is gone and no details open.
  if (!HitTest(x, y)) return false;
  if (SIM_NamedValue* value = Value()) value->ShowDetails();
  return true;
}

void GUI_Indicator::AddLabelText(GdiTextList& texts) const {
  texts.AddText(static_cast<float>(rect.left), static_cast<float>(rect.top), ShownName(),
                "tahoma bold", 12, static_cast<float>(width), 1, 255, 255, 255);
}

GUI_Indicator* GUI_Indicator::FindAttributeBar(const std::string& name) {
  // Bars are searched in the order they were built, so the oldest matching attribute bar wins.
  for (GUI_Indicator* bar : Bars())
    if (bar->attributeBar_ && bar->name_ == name) return bar;
  return nullptr;
}

const std::vector<GUI_Indicator*>& GUI_Indicator::All() { return Bars(); }
