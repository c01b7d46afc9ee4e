// The main menu.
#include "gui/GUI_MenuMain.h"

#include "gui/GUI_Shell.h"
#include "engine/D3DEngine.h"
#include "engine/Translate.h"
#include "gui/GUI_ButtonText.h"
#include "gui/GUI_Cursor.h"
#include "gui/GUI_Services.h"
#include "gui/GUI_Tooltip.h"
#include "gui/GUI_Tutorial.h"
#include "gui/GUI_WindowManager.h"
#include "gui/windows/GUI_ConfirmDialog.h"

namespace {

// One menu row: the translation key of its label, the translation key of its tooltip, and the
// function the button calls with a null argument.
struct EntryDef {
  const char* label;
  const char* tooltip;
  GUI_ButtonCallback action;
};

// Shorthand the table's lambdas use to switch the shell's mode.
void SetModeOf(int mode) { Shell().SetMode(mode); }

// Indexed like the Entry enum: buttons_[i] is built from row i, so the SAVEGAME and RESUMEGAME
// indices used by RefreshButtons must name the save and resume rows here. The lambdas capture
// nothing, so they convert to the plain callback type.
const EntryDef kEntryDefs[GUI_MenuMain::kEntries] = {
    {"MENU_TUTORIAL", "TOOLTIP_MENU_TUTORIAL",
     [](void*) {
       // Tutorial and new game both replace any running game, so they go through LeaveTheGameThen;
       // outside a game the inner lambda runs at once.
       GUI_MenuMain::LeaveTheGameThen("CONFIRM_LEAVE_FOR_TUTORIAL_TITLE",
                                      "CONFIRM_LEAVE_FOR_TUTORIAL_TEXT",
                                      [](void*) { GUI_Tutorial::Load(); });
     }},
    {"MENU_STARTGAME", "TOOLTIP_MENU_STARTGAME",
     [](void*) {
       GUI_MenuMain::LeaveTheGameThen("CONFIRM_LEAVE_FOR_NEWGAME_TITLE",
                                      "CONFIRM_LEAVE_FOR_NEWGAME_TEXT",
                                      [](void*) { SetModeOf(GAMEMODE_NEWGAME); });
     }},
    {"MENU_OPTIONS", "TOOLTIP_MENU_OPTIONS", [](void*) { SetModeOf(GAMEMODE_OPTIONS); }},
    {"MENU_SAVEGAME", "TOOLTIP_MENU_SAVEGAME", [](void*) { SetModeOf(GAMEMODE_SAVE); }},
    {"MENU_LOADGAME", "TOOLTIP_MENU_LOADGAME", [](void*) { SetModeOf(GAMEMODE_LOAD); }},
    {"MENU_QUITGAME", "TOOLTIP_MENU_QUITGAME", [](void*) { GUI_MenuMain::AskQuit(); }},
    {"MENU_RESUMEGAME", "TOOLTIP_MENU_RESUMEGAME", [](void*) { SetModeOf(GAMEMODE_INGAME); }},
    {"MENU_INTERNET", "TOOLTIP_MENU_INTERNET", [](void*) { SetModeOf(GAMEMODE_INTERNET); }},
};


}  // namespace

GUI_MenuMain& GUI_MenuMain::Instance() {
  static GUI_MenuMain menu;
  return menu;
}

GUI_MenuMain::GUI_MenuMain() {
  for (int i = 0; i < kEntries; ++i) {
    // Labels are translated once, when Instance is first called.
    auto* button = new GUI_ButtonText(Translate(kEntryDefs[i].label), kEntryDefs[i].action, nullptr);
    button->SetTooltipKey(kEntryDefs[i].tooltip, 60);
    buttons_[i] = button;
    AddButton(button);
  }
  // Places the column for the screen height known at construction; Layout can be called again with
  // another height.
  Layout(static_cast<int>(g_screenHeight));
}

void GUI_MenuMain::Layout(int screenHeight) {
  screenHeight_ = screenHeight;
  // The column starts kColumnLift above the stored bottom edge, with rows kRowStep apart, all
  // between kLeft and kRight.
  const int top = screenHeight - kColumnLift;
  for (int i = 0; i < kEntries; ++i) {
    const float y = static_cast<float>(top + kRowStep * i);
    buttons_[i]->SetRect(kLeft, y, kRight, y + kButtonHeight);
  }
}

void GUI_MenuMain::RefreshButtons() {
  // Runs at the start of every Draw, so save and resume follow whether a game is running; they are
  // disabled as well as hidden.
  const bool inGame = Shell().IsInGame();
  for (Entry entry : {SAVEGAME, RESUMEGAME}) {
    buttons_[entry]->SetVisible(inGame);
    buttons_[entry]->SetEnabled(inGame);
  }
}

void GUI_MenuMain::Draw() {
  RefreshButtons();
  D3DEngine& engine = D3DEngine::Instance();
  engine.DrawFullScreenImage(kBackground);
  // The version string goes in the bottom-left corner, 6 px in and 15 px above the stored height.
  GUI_Services::QueueText(6.0f, static_cast<float>(screenHeight_ - 15), Shell().GetVersion(),
                          "tahoma", 14, 0, 0, 255, 255, 255);
  GUI_WindowManager::DispatchGuard guard;
  DrawButtons();
  GUI_Services::FlushText();
  // The question is drawn after the buttons and their text are flushed, so it lies over them;
  // tooltips and the cursor come last, on top of everything.
  if (GUI_ConfirmDialog* confirm = GUI_ConfirmDialog::Instance()) {
    confirm->Draw();
    GUI_WindowManager::WindowDrawn("GUI_ConfirmDialog");
  }
  DrawTooltips();
  GUI_Cursor::Instance().Draw();
}

void GUI_MenuMain::Update() {
  GUI_WindowManager::DispatchGuard guard;
  // While a question is open it takes every update, and the menu buttons get none.
  if (GUI_ConfirmDialog* confirm = GUI_ConfirmDialog::Instance())
    confirm->Update();
  else
    GUIButtonList::Update();
}

void GUI_MenuMain::OnLeftButtonDown() {
  GUI_WindowManager::DispatchGuard guard;
  // Clicks are split the same way: the open dialog gets the mouse position and the buttons get
  // nothing.
  if (GUI_ConfirmDialog* confirm = GUI_ConfirmDialog::Instance())
    confirm->OnClick(GUI_Services::MouseX(), GUI_Services::MouseY());
  else
    ClickButtons();
}

void GUI_MenuMain::OnKeyDown(int scanCode) {
  // An open question answers the key itself (Escape is its Cancel), as it takes the clicks:
  // Escape must not turn the tutorial's or a new game's question into the quit question.
  if (GUI_ConfirmDialog* confirm = GUI_ConfirmDialog::Instance()) {
    GUI_WindowManager::DispatchGuard guard;
    confirm->AnswerKey(scanCode);
    return;
  }
  // With no question open, Escape asks whether to quit; every other key is ignored.
  if (scanCode == 1) AskQuit();
}

void GUI_MenuMain::AskQuit() {
  ShowConfirm(Translate("CONFIRM_APP_QUIT_TITLE"), Translate("CONFIRM_APP_QUIT_TEXT"),
              [](void*) { Shell().Quit(); });
}

void GUI_MenuMain::LeaveTheGameThen(const char* titleKey, const char* textKey,
                                    GUI_ButtonCallback action) {
  // Outside a game there is nothing to lose, so the action runs at once with a null argument, as a
  // button would call it.
  if (!Shell().IsInGame()) {
    action(nullptr);
    return;
  }
  // Not the in-game quit's question: the player is on the main menu already, and what the
  // answer does is start something new over the game that is still running.
  ShowConfirm(Translate(titleKey), Translate(textKey), action);
}
