// Button base: hover, tooltip and click.
#include "gui/GUI_ButtonBase.h"

#include "engine/Translate.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_Tooltip.h"
#include "gui/GUI_Tutorial.h"
#include "gui/GUI_WindowManager.h"

GUI_ButtonBase::GUI_ButtonBase(GUI_ButtonCallback cb, void* arg)
    : callback(cb), callbackArg(arg) {}

GUI_ButtonBase::~GUI_ButtonBase() = default;

void* GUI_ButtonBase::operator new(std::size_t size) { return ::operator new(size); }

// Memory is handed to the window manager rather than freed, which is why new is declared alongside
// it.
void GUI_ButtonBase::operator delete(void* p) { GUI_WindowManager::FreeLater(p); }

void GUI_ButtonBase::Draw() {
  // An empty tooltip, such as the one SetDisabledReason makes while no reason applies, is not
  // drawn.
  if (tooltip && !tooltip->GetText().empty()) tooltip->Draw();
}

void GUI_ButtonBase::SetRect(float l, float t, float r, float b) {
  GUI_BaseElement::SetRect(l, t, r, b);
  if (tooltip) {
    // The tooltip is centred under the button's bottom edge. For example, a rectangle from x 100
    // to 200 and a tooltip 60 wide put it at x 120.
    tooltip->MoveOnScreen(static_cast<float>(rect.left + rect.right) / 2.0f -
                              static_cast<float>(tooltip->GetWidth()) / 2.0f,
                          static_cast<float>(rect.bottom));
  }
}

// This replaces any tooltip already present, including one made only for a disabled reason. A null
// text becomes an empty tooltip.
void GUI_ButtonBase::SetTooltip(const char* text, int delay) {
  usualTooltip = text ? text : "";
  tooltip = std::make_unique<GUI_Tooltip>(usualTooltip.c_str(), delay);
  tooltip->SetFollowMouse(false);
  ShowTooltipForState();
}

void GUI_ButtonBase::SetEnabled(bool e) {
  enabled = e;
  ShowTooltipForState();
}

void GUI_ButtonBase::SetDisabledReason(const std::string& why) {
  disabledReason = why;
  // A button without a tooltip of its own still tells why it is disabled.
  if (!tooltip && !why.empty()) {
    // The same 60-frame wait as keyed tooltips.
    tooltip = std::make_unique<GUI_Tooltip>("", 60);
    tooltip->SetFollowMouse(false);
  }
  ShowTooltipForState();
}

void GUI_ButtonBase::ShowTooltipForState() {
  if (!tooltip) return;
  // The reason is shown only while the button is disabled and a reason is set; otherwise the usual
  // text is shown.
  const std::string& text = !enabled && !disabledReason.empty() ? disabledReason : usualTooltip;
  tooltip->SetText(text.c_str());  // measured only when it changes
}

void GUI_ButtonBase::SetTooltipKey(const char* key, int /*delay*/) { SetTooltip(Translate(key), 60); }

bool GUI_ButtonBase::OnClick(float x, float y) {
  // The click is refused, and returns false, for a disabled button, one the tutorial does not
  // allow, or a point outside the button.
  if (!enabled || !GUI_Tutorial::IsAllowed(this) || !HitTest(x, y)) return false;
  Activate();
  return true;
}

void GUI_ButtonBase::RunCallback() {
  if (!callback) return;
  GUI_Services::PlayClick();
  callback(callbackArg);
}

void GUI_ButtonBase::Activate() {
  // Activate may be called without OnClick, so the enabled test is repeated here.
  if (!enabled) return;
  // The callback may delete this button (and its window): the tutorial is told which button
  // was used by its identity only, taken before the callback runs.
  const void* identity = this;
  RunCallback();
  GUI_Tutorial::ButtonUsed(identity);
}

bool GUI_ButtonBase::HasThePointer() const {
  const float x = GUI_Services::MouseX(), y = GUI_Services::MouseY();
  // The point must lie on the button, and no other window may stand between its owner and the
  // pointer.
  return HitTest(x, y) && GUI_WindowManager::Instance().Reaches(owner, x, y);
}

bool GUI_ButtonBase::IsHeld() const { return GUI_WindowManager::Instance().IsHeld(owner); }

void GUI_ButtonBase::UpdateHover() {
  if (HasThePointer()) {
    // A disabled button under the pointer keeps its hover value but still triggers its tooltip, so
    // a disabled reason can be read.
    if (enabled) hover = 1;
    if (tooltip) {
      tooltip->Trigger();
      tooltip->PlaceAtMouse();
    }
  } else {
    hover = 0;
  }
}
