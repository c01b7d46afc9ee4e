// The in-game screen mode.
#include "gui/GUI_GUI.h"

#include <algorithm>

#include "gui/GUI_Shell.h"
#include "engine/D3DEngine.h"
#include "engine/GdiText.h"
#include "engine/Utilities.h"
#include "gui/GUI_Assets.h"
#include "gui/GUI_Avatar.h"
#include "gui/GUI_Backdrop.h"
#include "gui/GUI_Calendar.h"
#include "gui/GUI_Career.h"
#include "gui/GUI_ControlPanel.h"
#include "gui/GUI_Cursor.h"
#include "gui/GUI_Date.h"
#include "gui/GUI_DirtSprites.h"
#include "gui/GUI_Email.h"
#include "gui/GUI_FishTank.h"
#include "gui/GUI_Frame.h"
#include "gui/GUI_HintHelp.h"
#include "gui/GUI_MindState.h"
#include "gui/GUI_Postit.h"
#include "gui/GUI_Rain.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_Snow.h"
#include "gui/GUI_TextureSet.h"
#include "gui/GUI_ValuePanel.h"
#include "gui/GUI_Tooltip.h"
#include "gui/GUI_Tutorial.h"
#include "gui/GUI_Weather.h"
#include "gui/GUI_WindowBase.h"
#include "gui/GUI_WindowManager.h"
#include "gui/windows/GUI_DragIcon.h"
#include "gui/windows/GUI_EndGame.h"
#include "gui/windows/GUI_FMVScreen.h"
#include "gui/windows/GUI_NPCIcon.h"
#include "gui/windows/GUI_PostMortem.h"
#include "gui/windows/GUI_Relationship.h"
#include "gui/windows/GUI_SocialActivityChooser.h"
#include "gui/windows/GUI_Skills.h"
#include "gui/windows/GUI_SocialTovel.h"
#include "gui/windows/GUI_SoloActivityChooser.h"
#include "gui/windows/GUI_WorkDay.h"
#include "gui/windows/GUI_YearlyReview.h"
#include "sim/SIM_Alcohol.h"
#include "sim/SIM_SIM.h"
#include "sim/SIM_Statistics.h"

namespace {

constexpr int kKeyEscape = 1;
constexpr int kKeyD = 32;
constexpr int kKeyLeftShift = 42;
constexpr int kClickStatistic = 0;

std::function<void()>& ToggleHandler() {
  static std::function<void()> handler;
  return handler;
}

bool KeyDown(int scanCode) { return Shell().IsKeyDown(scanCode); }

// The main-screen panels' kept texts, drawn once a frame in one text drawing, under the
// dialogs (the window manager calls it). A panel no longer registered draws nothing.
void DrawPanelTexts() {
  const GUI_WindowManager& manager = GUI_WindowManager::Instance();
  BeginGdiDrawing();
  if (manager.Contains(GUI_Calendar::Instance())) GUI_Calendar::Instance()->DrawTexts();
  GUI_MindState::DrawTexts();
  if (manager.Contains(GUI_Career::Instance())) GUI_Career::Instance()->DrawTexts();
  if (manager.Contains(GUI_Date::Instance())) GUI_Date::Instance()->DrawTexts();
  if (manager.Contains(GUI_Cash::Instance())) GUI_Cash::Instance()->DrawTexts();
  if (manager.Contains(GUI_Tovel::Instance())) GUI_Tovel::Instance()->DrawTexts();
  if (manager.Contains(GUI_Skills::Instance())) GUI_Skills::DrawTexts();
  EndGdiDrawing();
}

}  // namespace

GUI_GUI& GUI_GUI::Instance() {
  static GUI_GUI screen;
  return screen;
}

GUI_GUI::GUI_GUI() { frameTimer_.Start(); }

void GUI_GUI::ToggleWindowed() {
  if (ToggleHandler())
    ToggleHandler()();
  else
    Shell().ToggleWindowed();
}

void GUI_GUI::SetToggleWindowedHandler(std::function<void()> handler) {
  ToggleHandler() = std::move(handler);
}

void GUI_GUI::SetKeyCapture(GUI_WindowBase* window) {
  if (window) window->SetCapturesKeys(true);
}

void GUI_GUI::ReleaseKeyCapture(GUI_WindowBase* window) {
  if (window) window->SetCapturesKeys(false);
}

GUI_WindowBase* GUI_GUI::GetKeyCapture() const {
  return GUI_WindowManager::Instance().KeyCapture();
}

void GUI_GUI::OnEnter() {}

void GUI_GUI::LoadResources() {
  if (resourcesLoaded_) return;
  GUI_TextureSet::Instance().Load();
  RandomiseIcicles();
  GUI_Postit::PrepareSlots();
  Shell().BuildMusicPlayList();
  resourcesLoaded_ = true;
}

void GUI_GUI::ReleaseResources() {
  // A box still up when the game is told to end (a termination signal over an Online failure)
  // goes with the rest: nothing else would delete it.
  GUI_WindowManager::Instance().CloseAllWindows();
  GUI_Postit::DeleteAll();
  GUI_DirtSprites::Instance().Release();
  // The hint list goes with the screen's resources: singletons do no teardown of their own.
  ClearHints();
  resourcesLoaded_ = false;
}

void GUI_GUI::StartGame() {
  GUI_TextureSet::Instance().RefreshWindowTextures();
  // Windows closed here must not end the player's activity slot: the window manager tells
  // them a teardown is running.
  GUI_WindowManager::Instance().CloseAllWindows();
  // The standing screen is no window of the game's: it leaves the modal list itself.
  if (GUI_SocialTovel::IsShown()) GUI_SocialTovel::Close();
  // The mail stays: the world's reset took the last game's, and a loaded game's day brought
  // its own back.
  // The status panels, registered once per game, and their texts' once-a-frame drawing.
  GUI_Date::Instance()->SetUp();
  if (GUI_Weather* weather = GUI_Weather::Instance()) weather->Layout();
  GUI_Cash::Instance()->SetUp();
  GUI_Calendar::Instance()->SetUp();
  GUI_Tovel::Instance()->SetUp();
  GUI_Career::Instance()->SetUp();
  // The player's attribute bars, built afresh for this game's attributes.
  GUI_MindState::SetUp();
  GUI_Skills::SetUp();
  GUI_WindowManager::Instance().SetPanelTextDrawer(DrawPanelTexts);
  GUI_ControlPanel::CreateIfNeeded();
  const D3DEngine& engine = D3DEngine::Instance();
  GUI_DirtSprites::Instance().SetUp(engine.GetWidth(), engine.GetHeight());
  GUI_Snow::ResetSnowdrops();
  LoadHints();
  Shell().OnLeftButtonUp();
  mode_ = kMainScreen;
  // The first frame of the game measures from here, not from the menus before it.
  frameTimer_.Start();
  GUI_Avatar::Instance().Layout(g_screenWidth, g_screenHeight, Shell().GetUIScale());
  GUI_Backdrop::Instance().Load();
  GUI_Assets::RebuildIcons();
  // Nothing of the last game's screen lies over the new one: an interlude, the day's summary
  // (taken down without its continue, which would start the left game's next day and its
  // special-event check) with its queued events, an evening's report.
  if (GUI_FMVScreen::IsActive()) GUI_FMVScreen::Close();
  GUI_WorkDay::Instance()->Dismiss();
  GUI_PostMortem::Close();
  // Nor does the last game's review or end: a game started from the end-game's main menu
  // opens on its own first day.
  // A game loaded from a save made while its review waited keeps the review it opened.
  if (!SIM_Statistics::Instance().IsYearReviewDue()) GUI_YearlyReview::Instance()->Dismiss();
  // A game loaded from a save made while its end screen waited keeps that screen.
  if (!SIM_SIM::Instance().IsDayWaitingOnEnd()) GUI_EndGame::Instance()->Hide();
}

void GUI_GUI::Draw() {
  GUI_WindowManager& manager = GUI_WindowManager::Instance();
  manager.BeginFrame();
  frameTimer_.Update();
  frameStep_ = std::min(frameTimer_.delta, kMaxFrameStep);
  Shell().UpdateSounds();
  const bool showsSomething = manager.TopPage() || mode_ == kMainScreen;
  {
    GUI_WindowManager::DispatchGuard guard;
    // The page on screen is the top page of the window list; over it lie only the boxes,
    // questions and hints, with the tutorial's window. With no page the main scene shows, its
    // panels and dialogs among the other windows; a mode of the screen's own other than the
    // main screen shows nothing.
    if (GUI_WindowBase* page = manager.TopPage()) {
      page->Draw();
      manager.DrawOverPage();
      GUI_Tutorial::Draw();
    } else if (mode_ == kMainScreen) {
      DrawMainScene();
    }
  }
  DrawTooltips();
  // Nothing lies over the tour's window: it is drawn after the tooltips.
  if (showsSomething) GUI_Tutorial::DrawWindow();
  if (ShowsMainScene()) GUI_DragIcon::DrawCurrent();
  DrawDebugLine();
  GUI_Cursor::Instance().Draw();
}

bool GUI_GUI::ShowsMainScene() const {
  return mode_ == kMainScreen && !GUI_WindowManager::Instance().TopPage();
}

void GUI_GUI::DrawMainScene() {
  GUI_Backdrop::Instance().Draw([] {
    DrawRelationships();
    GUI_Avatar::Instance().Draw();
  });
  GUI_Snow::Draw();
  GUI_Snow::DrawSnowdrops();
  GUI_Rain::Draw();
  DrawNPCIcons();
  DrawNPCIconNames();
  // The scene's texts lie under every window.
  GUI_Services::FlushText();
  GUI_Email::DrawAll();
  // The notes lie on the panels and under every dialog: a note over a dialog would hide its
  // text and buttons (a hint's close button among them).
  GUI_WindowManager::Instance().DrawAll(GUI_Postit::DrawAll);
  GUI_Tutorial::Draw();
}

void GUI_GUI::DrawDebugLine() {
  if (!KeyDown(kKeyLeftShift) || !KeyDown(kKeyD)) return;
  D3DEngine::Instance().FillRect(32, 32, 232, 232, 0xC0000000u);
  GUI_Services::QueueText(42.0f, 38.0f,
                          "blood-alcohol: " + FormatFixed(SIM_Alcohol::GetBloodAlcohol(), 2),
                          "tahoma bold", 12, 0, 0, 255, 255, 255);
  GUI_Services::FlushText();
}

void GUI_GUI::Update() {
  GUI_WindowManager::DispatchGuard guard;
  // A full-screen page is modal: the manager gives the update to it, or to the box over it.
  const bool scene = ShowsMainScene();
  // A picture found missing while drawing, told where the box shows and takes the click.
  if (scene) GUI_Avatar::Instance().ShowNotice();
  GUI_WindowManager::Instance().UpdateAll();
  if (scene) NPCIconsUpdateHover();
}

void GUI_GUI::OnLeftButtonDown() {
  SIM_Statistics::Instance().AddInt(1, kClickStatistic);
  const float x = GUI_Services::MouseX(), y = GUI_Services::MouseY();
  // The tutorial's window lies above everything: a click on it goes no further.
  if (GUI_Tutorial::IsActive() && GUI_Tutorial::OnClick(x, y)) return;
  GUI_WindowManager::DispatchGuard guard;
  // A full-screen page is modal, so the manager gives it the click, or the box over it.
  if (GUI_WindowManager::Instance().ClickAll()) return;
  if (mode_ == kMainScreen) {
    NPCIconsOnLeftClick();
    // The e-mail items see the click whether or not an icon took it.
    GUI_Email::ClickAll();
  }
}

void GUI_GUI::OnRightButtonDown() {
  SIM_Statistics::Instance().AddInt(1, kClickStatistic);
  // The icons lie in the main scene, not under a full-screen page.
  if (ShowsMainScene()) NPCIconsOnRightClick();
}

void GUI_GUI::OnLeftButtonUp() { GUI_DragIcon::EndDrag(); }

// The wheel and the keys go to the top window of the list: a chooser under a letter or a box
// neither scrolls nor answers.
void GUI_GUI::OnWheelUp() {
  GUI_SoloActivityChooser::ScrollPrevious();
  GUI_SocialActivityChooser::ScrollPrevious();
}

void GUI_GUI::OnWheelDown() {
  GUI_SoloActivityChooser::ScrollNext();
  GUI_SocialActivityChooser::ScrollNext();
}

void GUI_GUI::OnKeyDown(int scanCode) {
  // The tour's window lies over every window and takes every key.
  if (GUI_Tutorial::IsActive()) {
    GUI_Tutorial::OnKeyDown(scanCode);
    return;
  }
  // The top window that captures keys takes every key while no other window lies over it;
  // under any other window (a box, a hint, a letter opened over a chooser) it takes none.
  // Otherwise the top window answers what it answers (a box or question Return and Escape),
  // and Escape goes on to the screen.
  GUI_WindowManager& manager = GUI_WindowManager::Instance();
  GUI_WindowManager::DispatchGuard guard;
  GUI_WindowBase* top = manager.Top();
  if (GUI_WindowBase* capture = manager.KeyCapture(); capture && manager.IsOnTop(capture)) {
    capture->OnKeyDown(scanCode);
    return;
  }
  if (top && top->AnswerKey(scanCode)) return;
  if (scanCode == kKeyEscape) {
    // Escape closes the dialog on top, but not a modal one, which has its own way out; with no
    // window over the scene or the page, it asks to leave the game.
    if (!top || top->IsPage())
      GUI_ControlPanel::AskQuit();
    else
      manager.CloseTopDialog();
  }
}
