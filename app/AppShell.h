// The application's side of the screens' shell: Game, the input and the sound manager.
#pragma once

#include "gui/GUI_Shell.h"

// Implements GUI_Shell by forwarding each call to the Game, CInput or GUI_Sounds singleton, and
// keeps no state of its own. Game's ConnectLayers installs it with InstallShell.
class AppShell : public GUI_Shell {
 public:
  static AppShell& Instance();

  void SetMode(int mode) override;
  void StartNewGame() override;
  void ToggleWindowed() override;
  void Quit() override;
  bool IsInGame() const override;
  void SetInGame(bool inGame) override;
  bool ShowsMenu() const override;
  float GetUIScale() const override;
  std::string GetUserFolder() const override;
  std::string GetVersion() const override;

  bool IsKeyDown(int scanCode) const override;
  void OnLeftButtonUp() override;
  void SetMouseSensitivity(float sensitivity) override;
  float GetMouseX() const override;
  float GetMouseY() const override;
  bool IsLeftDown() const override;
  int GetStillFrames() const override;
  bool IsDoubleClick() const override;

  void PlayClick(int which) override;
  void PlaySound(const char* file, bool loop) override;
  void PlaySoundPanned(const char* file, float volume, float pan) override;
  void StopSound(const char* file) override;
  void UpdateSounds() override;
  void BuildMusicPlayList() override;
  void RestartMusic() override;
  void StopMusic() override;
  void RefreshMusicVolume() override;
  // Gives -1 for a null file name; otherwise the slot to hand to StopSlot.
  int PlaySoundInSlot(const char* file, bool loop) override;
  void StopSlot(int slot) override;
  bool IsSoundPlaying(const char* file) const override;
  void MuteMusic() override;
  void SetMasterVolume() override;

 private:
  // Private, so Instance() is the only way to reach the shell.
  AppShell() = default;
};
