// The social activity chooser.
#include "gui/windows/GUI_SocialActivityChooser.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/D3DEngine.h"
#include "engine/Translate.h"
#include "engine/Utilities.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_GUI.h"
#include "gui/GUI_HintHelp.h"
#include "gui/GUI_IconButton.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_WindowManager.h"
#include "gui/windows/GUI_EveningClasses.h"
#include "gui/windows/GUI_JobSearch.h"
#include "gui/windows/GUI_Message.h"
#include "gui/windows/GUI_NPC.h"
#include "gui/windows/GUI_NoMoneyDialog.h"
#include "gui/windows/GUI_SoloActivityChooser.h"
#include "sim/SIM_Finances.h"
#include "sim/SIM_InterestType.h"
#include "sim/SIM_NPC.h"
#include "sim/SIM_Person.h"
#include "sim/SIM_SIM.h"
#include "sim/SIM_SocialiseInstance.h"
#include "sim/SIM_SocialiseType.h"
#include "sim/SIM_Subsidies.h"
#include "sim/SIM_Vesk.h"

// The one open chooser. Its static entry points use it and do nothing while it is null.
GUI_SocialActivityChooser* GUI_SocialActivityChooser::instance = nullptr;

namespace {

constexpr int kEscape = 1, kReturn = 28, kLeft = 203, kRight = 205;
// kMaxPlaces caps the empty guest places, kPerRow sets how many icons share a row, and kPlace is
// an icon plus a 5 px gap.
constexpr int kMaxPlaces = 10;
constexpr int kPerRow = 5;
constexpr float kPlace = GUI_EventIcon::kSize + 5;

void OnStart(void*) {
  if (GUI_SocialActivityChooser* chooser = GUI_SocialActivityChooser::Instance()) chooser->Start();
}
// The arrow buttons go through the scroll functions, so like the wheel they act only while the
// chooser is the top window.
void OnNext(void*) { GUI_SocialActivityChooser::ScrollNext(); }
void OnPrevious(void*) { GUI_SocialActivityChooser::ScrollPrevious(); }

std::string Money(int amount) {
  // The variable-cost marker shows a translated word, and negative amounts are shown as zero.
  if (amount == SIM_SocialiseType::kVariableCost) return Translate("VARIABLE");
  return "\xA3 " + FormatThousands(std::max(amount, 0));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Guest places

GUI_EventIcon::GUI_EventIcon(SIM_Person* person, bool required)
    : GUI_ButtonBase(nullptr, nullptr), person(person), required(required) {
  // A guest's tooltip is their full name; an empty place has a fixed tooltip.
  if (person)
    SetTooltip(person->GetFullName().c_str(), 30);
  else
    SetTooltipKey("TOOLTIP_EVENT_DUMMY_ICON", 30);
}

void GUI_EventIcon::Draw() {
  if (!visible) return;
  GUI_ButtonBase::Draw();
  if (person) {
    sprite.SetTextureString(person->GetPortrait());
    sprite.SetColour(255, 255, 255, 255);
  } else {
    sprite.SetTexture("blank_person.dds");
    // Empty places show a blank portrait, at full opacity when required and half opacity when
    // optional.
    sprite.SetColour(255, 255, 255, required ? 255 : 128);
  }
  sprite.width = static_cast<float>(kSize);
  sprite.height = static_cast<float>(kSize);
  sprite.SetPosition(static_cast<float>(rect.left + rect.right) / 2.0f,
                     static_cast<float>(rect.top + rect.bottom) / 2.0f);
  sprite.Draw();
}

void GUI_EventIcon::Activate() {
  // Clicking a guest opens their window; an empty place does nothing.
  if (person) GUI_NPC::Open(person);
}

// ---------------------------------------------------------------------------------------------
// The chooser

void GUI_SocialActivityChooser::Open() {
  delete instance;  // the destructor clears the pointer
  // The other activity windows are closed as this one opens.
  GUI_SoloActivityChooser::Close();
  GUI_JobSearch::Close();
  GUI_EveningClasses::Close();
  new GUI_SocialActivityChooser();
}

void GUI_SocialActivityChooser::Close() { delete instance; }

// The wheel, like the keys, turns the chooser only while it is the top window.
void GUI_SocialActivityChooser::ScrollPrevious() {
  if (instance && GUI_WindowManager::Instance().Top() == instance) instance->Previous();
}

void GUI_SocialActivityChooser::ScrollNext() {
  if (instance && GUI_WindowManager::Instance().Top() == instance) instance->Next();
}

void GUI_SocialActivityChooser::DropPerson(SIM_Person* person) {
  if (!instance || !person) return;
  // Dropped where a click would reach the chooser: on it, with no window over it there.
  if (!instance->IsMouseOver() || !GUI_WindowManager::Instance().ReachesPointer(instance)) return;
  // With no evening offered today, a drop is ignored.
  if (!instance->current) return;
  // The evening's own rules refuse with a word; the person's own refusal is theirs to say.
  if (const char* why = instance->current->WhyNoPlaceFor(instance->invitees, person)) {
    ShowMessage(Translate(why), Translate("SOCIALISE"));
    return;
  }
  if (!instance->CanInvite(person)) return;
  // guestsLeft is reset because the list grew by choice, so a later refusal asks for more guests
  // instead of saying they left.
  instance->invitees.push_back(person);
  instance->guestsLeft = false;
  instance->AddIcon(new GUI_EventIcon(person, false));
}

bool GUI_SocialActivityChooser::AddInvitee(SIM_Person* person) {
  // Unlike DropPerson, nothing here checks the evening's rules or where the pointer is; it only
  // needs an open chooser.
  if (!instance || !person) return false;
  instance->invitees.push_back(person);
  instance->AddIcon(new GUI_EventIcon(person, false));
  return true;
}

SIM_SocialiseType* GUI_SocialActivityChooser::GetCurrentType() {
  return instance ? instance->current : nullptr;
}

GUI_SocialActivityChooser::GUI_SocialActivityChooser() : GUI_Dialog(true) {
  instance = this;
  SetSize(300, 350);
  // The chooser sits on the left edge, roughly centred vertically.
  MoveTo(0, static_cast<float>(D3DEngine::Instance().GetHeight()) * 0.5f - 160.0f);
  SetTitle(Translate("SOCIALISE"));
  UpdateClientRect();
  GUI_WindowBase::Open();

  // Only kinds of evening available today are offered, in the order All() gives. position indexes
  // them, and current is null when none are available.
  for (const auto& type : SIM_SocialiseType::All())
    if (type->IsAvailableToday()) types.push_back(type.get());
  position = 0;
  current = types.empty() ? nullptr : types.front();

  const auto wl = static_cast<float>(rect.left), wr = static_cast<float>(rect.right);
  const auto cl = static_cast<float>(clientRect.left), cr = static_cast<float>(clientRect.right);
  const auto ct = static_cast<float>(clientRect.top), cb = static_cast<float>(clientRect.bottom);
  nextArrow = new GUI_IconButton("right.dds", OnNext, nullptr);
  nextArrow->SetHighlightTexture("right_h.dds");
  nextArrow->SetRect(wr - 32, ct + 7, wr - 8, ct + 37);
  AddButton(nextArrow);
  previousArrow = new GUI_IconButton("left.dds", OnPrevious, nullptr);
  previousArrow->SetHighlightTexture("left_h.dds");
  previousArrow->SetRect(wl + 8, ct + 7, wl + 32, ct + 37);
  AddButton(previousArrow);
  startButton = new GUI_ButtonText(Translate("SOCIALISE"), OnStart, nullptr);
  startButton->SetRect(cl + 20, cb - 30, cr - 20, cb - 6);
  AddButton(startButton);

  AddHelpButton("HELP_SOCIALACTIVITY");
  ResetIcons();
  UpdateButtons();
  ShowHint("social_dialog");
  // Key capture sends keys to OnKeyDown; the destructor releases it.
  GUI_GUI::Instance().SetKeyCapture(this);
}

GUI_SocialActivityChooser::~GUI_SocialActivityChooser() {
  if (instance == this) instance = nullptr;
  GUI_GUI::Instance().ReleaseKeyCapture(this);
  // The evening organised here is given up (or was handed its guests by Start): nobody
  // stays paid for, and a question about paying for someone has no evening left to ask for.
  SIM_Subsidies::Clear();
  GUI_NoMoneyDialog::Close();
}

void GUI_SocialActivityChooser::ResetIcons() {
  for (GUI_EventIcon* icon : icons) {
    RemoveButton(icon);
    delete icon;
  }
  icons.clear();
  if (!current) return;
  // The player counts toward the guest totals, so one place fewer is shown. Example: with
  // minGuests 3 and maxGuests 6 there are 5 places, and the first 2 are required.
  const int places = std::min(current->maxGuests - 1, kMaxPlaces);
  const int required = current->minGuests - 1;
  for (int i = 0; i < places; ++i) AddIcon(new GUI_EventIcon(nullptr, i < required));
}

void GUI_SocialActivityChooser::AddIcon(GUI_EventIcon* icon) {
  if (icon->GetPerson()) {
    // A guest takes the first empty place (a required one first, as the empty places keep
    // their order) and stands at the front.
    auto empty = std::find_if(icons.begin(), icons.end(),
                              [](const GUI_EventIcon* i) { return i->GetPerson() == nullptr; });
    if (empty != icons.end()) {
      GUI_EventIcon* place = *empty;
      icons.erase(empty);
      RemoveButton(place);
      delete place;
    }
    icons.insert(icons.begin(), icon);
  } else {
    // Empty places go to the end, so the required ones stay first.
    icons.push_back(icon);
  }
  // If no empty place is left, the guest is added anyway.
  AddButton(icon);
  LayOutIcons();
}

void GUI_SocialActivityChooser::LayOutIcons() {
  const int n = std::min(static_cast<int>(icons.size()), kPerRow);
  // The first row, of at most kPerRow icons, is centred on the window, and later icons start from
  // the same left edge. Example: 7 icons put 5 in the first row and 2 in the second, kPlace + 5
  // lower.
  const float firstX = static_cast<float>(rect.left + rect.right) / 2.0f - n * kPlace / 2.0f;
  float x = firstX;
  float y = static_cast<float>(clientRect.bottom) - 2 * GUI_EventIcon::kSize - 50;
  for (size_t i = 0; i < icons.size(); ++i) {
    if (i == static_cast<size_t>(kPerRow)) {
      x = firstX;
      y += kPlace + 5;
    }
    icons[i]->SetRect(x, y, x + kPlace, y + kPlace);
    x += kPlace;
  }
}

void GUI_SocialActivityChooser::ChangeType() {
  // Whoever was asked for the previous kind of evening is no longer coming.
  SIM_Subsidies::Clear();
  GUI_NoMoneyDialog::Close();
  // The position is clamped, so an out-of-range index leaves no current evening. The guests and
  // their places start over for the new kind.
  current = position < types.size() ? types[position] : nullptr;
  invitees.clear();
  guestsLeft = false;
  ResetIcons();
  UpdateButtons();
}

void GUI_SocialActivityChooser::Next() {
  // Next stops at the last kind and Previous stops at the first.
  if (types.empty() || position + 1 >= types.size()) return;
  ++position;
  ChangeType();
}

void GUI_SocialActivityChooser::Previous() {
  if (position == 0) return;
  --position;
  ChangeType();
}

bool GUI_SocialActivityChooser::DropWhoNoLongerCome() {
  if (!current) return false;
  const SIM_SocialiseType* type = current;
  const auto gone = [type](const SIM_Person* person) { return !type->StillComes(person); };
  // The usual case, where everyone still comes, returns early and touches neither the subsidies
  // nor the icons.
  if (std::none_of(invitees.begin(), invitees.end(), gone)) return false;
  std::erase_if(invitees, gone);
  // Their places empty again, and whoever was paid for among them is paid for no longer.
  std::vector<SIM_NPC*> paidFor = SIM_Subsidies::Take();
  for (SIM_NPC* npc : paidFor)
    if (std::find(invitees.begin(), invitees.end(), npc) != invitees.end()) SIM_Subsidies::Add(npc);
  ResetIcons();
  // Each guest who remains is placed again through AddIcon, which puts each one at the front, so
  // the last remaining guest ends up first.
  for (SIM_Person* person : invitees) AddIcon(new GUI_EventIcon(person, false));
  // Marks that guests left, so WhyCannotStart explains their leaving rather than asking for more.
  guestsLeft = true;
  return true;
}

bool GUI_SocialActivityChooser::CanInvite(SIM_Person* person) {
  // Both tests are false when no evening is offered.
  return current && current->CanInvite(invitees, person);
}

bool GUI_SocialActivityChooser::HasPlaceFor(SIM_Person* person) const {
  return current && current->HasPlaceFor(invitees, person);
}

bool GUI_SocialActivityChooser::CashCoversTheBill() const {
  // The player's own share and a share for each guest paid for.
  return !current || SIM_Finances::Instance().GetCash() >=
                         static_cast<float>(SIM_SocialiseInstance::LeastBill(
                             current, SIM_Subsidies::All().size()));
}

bool GUI_SocialActivityChooser::CanStart() const {
  if (!current || invitees.empty()) return false;
  const SIM_SIM& sim = SIM_SIM::Instance();
  if (sim.GetPhase() != PHASE_ACTIVITIES || sim.GetActsLeft() <= 0) return false;
  if (!CashCoversTheBill()) return false;
  // The player counts as a guest. Example: with minGuests 3 and one invitee, 2 < 3, so the evening
  // is refused.
  return static_cast<int>(invitees.size()) + 1 >= current->minGuests;
}

void GUI_SocialActivityChooser::UpdateButtons() {
  // This runs from Draw every frame, so guests who stop coming are dropped without any click.
  DropWhoNoLongerCome();
  const bool notFirst = position > 0;
  const bool notLast = !types.empty() && position + 1 < types.size();
  previousArrow->SetVisible(notFirst);
  previousArrow->SetEnabled(notFirst);
  nextArrow->SetVisible(notLast);
  nextArrow->SetEnabled(notLast);
  // The label reflects the cash alone, while enabling uses the full CanStart test.
  startButton->SetText(Translate(CashCoversTheBill() ? "SOCIALISE" : "INSUFFICIENT_CASH"));
  startButton->SetEnabled(CanStart());
  startButton->SetVisible(current != nullptr);  // nothing offered today: nothing to start
  startButton->SetDisabledReason(WhyCannotStart());
}

std::string GUI_SocialActivityChooser::WhyCannotStart() const {
  // This returns an empty string with no evening, or when the evening can start. The checks run in
  // the same order as CanStart.
  if (!current) return {};
  const SIM_SIM& sim = SIM_SIM::Instance();
  if (sim.GetPhase() == PHASE_DAYOVER || sim.GetActsLeft() <= 0)
    return Translate("WHY_NO_ACTIVITY_LEFT");
  if (sim.GetPhase() != PHASE_ACTIVITIES) return Translate("WHY_NOT_YET");
  if (!CashCoversTheBill()) return Translate("WHY_NOT_ENOUGH_MONEY");
  if (invitees.empty() || static_cast<int>(invitees.size()) + 1 < current->minGuests)
    return Translate(!guestsLeft                        ? "WHY_INVITE_MORE_GUESTS"
                     : current->category == "ROMANTIC" ? "WHY_ROMANCE_OVER"
                                                       : "WHY_GUESTS_GONE");
  return {};
}

void GUI_SocialActivityChooser::Start() {
  // Someone gone since the last frame (Return needs none) leaves before the test. An evening
  // that loses its guests that way is refused with a word, the chooser staying open, rather
  // than closed and then called off without one.
  DropWhoNoLongerCome();
  // The button's own test, so Return never starts what the button would refuse.
  if (!CanStart()) {
    // A refusal is explained only when guests have just left; otherwise the button's disabled
    // reason already says why.
    if (guestsLeft) ShowMessage(WhyCannotStart(), Translate("SOCIALISE"));
    return;
  }
  const std::vector<SIM_Person*> guests = invitees;
  SIM_SocialiseType* type = current;
  // The subsidies are taken before the window is deleted, because the destructor clears them. The
  // guests and the type are copied too, since members are gone after delete.
  std::vector<SIM_NPC*> subsidised = SIM_Subsidies::Take();
  delete this;
  SIM_SocialiseInstance::StartEvening(guests, type, SIM_Vesk::Instance(), std::move(subsidised));
}

void GUI_SocialActivityChooser::OnKeyDown(int key) {
  switch (key) {
    case kEscape: Close(); break;
    case kReturn: Start(); break;
    case kLeft: Previous(); break;
    case kRight: Next(); break;
    default: break;
  }
}

void GUI_SocialActivityChooser::Draw() {
  if (!visible) return;
  // The buttons are updated first, so dropped guests and the Start state are current before
  // anything is drawn.
  UpdateButtons();
  GUI_Dialog::Draw();
  const auto cl = static_cast<float>(clientRect.left), ct = static_cast<float>(clientRect.top);
  const int wrap = clientRect.right - clientRect.left - 20;
  // With no evening offered today, only a message is shown.
  if (!current) {
    GUI_Services::QueueText(cl + 10, ct + 60, Translate("SOCIALISE_NOTHING_TODAY"), "tahoma bold",
                            16, wrap, 1, 255, 255, 255);
    GUI_Services::FlushText();
    return;
  }
  GUI_Services::QueueText(cl + 10, ct + 10, Translate(current->GetGuiName().c_str()),
                          "tahoma bold", 20, wrap, 1, 255, 255, 255);
  GUI_Services::QueueText(cl + 10, ct + 35, Translate(current->GetText().c_str()), "tahoma bold",
                          16, wrap, 0, 255, 255, 255);
  DrawCostBlock();
  GUI_Services::FlushText();
}

void GUI_SocialActivityChooser::DrawCostBlock() {
  const auto cl = static_cast<float>(clientRect.left), ct = static_cast<float>(clientRect.top);
  const int wrap = clientRect.right - clientRect.left - 20;
  const float y0 = ct + 95;
  GUI_Services::QueueText(cl + 10, y0, Translate("SOCIALISE_COST"), "tahoma bold", 16, 0, 0, 255,
                          255, 255);
  // A price no venue names is shown as it is charged.
  const int cost =
      current->VenueSetsPrice() ? SIM_SocialiseType::kVariableCost : current->GetCost();
  GUI_Services::QueueText(cl + 90, y0, Money(cost), "tahoma bold", 16, 0, 0, 255, 255, 255);
  // The host's cost appears on the same line, and only when it is positive.
  if (current->hostCost > 0) {
    GUI_Services::QueueText(cl + 140, y0, Translate("SOCIALISE_HOSTCOST"), "tahoma bold", 16, 0, 0,
                            255, 255, 255);
    GUI_Services::QueueText(cl + 210, y0, Money(current->hostCost), "tahoma bold", 16, 0, 0, 255,
                            255, 255);
  }
  GUI_Services::QueueText(cl + 10, y0 + 16, Translate("SOCIALISE_INTERESTS"), "tahoma bold", 16, 0,
                          0, 255, 255, 255);
  const float y1 = y0 + 36;
  const auto& interests = current->GetInterests();
  for (size_t k = 0; k < interests.size(); ++k) {
    const std::string& name = interests[k].first;
    const SIM_InterestType* interest = SIM_InterestType::Find(name);
    // An interest name with no matching type is shown untranslated, as it stands.
    const std::string shown = interest ? Translate(interest->GetGuiName().c_str()) : name;
    // Interests are laid out two per row, 140 px apart, with rows 14 px apart. Example: k = 3
    // lands at cl + 170, y1 + 14.
    GUI_Services::QueueText(cl + 30 + 140 * static_cast<float>(k % 2),
                            y1 + 14 * static_cast<float>(k / 2), shown, "tahoma bold", 16, wrap, 0,
                            255, 255, 255);
  }
}
