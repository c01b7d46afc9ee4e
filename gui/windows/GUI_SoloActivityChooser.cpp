// The solo activity chooser.
#include "gui/windows/GUI_SoloActivityChooser.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/D3DEngine.h"
#include "engine/DebugLog.h"
#include "engine/GdiText.h"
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
#include "gui/windows/GUI_SocialActivityChooser.h"
#include "gui/windows/GUI_ProjectProgress.h"
#include "sim/HOOK_EveningClassType.h"
#include "sim/SIM_ModifierContainer.h"
#include "sim/SIM_SIM.h"
#include "sim/SIM_SoloActivityType.h"

// This is the one live chooser. The constructor sets it and the destructor clears it.
GUI_SoloActivityChooser* GUI_SoloActivityChooser::instance = nullptr;

namespace {

// The four key values OnKeyDown handles: Escape, Return, and the left and right arrows.
constexpr int kEscape = 1, kReturn = 28, kLeft = 203, kRight = 205;

// The chooser is looked up at click time, so a click after it has closed does nothing.
void OnStart(void*) {
  if (GUI_SoloActivityChooser* chooser = GUI_SoloActivityChooser::Instance()) chooser->Start();
}
// The arrow buttons go through the same top-window test as the wheel.
void OnNext(void*) { GUI_SoloActivityChooser::ScrollNext(); }
void OnPrevious(void*) { GUI_SoloActivityChooser::ScrollPrevious(); }

// Truncates toward zero: 12.9 gives 12 and -3.7 gives -3.
int Trunc(float v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

// Any earlier chooser and the other activity windows are closed first, so only one is up. The new
// chooser registers itself as instance in its constructor.
void GUI_SoloActivityChooser::Open() {
  delete instance;  // the destructor clears the pointer
  GUI_EveningClasses::Close();
  GUI_SocialActivityChooser::Close();
  GUI_JobSearch::Close();
  new GUI_SoloActivityChooser();
}

// Does nothing when no chooser is open.
void GUI_SoloActivityChooser::Close() {
  delete instance;
}

// The first match in list order wins. Enrolled classes are appended after the solo activities, so
// a name that a class shares with a solo activity selects the solo one. No match leaves the
// selection as it was.
void GUI_SoloActivityChooser::SelectByName(const char* name) {
  if (!instance || !name) return;
  const std::string wanted(name);
  for (size_t i = 0; i < instance->available.size(); ++i) {
    if (instance->available[i]->GetName() == wanted) {
      instance->position = i;
      instance->Refresh();
      return;
    }
  }
}

// The pointer test tells a class apart from a same-named solo activity. Classes are listed only in
// the last slot, so at other times this finds nothing.
void GUI_SoloActivityChooser::SelectEveningClass(const char* name) {
  if (!instance || !name) return;
  const std::string wanted(name);
  // A class may share its name with a solo activity (the gardening class and tending the
  // window boxes): only the enrolled classes the chooser offers are looked at.
  const auto& enrolled = EnrolledEveningClasses();
  for (size_t i = 0; i < instance->available.size(); ++i) {
    SIM_SoloActivityType* type = instance->available[i];
    if (type->GetName() == wanted &&
        std::find(enrolled.begin(), enrolled.end(), type) != enrolled.end()) {
      instance->position = i;
      instance->Refresh();
      return;
    }
  }
}

// The wheel, like the keys, turns the chooser only while it is the top window.
void GUI_SoloActivityChooser::ScrollPrevious() {
  if (instance && GUI_WindowManager::Instance().Top() == instance) instance->Previous();
}

void GUI_SoloActivityChooser::ScrollNext() {
  if (instance && GUI_WindowManager::Instance().Top() == instance) instance->Next();
}

// sideMargin must be set before UpdateClientRect, because the button layout below reads
// clientRect.
GUI_SoloActivityChooser::GUI_SoloActivityChooser() : GUI_Dialog(true) {
  instance = this;
  SetTitle(Translate("SOLO_ACTIVITY"));
  SetSize(430, 360);
  CentreOnScreen();
  sideMargin = 25;
  UpdateClientRect();
  GUI_WindowBase::Open();

  // The list holds raw pointers to types owned by SIM_SoloActivityType::All(); the chooser does
  // not own them.
  for (const auto& type : SIM_SoloActivityType::All())
    if (type->IsAvailableToday()) available.push_back(type.get());
  // An enrolled class takes the evening, so it is offered only for the day's last slot.
  if (SIM_SIM::Instance().IsLastAct())
    for (SIM_SoloActivityType* type : EnrolledEveningClasses())
      if (type && type->IsAvailableToday()) available.push_back(type);
  // An empty list is reported, but the chooser still opens. Refresh then finds no current activity
  // and Draw hides the start button.
  ReportAssertion(!available.empty(), "GUI_SoloActivityChooser", 286);
  position = 0;

  AddHelpButton("HELP_SOLOACTIVITY");
  const auto wl = static_cast<float>(rect.left), wr = static_cast<float>(rect.right);
  const float cy = static_cast<float>(rect.top + rect.bottom) / 2;
  const auto cl = static_cast<float>(clientRect.left), cr = static_cast<float>(clientRect.right);
  const auto cb = static_cast<float>(clientRect.bottom);
  nextArrow = new GUI_IconButton("right.dds", OnNext, nullptr);
  nextArrow->SetHighlightTexture("right_h.dds");
  // The arrows are 34 x 60 and sit against the window's outer edges, vertically centred. The start
  // button lies inside the client area, 70 px in from each side.
  nextArrow->SetRect(wr - 39, cy - 30, wr - 5, cy + 30);
  AddButton(nextArrow);
  previousArrow = new GUI_IconButton("left.dds", OnPrevious, nullptr);
  previousArrow->SetHighlightTexture("left_h.dds");
  previousArrow->SetRect(wl + 5, cy - 30, wl + 39, cy + 30);
  AddButton(previousArrow);
  startButton = new GUI_ButtonText("", OnStart, nullptr);
  startButton->SetRect(cl + 70, cb - 35, cr - 70, cb - 10);
  AddButton(startButton);
  // Refresh must run before CanStart, which reads the current activity that Refresh sets.
  Refresh();
  startButton->SetEnabled(CanStart());

  ShowHint("solo_dialog");
  GUI_GUI::Instance().SetKeyCapture(this);
}

// instance is cleared only if it still points here. The keys are given back in every case.
GUI_SoloActivityChooser::~GUI_SoloActivityChooser() {
  if (instance == this) instance = nullptr;
  GUI_GUI::Instance().ReleaseKeyCapture(this);
}

void GUI_SoloActivityChooser::Refresh() {
  // An out-of-range position, which only happens with an empty list, leaves no current activity.
  current = position < available.size() ? available[position] : nullptr;
  if (!current) {
    startButton->SetText("");
    return;
  }
  // The table names the label and the text by their translation keys.
  startButton->SetText(Translate(current->IsAffordable() ? current->GetGuiName().c_str()
                                                         : "INSUFFICIENT_CASH"));
}

void GUI_SoloActivityChooser::Next() {
  if (available.empty()) return;
  // Wraps around: with three entries, position 2 goes to 0.
  position = position + 1 >= available.size() ? 0 : position + 1;
  Refresh();
}

void GUI_SoloActivityChooser::Previous() {
  if (available.empty()) return;
  // Wraps around: with three entries, position 0 goes to 2.
  position = position == 0 ? available.size() - 1 : position - 1;
  Refresh();
}

bool GUI_SoloActivityChooser::CanStart() const {
  // Start needs a current activity the player can afford, and the simulation's phase must not be
  // 2.
  return current != nullptr && current->IsAffordable() && SIM_SIM::Instance().GetPhase() != 2;
}

void GUI_SoloActivityChooser::Start() {
  // The same test as the button's, so Return can never start what the button would refuse.
  if (!CanStart()) return;
  // Start may delete this chooser, and nothing of this object is read after it except the pointer
  // comparison.
  SIM_SoloActivityType* type = current;
  type->Start();
  // Starting may already have closed this chooser (a hook that opens another chooser).
  if (instance == this) delete this;
  // The social chooser is closed too, whichever path the deletion took.
  GUI_SocialActivityChooser::Close();
}

void GUI_SoloActivityChooser::OnKeyDown(int key) {
  switch (key) {
    // Close deletes this chooser; nothing after the switch touches its members.
    case kEscape: Close(); break;
    case kReturn: Start(); break;
    // The arrow keys move without the top-window test, since only the window holding the keys
    // receives them.
    case kLeft: Previous(); break;
    case kRight: Next(); break;
    default: break;
  }
}

void GUI_SoloActivityChooser::Draw() {
  if (!visible) return;
  // Rechecked every frame, as money or phase may change while the chooser is open. When the
  // activity is affordable, a disabled button owes it to the phase and shows WHY_NO_ACTIVITY_LEFT.
  // When it is not, the label itself reads INSUFFICIENT_CASH.
  startButton->SetEnabled(CanStart());
  startButton->SetVisible(current != nullptr);  // nothing offered: nothing to start
  // An activity the player cannot pay for says so on the button itself.
  startButton->SetDisabledReason(
      current && current->IsAffordable() ? Translate("WHY_NO_ACTIVITY_LEFT") : std::string());
  GUI_Dialog::Draw();
  if (!current) {
    GUI_Services::FlushText();  // the title lies on this window, under any opened over it
    return;
  }
  const auto cl = static_cast<float>(clientRect.left), ct = static_cast<float>(clientRect.top);
  const auto cr = static_cast<float>(clientRect.right);
  const int clientWidth = clientRect.right - clientRect.left;
  // The name is drawn across the full client width. The description is indented 35 px and is 70 px
  // narrower.
  GUI_Services::QueueText(cl, ct + 9, Translate(current->GetGuiName().c_str()), "tahoma bold", 28, clientWidth, 1,
                          255, 255, 255);
  GUI_Services::QueueText(cl + 35, ct + 40, Translate(current->GetText().c_str()), "tahoma bold", 18,
                          clientWidth - 70, 0, 255, 255, 255);
  const std::string& kind = current->GetPanelKind();
  // The panel kind picks the lower panel; a kind not listed here gets none.
  if (kind == "default") DrawCostAndEffects();
  else if (kind == "sciencetheory") DrawScienceTheoryProgress(cl, ct, cr);
  else if (kind == "songwriting") DrawSongProgress(cl, ct, cr);
  else if (kind == "screenplay") DrawScreenplayProgress(cl, ct, cr);
  else if (kind == "story") DrawNewsStoryProgress(cl, ct, cr);
  GUI_Services::FlushText();
}

void GUI_SoloActivityChooser::DrawCostAndEffects() {
  // The cost and modifier lines below are queued with a null font and size -1 after this default
  // font is set.
  SetDefaultGdiFont("tahoma bold", 18);
  const auto cl = static_cast<float>(clientRect.left), ct = static_cast<float>(clientRect.top);
  const auto cr = static_cast<float>(clientRect.right), cb = static_cast<float>(clientRect.bottom);
  GUI_Services::QueueText(cl + 80, ct + 130, Translate("COST"), nullptr, -1, 0, 0, 255, 255, 255);
  const float cost = current->GetCost();
  // The cost is never negative on screen; FormatThousands would give "-0" parts otherwise.
  const int whole = cost > 0 ? Trunc(cost) : 0;
  GUI_Services::QueueText(cl + 240, ct + 130, "\xA3 " + FormatThousands(whole), nullptr, -1, 0, 0,
                          255, 255, 255);
  // Varying effects replace both boxes with one line of text.
  if (current->GetEffectsVary()) {
    GUI_Services::QueueText(cl, ct + 200, Translate("EFFECTS_VARY"), "tahoma bold", 18,
                            clientRect.right - clientRect.left, 1, 255, 255, 255);
    return;
  }
  // The split follows the window's middle, not the client area's. The left box runs from 16 px
  // inside the client edge to 2 px short of the middle, the right from 4 px past it. Both run from
  // ct + 155 to 47 px above the client bottom.
  const float mid = static_cast<float>(rect.left + rect.right) / 2.0f;
  const GUI_Rect boxes[2] = {{Trunc(cl + 16), Trunc(ct + 155), Trunc(mid - 2), Trunc(cb - 47)},
                             {Trunc(mid + 4), Trunc(ct + 155), Trunc(cr - 16), Trunc(cb - 47)}};
  const char* headings[2] = {"REDUCES", "INCREASES"};
  D3DEngine& engine = D3DEngine::Instance();
  for (int i = 0; i < 2; ++i) {
    const GUI_Rect& box = boxes[i];
    // A 20 px heading strip is filled, then the outline is drawn around the whole box.
    engine.FillRect(box.left, box.top, box.right, box.top + 20, 0xFF5A5A5Au);
    engine.DrawRectOutline(box.left, box.top, box.right, box.bottom, 0xC0FFFFFFu);
    GUI_Services::QueueText(static_cast<float>(box.left), static_cast<float>(box.top + 1),
                            Translate(headings[i]), "tahoma bold", 16, box.right - box.left, 1,
                            255, 255, 255);
  }
  // Each box has its own cursor, starting 22 px below its top and moving 18 px per line. Two
  // negative modifiers land in REDUCES at top + 22 and top + 40.
  float y[2] = {static_cast<float>(boxes[0].top + 22), static_cast<float>(boxes[1].top + 22)};
  for (const SIM_Modifier* modifier : current->GetModifiers()) {
    // Skipped: null modifiers, text of one character or less, and zero amounts. A negative amount
    // goes in the left box, a positive one in the right.
    if (!modifier || modifier->displayText.size() <= 1 || modifier->amount == 0.0f) continue;
    const int side = modifier->amount < 0 ? 0 : 1;
    GUI_Services::QueueText(static_cast<float>(boxes[side].left + 10), y[side],
                            std::string(EllipsizeString(modifier->displayText, 18)), nullptr, -1, 0,
                            0, 255, 255, 255);
    y[side] += 18;
  }
}
