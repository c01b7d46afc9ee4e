// The mind state.
#include "gui/GUI_MindState.h"

#include "engine/D3DEngine.h"
#include "engine/DebugLog.h"
#include "engine/GdiTextList.h"
#include "engine/Translate.h"
#include "gui/GUI_Frame.h"
#include "gui/GUI_Indicator.h"
#include "gui/GUI_WindowIDTab.h"
#include "sim/SIM_Attribute.h"
#include "sim/SIM_Vesk.h"

namespace {

// The one live mind-state window. The constructor sets it, and the destructor clears it only while
// it still points at the object being destroyed. Instance and DrawTexts read it.
GUI_MindState* g_mindState = nullptr;

// The attributes the player sees, in the order of the attributes table.
std::vector<SIM_Attribute*> ShownAttributes() {
  // Walks the attributes table in its own order. It keeps only entries that are SIM_Attribute
  // objects with GetFlag1 set, so other named values are skipped.
  std::vector<SIM_Attribute*> shown;
  for (SIM_NamedValue* value : SIM_Vesk::Instance()->Attributes().Values())
    if (auto* attribute = dynamic_cast<SIM_Attribute*>(value); attribute && attribute->GetFlag1())
      shown.push_back(attribute);
  return shown;
}

}  // namespace

GUI_MindState* GUI_MindState::Instance() { return g_mindState; }

GUI_MindState* GUI_MindState::SetUp() {
  // Deleting null does nothing. Deleting an old window runs its destructor before the new
  // constructor takes over g_mindState.
  delete g_mindState;  // clears g_mindState
  auto* mindState = new GUI_MindState();
  // Open comes before Rebuild, and Rebuild then sets the window's rectangle and creates its bars.
  mindState->Open();
  mindState->Rebuild();
  return mindState;
}

GUI_MindState::GUI_MindState() : texts_(std::make_unique<GdiTextList>()) {
  g_mindState = this;
}

GUI_MindState::~GUI_MindState() {
  if (g_mindState == this) g_mindState = nullptr;
}

void GUI_MindState::Rebuild() {
  // Bars and label texts are emptied first, so a second Rebuild replaces them rather than adding a
  // second set.
  bars_.clear();
  texts_->Clear();
  const std::vector<SIM_Attribute*> shown = ShownAttributes();
  const int n = static_cast<int>(shown.size());
  const D3DEngine& engine = D3DEngine::Instance();
  // Each shown attribute adds 24 px, plus 40. For example, 15 attributes give 24 * 15 + 40 = 400.
  const float h = static_cast<float>(24 * n + 40);
  // The panel's left edge sits 130 px in from the screen's right edge: 1024 wide gives 894.
  const float left = static_cast<float>(engine.GetWidth() - 130);
  // The panel is centred vertically. On a 768-high screen with h = 400, top = 384 - 200 = 184.
  const float top = static_cast<float>(engine.GetHeight()) / 2.0f - h / 2.0f;
  SetRect(left, top, left + kWidth, top + h);
  title_ = Translate("IDTAB_YOU");
  // The title text is placed 16 px above the panel's top edge.
  texts_->AddText(static_cast<float>(rect.left), static_cast<float>(rect.top - 16), title_,
                  "tahoma bold", 16, static_cast<float>(width), 1, 255, 255, 255);

  const SIM_NamedValueList& list = SIM_Vesk::Instance()->Attributes();
  // The first bar starts 10 px below the panel's top. Each bar then moves y down by kBarHeight.
  int y = rect.top + 10;
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(rect.left);
    bars_.push_back(GUI_Indicator::CreateForAttribute(list, *shown[static_cast<size_t>(i)], x,
                                                      static_cast<float>(y), x + kBarWidth,
                                                      static_cast<float>(y + kBarHeight)));
    bars_.back()->AddLabelText(*texts_);
    y += kBarHeight;
    // After the sixth and thirteenth bars (i + 1 == 6 or 13), an extra kGroupGap separates the
    // bars into groups.
    if (i + 1 == 6 || i + 1 == 13) y += kGroupGap;
  }
}

void GUI_MindState::Update() {
  if (!visible) return;
  // Each bar updates its hover state against this window before the base window update runs.
  for (const auto& bar : bars_) bar->UpdateHover(this);
  GUI_WindowBase::Update();
}

void GUI_MindState::Draw() {
  if (!visible) return;
  const float l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
  const float r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);
  // The tab, shadow, ice edge and frame are drawn first, so the bars drawn last lie on top of
  // them.
  DrawWindowIdTab(title_, this);
  DrawDropShadow(l, t, r, b, 20, 6);
  DrawIceEdge(l, t, r, b);
  DrawFrameById(l, t, r, b, 0, 20, 1.0f);
  for (const auto& bar : bars_) bar->Draw();
}

bool GUI_MindState::OnClick(float x, float y) {
  if (!visible) return false;
  // The first bar that takes the click ends the search. When none takes it, false lets the click
  // go to other windows.
  for (const auto& bar : bars_)
    if (bar->OnClick(x, y)) return true;
  return false;
}

GUI_Indicator* GUI_MindState::FindIndicator(const std::string& name) const {
  for (const auto& bar : bars_)
    if (bar->GetName() == name) return bar.get();
  // When no bar has that name, a warning is logged and null is returned.
  LogWarning("Failed to find indicator", "GUI_MindState", 68);
  return nullptr;
}

void GUI_MindState::DrawTexts() {
  // This is static and acts on the live window only. It draws the label texts gathered in Rebuild,
  // and only while that window is visible.
  if (g_mindState && g_mindState->visible) g_mindState->texts_->DrawAll(255, 255, 255);
}
