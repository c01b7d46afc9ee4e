// Input forwarding to the current mode.
#include "app/CInput.h"

#include "app/Game.h"
#include "gui/GUI_GUI.h"

CInput& CInput::Instance() {
  static CInput input;
  return input;
}

// Only the base manager's update runs here.
void CInput::Update() { CBaseInputManager::Update(); }

void CInput::OnWheelUp() { Game::Instance().OnWheelUp(); }

void CInput::OnWheelDown() { Game::Instance().OnWheelDown(); }

// The base manager handles the press before Game passes it to the current mode.
void CInput::OnLeftButtonDown() {
  CBaseInputManager::OnLeftButtonDown();
  Game::Instance().OnLeftButtonDown();
}

// The in-game screen hears the release in every mode, before the base manager handles it.
void CInput::OnLeftButtonUp() {
  GUI_GUI::Instance().OnLeftButtonUp();
  CBaseInputManager::OnLeftButtonUp();
}

void CInput::OnRightButtonDown() { Game::Instance().OnRightButtonDown(); }

void CInput::OnKeyDown(int scanCode) { Game::Instance().OnKeyDown(scanCode); }
