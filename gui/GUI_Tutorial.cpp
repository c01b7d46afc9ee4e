// The tutorial.
#include "gui/GUI_Tutorial.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/ConfigFile.h"
#include "engine/D3DEngine.h"
#include "engine/DebugLog.h"
#include "engine/Spreadsheet.h"
#include "engine/StringTokenizer.h"
#include "engine/Translate.h"
#include "engine/Utilities.h"
#include "gui/GUI_Avatar.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_ControlPanel.h"
#include "gui/GUI_DirtSprites.h"
#include "gui/GUI_Frame.h"
#include "gui/GUI_IconButton.h"
#include "gui/GUI_MenuNew.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_Shell.h"
#include "gui/GUI_Weather.h"
#include "gui/GUI_WindowManager.h"
#include "gui/windows/GUI_EveningClasses.h"
#include "gui/windows/GUI_JobSearch.h"
#include "gui/windows/GUI_Message.h"
#include "gui/windows/GUI_NPCIcon.h"
#include "gui/windows/GUI_NoMoneyDialog.h"
#include "gui/windows/GUI_Skills.h"
#include "gui/windows/GUI_SocialActivityChooser.h"
#include "gui/windows/GUI_SoloActivityChooser.h"
#include "sim/SIM_Dirt.h"
#include "sim/SIM_GameConfig.h"

namespace {

// Keyboard scan codes compared in OnKeyDown.
constexpr int kEscape = 1;
constexpr int kReturn = 28;
// ARGB colours used by the highlighter's Draw: kShade for the dimmed screen around the highlight,
// kFrame for the border.
constexpr uint32_t kShade = 0xC0000000;
constexpr uint32_t kFrame = 0xDCA0B0E6;
// Pixels added on each side of a highlighted element, and also the thickness of the frame. An
// element at (100,50)-(200,80) is highlighted as (96,46)-(204,84).
constexpr int kGrow = 4;

// The single tutorial state, reached through State(). Load fills steps, current indexes into them,
// and active gates clicks, keys, drawing and stepping.
struct TutorialState {
  // The buttons that end the step when used.
  std::vector<const void*> allowed;
  // The step's "USE_" commands: the controls they name work without ending the step. Found
  // again at each click, since a window may rebuild them (the job search's industries).
  std::vector<std::string> usable;
  std::vector<TutorialStep> steps;
  // Index of the step shown. It equals steps.size() once the tutorial has run past the last step.
  size_t current = 0;
  bool active = false;
};

// A function-local static, so it is built on the first call from anywhere.
TutorialState& State() {
  static TutorialState state;
  return state;
}

// Strips spaces, tabs and line breaks at both ends. An all-blank text gives an empty string, and "
// USE_CONTACTS\r" gives "USE_CONTACTS".
std::string TrimBlanksOf(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The buttons' click test asks with the button's own address.
void Allow(const GUI_ButtonBase* button) {
  if (button) State().allowed.push_back(static_cast<const void*>(button));
}

// Returns null rather than reaching Instance when no control panel exists, so a command never asks
// for a panel that has not been made.
GUI_ControlPanel* Panel() {
  return GUI_ControlPanel::Exists() ? &GUI_ControlPanel::Instance() : nullptr;
}

using PanelButton = GUI_IconButton* (GUI_ControlPanel::*)() const;

// With no panel, null is passed, which HighlightElement ignores. The highlight then stays as it
// was, and ShowStep has already turned it off.
void HighlightPanelButton(PanelButton pick) {
  GUI_ControlPanel* panel = Panel();
  GUI_TutHighlighter::Instance().HighlightElement(panel ? (panel->*pick)() : nullptr);
}

void AllowPanelButton(PanelButton pick) {
  if (GUI_ControlPanel* panel = Panel()) Allow((panel->*pick)());
}

// Member-function pointers, so one helper can highlight or allow whichever panel button a command
// names.
constexpr PanelButton Solo = &GUI_ControlPanel::SoloButton;
constexpr PanelButton Classes = &GUI_ControlPanel::ClassesButton;
constexpr PanelButton Social = &GUI_ControlPanel::SocialButton;
constexpr PanelButton Career = &GUI_ControlPanel::CareerButton;
constexpr PanelButton NextDay = &GUI_ControlPanel::NextDayButton;

// The first built-in avatar picture (room backgrounds are not pictures of the player).
std::string FirstAvatar() {
  // Takes the first file in the list's order whose lower-cased name lacks "_background.". It
  // returns an empty string when there is none, and Load then leaves the configured avatar
  // unchanged.
  FileList list;
  list.AddFiles("data/bitmaps/avatars/*.dds");
  for (const std::string& name : list.files)
    if (ToLowerString(name).find("_background.") == std::string::npos) return name;
  return {};
}

// A null button never matches, not even a null element.
bool IsButton(const void* element, const GUI_ButtonBase* button) {
  return button && element == static_cast<const void*>(button);
}

bool IsButtonOf(const void* element, const GUI_WindowBase* window) {
  if (!window) return false;
  for (const GUI_ButtonBase* button : window->Buttons())
    if (IsButton(element, button)) return true;
  return false;
}

// Whether the element is one of the controls a "USE_" command names. Never a chooser's start
// or apply: the tour shows the choosers, it does not spend the player's evening.
bool IsNamedBy(const std::string& command, const void* element) {
  // Each command matches only its own controls, and an unknown "USE_" command matches nothing. A
  // chooser that is not open yields null from Instance, so its controls do not match either.
  if (command == "USE_SOLOARROWS") {
    const GUI_SoloActivityChooser* solo = GUI_SoloActivityChooser::Instance();
    return solo &&
           (IsButton(element, solo->NextArrow()) || IsButton(element, solo->PreviousArrow()));
  }
  if (command == "USE_SOCIALARROWS") {
    const GUI_SocialActivityChooser* social = GUI_SocialActivityChooser::Instance();
    return social &&
           (IsButton(element, social->NextArrow()) || IsButton(element, social->PreviousArrow()));
  }
  if (command == "USE_CONTACTS") {
    // Compares addresses only: any contact icon on screen counts, whoever it belongs to.
    for (const GUI_NPCIcon* icon : AllNPCIcons())
      if (element == static_cast<const void*>(icon)) return true;
    return false;
  }
  if (command == "USE_JOBBROWSING") {
    const GUI_JobSearch* jobs = GUI_JobSearch::Instance();
    if (!jobs) return false;
    for (const GUI_IndustryButton* industry : jobs->IndustryButtons())
      if (IsButton(element, industry)) return true;
    for (const GUI_ButtonBase* button : {jobs->ScrollUpButton(), jobs->ScrollDownButton(),
                                         jobs->NextButton(), jobs->PreviousButton(),
                                         jobs->BackButton()})
      if (IsButton(element, button)) return true;
    return false;
  }
  return false;
}

// The USE_ commands are checked against live controls on every call, and the open message boxes
// and no-money dialog are checked after them.
bool IsUsable(const void* element) {
  for (const std::string& command : State().usable)
    if (IsNamedBy(command, element)) return true;
  // What a control tried may answer with a box (a contact's refusal, the question of paying
  // for a guest): it can be answered at any step, or it would stay for the rest of the tour.
  for (const GUI_WindowBase* window : GUI_WindowManager::Instance().Windows())
    if (dynamic_cast<const GUI_Message*>(window) || window == GUI_NoMoneyDialog::Instance())
      if (IsButtonOf(element, window)) return true;
  return false;
}

// Rebuilds everything for the current step. Permissions, usable commands and the highlight are
// cleared before the step's commands run, so nothing from the previous step is still allowed. The
// old window is deleted before the new one is made.
void ShowStep() {
  TutorialState& state = State();
  state.allowed.clear();
  state.usable.clear();
  GUI_TutHighlighter::Instance().Off();
  delete GUI_TutorialWindow::Instance();
  // An empty script has no step to show: no window, and only Escape does anything.
  if (state.current >= state.steps.size()) return;
  const TutorialStep& step = state.steps[state.current];
  // The constructor registers the window as the instance, so the next ShowStep or End finds it and
  // deletes it.
  auto* window = new GUI_TutorialWindow(step);
  // The next button is always allowed. Allow skips it when the step has none, since the button is
  // then null.
  Allow(window->GetNextButton());
  // A command may close the window it runs for no reason of its own; the list is copied first.
  for (const std::string& command : SplitTutorialCommands(step.commands))
    GUI_Tutorial::PerformCommand(command);
}

// Adapts NextStep to the button's callback type. The argument is ignored, and the button is built
// with nullptr.
void NextFromButton(void*) { GUI_Tutorial::NextStep(); }

}  // namespace

// ---- Script and regions ----

std::vector<std::string> SplitTutorialCommands(const std::string& commands) {
  // Splits on commas, trims each piece and drops empty ones. "HIGHLIGHT_SOLOBUTTON,
  // ,USE_CONTACTS," gives two commands. The loop runs while start <= size, so the text after the
  // last comma is read. A trailing comma yields one empty piece, which is skipped, and an empty
  // string gives an empty list.
  std::vector<std::string> list;
  size_t start = 0;
  while (start <= commands.size()) {
    size_t end = commands.find(',', start);
    if (end == std::string::npos) end = commands.size();
    const std::string command = TrimBlanksOf(commands.substr(start, end - start));
    if (!command.empty()) list.push_back(command);
    start = end + 1;
  }
  return list;
}

// One step per spreadsheet line. The columns are read in a fixed order: the '#' column, title,
// body, commands, the next flag, then x and y.
std::vector<TutorialStep> ReadTutorialScript(const std::string& path) {
  std::vector<TutorialStep> steps;
  const std::unique_ptr<Spreadsheet> sheet = LoadSpreadsheet(path);
  for (const std::string& line : *sheet) {
    StringTokenizer tokens;
    tokens.SetText(line);
    tokens.NextString();  // the '#' column
    TutorialStep step;
    step.title = TrimField(tokens.NextString());
    step.body = TrimField(tokens.NextString());
    step.commands = TrimField(tokens.NextString());
    // Any nonzero value gives the step a next button.
    step.hasNext = tokens.NextInt() != 0;
    step.x = tokens.NextFloat();
    step.y = tokens.NextFloat();
    steps.push_back(std::move(step));
  }
  return steps;
}

// Rectangles start all zero, and a key missing from the "regions" section keeps its zero
// rectangle. Each value is read as four integers in the order left, top, right, bottom.
TutorialRegions ReadTutorialRegions(const std::string& path) {
  TutorialRegions regions{};
  ConfigFile config;
  config.LoadSection("regions", path);
  for (int i = 0; i < kTutorialRegionCount; ++i) {
    const char* value = config.GetValue(kTutorialRegionKeys[i]);
    if (!value) continue;
    StringTokenizer tokens;
    tokens.SetText(value);
    GUI_Rect& r = regions[static_cast<size_t>(i)];
    r.left = tokens.NextInt();
    r.top = tokens.NextInt();
    r.right = tokens.NextInt();
    r.bottom = tokens.NextInt();
  }
  return regions;
}

// ---- Highlighter ----

GUI_TutHighlighter& GUI_TutHighlighter::Instance() {
  static GUI_TutHighlighter highlighter;
  return highlighter;
}

// Replaces every region at once with the file's values.
void GUI_TutHighlighter::LoadRegions(const std::string& path) { regions_ = ReadTutorialRegions(path); }

void GUI_TutHighlighter::HighlightRegion(int index) {
  // An index out of range is ignored, which leaves the current highlight unchanged.
  if (index < 0 || index >= kTutorialRegionCount) return;
  const GUI_Rect& r = regions_[static_cast<size_t>(index)];
  HighlightRect(r.left, r.top, r.right, r.bottom);
}

void GUI_TutHighlighter::HighlightElement(const GUI_BaseElement* element) {
  // A chooser that is not open has no place on the screen to show.
  if (!element) return;
  const GUI_Rect& r = element->GetRect();
  // The element's rectangle is widened by kGrow on every side, as in the example at kGrow.
  HighlightRect(r.left - kGrow, r.top - kGrow, r.right + kGrow, r.bottom + kGrow);
}

// Stores the rectangle and turns the highlight on. Draw keeps showing it until Off is called.
void GUI_TutHighlighter::HighlightRect(int left, int top, int right, int bottom) {
  rect_ = {left, top, right, bottom};
  active_ = true;
}

// Dims everything outside the rectangle with four bands, then draws a frame kGrow thick just
// outside it. On an 800x600 screen with (96,46)-(204,84), the bands are x 0–96, x 204–800, and
// between them y 0–46 and y 84–600.
void GUI_TutHighlighter::Draw() const {
  if (!active_) return;
  D3DEngine& engine = D3DEngine::Instance();
  const int w = engine.GetWidth(), h = engine.GetHeight();
  const int l = rect_.left, t = rect_.top, r = rect_.right, b = rect_.bottom;
  engine.FillRect(0, 0, l, h, kShade);
  engine.FillRect(r, 0, w, h, kShade);
  engine.FillRect(l, 0, r, t, kShade);
  engine.FillRect(l, b, r, h, kShade);
  // Frame strips overlap at the corners. Each one lies outside the rectangle, so the highlighted
  // area itself is never covered.
  engine.FillRect(l - kGrow, t - kGrow, l, b + kGrow, kFrame);
  engine.FillRect(l - kGrow, t - kGrow, r + kGrow, t, kFrame);
  engine.FillRect(r, t - kGrow, r + kGrow, b + kGrow, kFrame);
  engine.FillRect(l - kGrow, b, r + kGrow, b + kGrow, kFrame);
}

// ---- Window ----

GUI_TutorialWindow* GUI_TutorialWindow::instance = nullptr;

// Deletes any earlier window before taking its place, so at most one tutorial window exists at a
// time. The next button is created only for steps with hasNext.
GUI_TutorialWindow::GUI_TutorialWindow(const TutorialStep& step) : step_(step) {
  delete instance;
  instance = this;
  if (step.hasNext) {
    next_ = new GUI_ButtonText(Translate("TUTORIAL_NEXT"), NextFromButton, nullptr);
    AddButton(next_);
  }
  // The height of 300 is only a starting value, because FitToText replaces it from the body text.
  SetSize(kWidth, 300);
  // Fitted before it is placed, so a centred window is centred at the height it shows.
  FitToText();
  // (-1,-1) asks for a centred window. Coordinates that are not finite are centred as well.
  const bool centred = step.x == -1.0f && step.y == -1.0f;
  if (centred || !std::isfinite(step.x) || !std::isfinite(step.y)) {
    CentreOnScreen();
  } else {
    // Script positions are scaled by the UI scale and then clamped. For example, with x=900, scale
    // 1, a 1024-wide screen and a 400-wide window, x becomes 624. A window wider than the screen
    // is pinned to 0.
    const float s = Shell().GetUIScale();
    // A corner off the screen would hide the step: it is kept on the screen.
    const auto w = static_cast<float>(D3DEngine::Instance().GetWidth() - width);
    const auto h = static_cast<float>(D3DEngine::Instance().GetHeight() - height);
    MoveTo(std::clamp(step.x * s, 0.0f, std::max(w, 0.0f)),
           std::clamp(step.y * s, 0.0f, std::max(h, 0.0f)));
  }
  // Placed after the move because the button's position is taken from the window's right and
  // bottom edges.
  PlaceNextButton();
}

GUI_TutorialWindow::~GUI_TutorialWindow() {
  // Clears the instance only if it still points at this window. When the constructor deletes the
  // old window, that deletion clears the pointer before the new window sets it.
  if (instance == this) instance = nullptr;
}

// The height is 40 for the title band, plus the wrapped body height, plus 50 for the button and
// margin. A body 64 pixels tall gives a height of 154. The wrap width of width - 30 and the font
// match the body drawn in Draw, so the frame fits the text.
void GUI_TutorialWindow::FitToText() {
  const int textHeight =
      GUI_Services::MeasureHeight("tahoma", 16, Translate(step_.body.c_str()), width - 30);
  rect.bottom = rect.top + 40 + textHeight + 50;
  height = rect.bottom - rect.top;
  PlaceNextButton();
  sized_ = true;
}

void GUI_TutorialWindow::PlaceNextButton() {
  if (!next_) return;
  const auto r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);
  // A 100x20 button placed 20 pixels in from the right edge and 15 up from the bottom.
  next_->SetRect(r - 120, b - 35, r - 20, b - 15);
}

void GUI_TutorialWindow::Draw() {
  if (!sized_) FitToText();
  const auto l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
  DrawFrameByFile(l, t, static_cast<float>(rect.right), static_cast<float>(rect.bottom),
                  "window_tutorial.dds", 30, 1.0f);
  DrawButtons();
  GUI_Services::QueueText(l, t + 10, Translate(step_.title.c_str()), "tahoma bold", 24, width, 1,
                          255, 255, 255);
  GUI_Services::QueueText(l + 15, t + 40, Translate(step_.body.c_str()), "tahoma", 16, width - 30,
                          0, 255, 255, 255);
  GUI_Services::FlushText();
}

// ---- Tutorial ----

bool GUI_Tutorial::IsAllowed(const void* element) {
  const TutorialState& state = State();
  if (!state.active) return true;
  return std::find(state.allowed.begin(), state.allowed.end(), element) != state.allowed.end() ||
         IsUsable(element);
}

// Only allowed buttons end a step. Usable controls are not in the allowed list, so they work
// without moving on.
void GUI_Tutorial::ButtonUsed(const void* button) {
  const TutorialState& state = State();
  if (!state.active || !button) return;
  const GUI_TutorialWindow* window = GUI_TutorialWindow::Instance();
  // The next button moves on through its own action.
  if (window && window->GetNextButton() == button) return;
  if (std::find(state.allowed.begin(), state.allowed.end(), button) == state.allowed.end()) return;
  NextStep();
}

// The script and regions are read first and the state is reset. The avatar, name and dirt are set
// up and a new game is started. ShowStep comes last, so the first step's commands find the game's
// windows. An empty script is reported but still starts the game.
void GUI_Tutorial::Load(const std::string& scriptPath) {
  TutorialState& state = State();
  state.steps = ReadTutorialScript(scriptPath);
  ReportAssertion(!state.steps.empty(), "GUI_Tutorial", 190);
  GUI_TutHighlighter::Instance().LoadRegions(kRegionsFile);
  state.allowed.clear();
  state.current = 0;
  state.active = true;

  SIM_GameConfig& config = SIM_GameConfig::Instance();
  const std::string avatar = FirstAvatar();
  if (!avatar.empty()) {
    config.SetAvatarName(avatar);
    GUI_Avatar::Instance().SetTextureName(avatar);
  }
  // Nobody starts a life without a name: the new-game menu's suggestion when none is set.
  if (config.GetName().empty()) config.SetName(GUI_MenuNew::Instance().GetName());
  SIM_Dirt::Instance().Reset();
  GUI_DirtSprites::Refresh();
  Shell().StartNewGame();
  ShowStep();
}

bool GUI_Tutorial::IsActive() { return State().active; }

void GUI_Tutorial::SetActive(bool active) { State().active = active; }

// Escape ends the tutorial at any step. Return advances only on steps that have a next button,
// just as that button would.
void GUI_Tutorial::OnKeyDown(int scanCode) {
  const TutorialState& state = State();
  if (!state.active) return;
  if (scanCode == kEscape) {
    End();
  } else if (scanCode == kReturn && state.current < state.steps.size() &&
             state.steps[state.current].hasNext) {
    NextStep();
  }
}

// The window's buttons are offered the click whether or not the point is inside the window. The
// return value reports only whether the point was inside.
bool GUI_Tutorial::OnClick(float x, float y) {
  GUI_TutorialWindow* window = GUI_TutorialWindow::Instance();
  if (!window) return false;
  GUI_WindowManager::DispatchGuard guard;
  const bool inside = window->HitTest(x, y);
  window->ClickButtons();
  return inside;
}

void GUI_Tutorial::Draw() {
  if (State().active) GUI_TutHighlighter::Instance().Draw();
}

void GUI_Tutorial::DrawWindow() {
  if (!State().active) return;
  if (GUI_TutorialWindow* window = GUI_TutorialWindow::Instance()) {
    // Not one of the manager's windows: its button's hover is kept here.
    window->Update();
    window->Draw();
  }
}

// Does nothing while inactive. Moving past the last step ends the tutorial: with three steps,
// current goes from 2 to 3 and End runs.
void GUI_Tutorial::NextStep() {
  TutorialState& state = State();
  if (!state.active) return;
  if (state.current < state.steps.size()) ++state.current;
  if (state.current >= state.steps.size()) {
    End();
    return;
  }
  ShowStep();
}

// Returns to the main menu and drops the window, permissions and highlight. The steps and current
// index are kept.
void GUI_Tutorial::End() {
  TutorialState& state = State();
  delete GUI_TutorialWindow::Instance();
  state.active = false;
  state.allowed.clear();
  state.usable.clear();
  Shell().SetInGame(false);
  Shell().SetMode(GAMEMODE_MAINMENU);
  GUI_TutHighlighter::Instance().Off();
}

int GUI_Tutorial::CurrentStep() { return static_cast<int>(State().current); }

const std::vector<TutorialStep>& GUI_Tutorial::Steps() { return State().steps; }

const std::vector<const void*>& GUI_Tutorial::Allowed() { return State().allowed; }

// Region names are tried first, so "HIGHLIGHT_" followed by a region key always highlights that
// region. Commands that are not recognised do nothing. "USE_" commands are only stored here and
// are matched at click time by IsNamedBy.
void GUI_Tutorial::PerformCommand(const std::string& command) {
  GUI_TutHighlighter& highlighter = GUI_TutHighlighter::Instance();
  for (int i = 0; i < kTutorialRegionCount; ++i) {
    if (command == std::string("HIGHLIGHT_") + kTutorialRegionKeys[i]) {
      highlighter.HighlightRegion(i);
      return;
    }
  }
  if (command == "HIGHLIGHT_CLASSESBUTTON") {
    HighlightPanelButton(Classes);
  } else if (command == "ALLOW_CLASSESBUTTON") {
    AllowPanelButton(Classes);
  } else if (command == "CLOSE_EVENINGCLASSES") {
    GUI_EveningClasses::Close();
  } else if (command == "HIGHLIGHT_EVENINGCLASSES") {
    highlighter.HighlightElement(GUI_EveningClasses::Instance());
  } else if (command == "HIGHLIGHT_SKILLS") {
    highlighter.HighlightElement(GUI_Skills::Instance());
  } else if (command == "ALLOW_SOLOBUTTON") {
    AllowPanelButton(Solo);
  } else if (command == "HIGHLIGHT_SOLOBUTTON") {
    HighlightPanelButton(Solo);
  } else if (command == "HIGHLIGHT_SOLOACTIVITY") {
    highlighter.HighlightElement(GUI_SoloActivityChooser::Instance());
  } else if (command == "CLOSE_SOLOACTIVITY") {
    GUI_SoloActivityChooser::Close();
  } else if (command == "HIGHLIGHT_SOCIALBUTTON") {
    HighlightPanelButton(Social);
  } else if (command == "ALLOW_SOCIALBUTTON") {
    AllowPanelButton(Social);
  } else if (command == "CLOSE_SOCIAL") {
    GUI_SocialActivityChooser::Close();
  } else if (command == "HIGHLIGHT_WEATHER") {
    highlighter.HighlightElement(GUI_Weather::Instance());
  } else if (command == "HIGHLIGHT_SOCIAL") {
    highlighter.HighlightElement(GUI_SocialActivityChooser::Instance());
  } else if (command == "HIGHLIGHT_JOBBUTTON") {
    HighlightPanelButton(Career);
  } else if (command == "ALLOW_JOBBUTTON") {
    AllowPanelButton(Career);
  } else if (command == "HIGHLIGHT_JOBCHOOSER") {
    highlighter.HighlightElement(GUI_JobSearch::Instance());
  } else if (command == "HIGHLIGHT_ENDDAY") {
    HighlightPanelButton(NextDay);
  } else if (command == "CLOSE_JOBSEARCH") {
    GUI_JobSearch::Close();
  } else if (command.rfind("USE_", 0) == 0) {
    State().usable.push_back(command);
  }
}
