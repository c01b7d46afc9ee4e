// The screens' shell, forwarded to Game, the input and the sound manager.
#include "app/AppShell.h"

#include "app/CInput.h"
#include "app/GUI_Sounds.h"
#include "app/Game.h"
#include "gui/GUI_GUI.h"

// Every call returns the one object made on the first call; it is never deleted.
AppShell& AppShell::Instance() {
  static AppShell* shell = new AppShell();  // lives until the process ends
  return *shell;
}

// Game::SetMode keeps the current mode when the number maps to no screen, and it re-enters
// whatever mode is current.
void AppShell::SetMode(int mode) { Game::Instance().SetMode(mode); }
void AppShell::StartNewGame() { Game::Instance().StartNewGame(); }
void AppShell::ToggleWindowed() { Game::Instance().ToggleWindowed(); }
void AppShell::Quit() { Game::Instance().Quit(); }
bool AppShell::IsInGame() const { return Game::Instance().IsInGame(); }
void AppShell::SetInGame(bool inGame) { Game::Instance().SetInGame(inGame); }
// A menu shows only when a mode is current and it is not the in-game screen. Before Game::Init
// sets the main menu, the mode is null, so this is false.
bool AppShell::ShowsMenu() const {
  const GUI_GameModeBase* mode = Game::Instance().GetCurrentMode();
  return mode && mode != &GUI_GUI::Instance();
}
float AppShell::GetUIScale() const { return Game::Instance().GetUIScale(); }
std::string AppShell::GetUserFolder() const { return Game::Instance().GetUserFolder(); }
std::string AppShell::GetVersion() const { return Game::Instance().GetVersion(); }

bool AppShell::IsKeyDown(int scanCode) const { return CInput::Instance().IsKeyDown(scanCode); }
void AppShell::OnLeftButtonUp() { CInput::Instance().OnLeftButtonUp(); }
void AppShell::SetMouseSensitivity(float sensitivity) {
  CInput::Instance().SetMouseSensitivity(sensitivity);
}
float AppShell::GetMouseX() const { return CInput::Instance().GetMouseX(); }
float AppShell::GetMouseY() const { return CInput::Instance().GetMouseY(); }
bool AppShell::IsLeftDown() const { return CInput::Instance().IsLeftDown(); }
// Reads the input manager's stillFrames field directly; there is no accessor to call.
int AppShell::GetStillFrames() const { return CInput::Instance().stillFrames; }
bool AppShell::IsDoubleClick() const { return CInput::Instance().IsDoubleClick(); }

void AppShell::PlayClick(int which) { GUI_Sounds::Instance().PlayClick(which); }
// A null file name stops here and never reaches the sound manager.
void AppShell::PlaySound(const char* file, bool loop) {
  if (file) GUI_Sounds::Instance().PlaySound(file, loop);
}

void AppShell::PlaySoundPanned(const char* file, float volume, float pan) {
  if (file) GUI_Sounds::Instance().PlaySoundPanned(file, volume, pan);
}
void AppShell::StopSound(const char* file) {
  if (file) GUI_Sounds::Instance().StopSound(file);
}
void AppShell::UpdateSounds() { GUI_Sounds::Instance().UpdateSounds(); }
void AppShell::BuildMusicPlayList() { GUI_Sounds::Instance().BuildMusicPlayList(); }
void AppShell::RestartMusic() { GUI_Sounds::Instance().RestartMusic(); }
void AppShell::StopMusic() { GUI_Sounds::Instance().StopMusic(); }
void AppShell::RefreshMusicVolume() { GUI_Sounds::Instance().RefreshMusicVolume(); }
void AppShell::SetMasterVolume() { GUI_Sounds::Instance().SetMasterVolume(); }

// A null file gives -1 without touching the sound manager. Otherwise it returns the sound
// manager's PlaySound result, the value StopSlot takes.
int AppShell::PlaySoundInSlot(const char* file, bool loop) {
  return file ? GUI_Sounds::Instance().PlaySound(file, loop) : -1;
}
void AppShell::StopSlot(int slot) { GUI_Sounds::Instance().StopSlot(slot); }
bool AppShell::IsSoundPlaying(const char* file) const {
  // False for a null file name, since the && stops before the sound manager is asked.
  return file && GUI_Sounds::Instance().IsSoundPlaying(file);
}
void AppShell::MuteMusic() { GUI_Sounds::Instance().MuteMusic(); }
