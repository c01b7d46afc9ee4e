// The game's start-up for the benches that draw: on the off-screen software renderer instead
// of a window, with the layers plugged together as the start-up plugs them.
#pragma once

#include <cstdio>
#include <filesystem>

#include "app/AppShell.h"
#include "app/Game.h"
#include "engine/D3DEngine.h"
#include "gui/GUI_GUI.h"
#include "gui/GUI_Shell.h"
#include "gui/GUI_SimScreens.h"
#include "gui/GUI_Tutorial.h"
#include "hooks/HOOK_Hooks.h"
#include "sim/SIM_Screens.h"

namespace bench {

// False, said on stderr under the bench's name, when no renderer could be made. The renderer
// logs into `home`; games are played without the tutorial's windows.
inline bool StartOffscreen(const std::filesystem::path& home, const char* bench, int width,
                           int height) {
  D3DEngine& engine = D3DEngine::Instance();
  engine.SetLogPath((home / "drawdebug.txt").string());
  if (!engine.InitOffscreen(width, height)) {
    std::fprintf(stderr, "%s: no renderer\n", bench);
    return false;
  }
  engine.AddTextureFolder("data/bitmaps");
  Game::Instance().SetSleepMs(0);
  InstallShell(&AppShell::Instance());
  InstallScreens(&GUI_SimScreens::Instance());
  RegisterHobbyHooks();
  GUI_GUI::Instance().LoadResources();
  GUI_Tutorial::SetActive(false);
  return true;
}

}  // namespace bench
