// The special event's ticket.
#include "gui/windows/GUI_SpecialEvent.h"

#include "engine/Translate.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_CloseButton.h"
#include "gui/GUI_Email.h"
#include "gui/GUI_Services.h"
#include "sim/SIM_SIM.h"
#include "sim/SIM_SpecialEvent.h"

// This is the one open ticket. The constructor sets it and the destructor clears it.
GUI_SpecialEvent* GUI_SpecialEvent::instance = nullptr;

namespace {

// Each button was given its ticket as the callback's data.
void OnAttend(void* ticket) { static_cast<GUI_SpecialEvent*>(ticket)->Attend(); }
void OnReject(void* ticket) { static_cast<GUI_SpecialEvent*>(ticket)->Reject(); }

}  // namespace

// Any open ticket is closed first; a null event leaves none open.
void GUI_SpecialEvent::Open(SIM_SpecialEvent* event) {
  Close();
  if (event) new GUI_SpecialEvent(event);
}

void GUI_SpecialEvent::Close() { delete instance; }

GUI_SpecialEvent::GUI_SpecialEvent(SIM_SpecialEvent* event) : GUI_Dialog(true), event_(event) {
  instance = this;
  SetSize(kWidth, kHeight);
  CentreOnScreen();
  // The window must be opened and its client rect updated before the button layout reads
  // clientRect.
  GUI_WindowBase::Open();
  UpdateClientRect();
  SetTitle(Translate(event->GetGuiName().c_str()));
  const auto cl = static_cast<float>(clientRect.left), cr = static_cast<float>(clientRect.right);
  const auto cb = static_cast<float>(clientRect.bottom);
  attend_ = new GUI_ButtonText(Translate("SPECIALEVENT_ATTEND"), OnAttend, this);
  // Attend is at the bottom-right and reject at the bottom-left, each 100 x 20 px.
  attend_->SetRect(cr - 120, cb - 30, cr - 20, cb - 10);
  attend_->SetTooltipKey("SPECIALEVENT_ATTEND_TOOLTIP", 60);
  AddButton(attend_);
  reject_ = new GUI_ButtonText(Translate("SPECIALEVENT_REJECT"), OnReject, this);
  reject_->SetRect(cl + 20, cb - 30, cl + 120, cb - 10);
  reject_->SetTooltipKey("SPECIALEVENT_REJECT_TOOLTIP", 60);
  AddButton(reject_);
  ticket_.width = 220;
  ticket_.height = 112;
  ticket_.SetColourARGB(kTicketColour);
  ticket_.SetTextureString("admit_ticket.bmp");
  // The ticket picture is set up once; Draw re-centres it on the window every frame.
  ticket_.rotation = kTicketAngle;
  // As an invitation does: Return attends (when the day still allows it), Escape closes.
  SetKeyAnswers(attend_, closeButton);
  // Sets the first state here; Draw refreshes it every frame.
  RefreshButtons();
}

GUI_SpecialEvent::~GUI_SpecialEvent() {
  if (instance == this) instance = nullptr;
}

void GUI_SpecialEvent::RefreshButtons() {
  const int phase = SIM_SIM::Instance().GetPhase();
  const bool open = phase != PHASE_DAYOVER;
  // Attend needs the activities phase and an event not yet attended. Reject only needs the day not
  // to be over.
  attend_->SetEnabled(open && phase == PHASE_ACTIVITIES && !event_->IsAttended());
  reject_->SetEnabled(open);
  // The reasons are checked in order: day over, then already attended, then not the activities
  // phase yet.
  const char* why = !open                       ? "WHY_NO_ACTIVITY_LEFT"
                    : event_->IsAttended()      ? "WHY_EVENT_ATTENDED"
                    : phase != PHASE_ACTIVITIES ? "WHY_NOT_YET"
                                                : nullptr;
  attend_->SetDisabledReason(why ? Translate(why) : std::string());
  // Reject is disabled only when the day is over, so this one reason always fits.
  reject_->SetDisabledReason(Translate("WHY_NO_ACTIVITY_LEFT"));
}

void GUI_SpecialEvent::Attend() {
  // Refreshing first makes a click or Return use the current phase, not the one from the last
  // frame.
  RefreshButtons();
  if (!attend_->IsEnabled()) return;
  // The event is copied out because event_ is gone once this ticket is deleted. The mail is
  // removed only if attending succeeds.
  SIM_SpecialEvent* event = event_;
  delete this;  // freed after the click's dispatch
  // A ticket is used once: the mail that brought it goes with it.
  if (event->Attend()) GUI_Email::RemoveSpecialEvent(event);
}

// Closes the ticket and leaves the event untouched.
void GUI_SpecialEvent::Reject() { delete this; }

void GUI_SpecialEvent::Draw() {
  if (!visible) return;
  RefreshButtons();
  GUI_Dialog::Draw();
  ticket_.SetPosition(static_cast<float>(rect.left + rect.right) / 2,
                      static_cast<float>(rect.top + rect.bottom) / 2);
  ticket_.Draw();
  const auto cl = static_cast<float>(clientRect.left), ct = static_cast<float>(clientRect.top);
  GUI_Services::QueueText(cl + 20, ct + 40, Translate(event_->GetInvitationKey().c_str()),
                          "tahoma bold", 14, clientRect.right - clientRect.left - 40, 0, 255, 255,
                          255);
  GUI_Services::FlushText();
}
