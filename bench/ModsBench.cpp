// What the player's own large pictures cost: avatars in mods/avatars and portraits in
// mods/portraits_m, every one a DXT1 picture of --side x --side (4096 by default, 8 MB a file),
// on the off-screen software renderer at 1024 x 768:
//
//   menu_open_ms_none, menu_open_ms_avatars, ratio_menu_open
//       the new-game menu's avatar list built as its first visit builds it, and one frame
//       drawn, with an empty mods/avatars and with --avatars pictures in it (medians of three
//       rounds taken in turns, each round's folder a fresh path, so nothing judged in an
//       earlier round counts);
//   rss_mb_menu, rss_mb_after_steps, rss_mb_per_step
//       the process's resident memory with the menu showing its first avatar, and after
//       stepping through every avatar with the next-avatar arrow, one frame drawn at each;
//   load_ms_none, load_ms_portraits, ratio_load
//       a saved new game loaded as the load menu loads it, with an empty mods/portraits_m and
//       with --portraits portraits (each with its grey twin) in it (medians, as above).
//
//   bench-mods [--avatars N] [--portraits N] [--side S]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/D3DEngine.h"
#include "engine/Random.h"
#include "gui/GUI_GUI.h"
#include "gui/GUI_MenuNew.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "sim/SIM_GameConfig.h"
#include "sim/SIM_LoadGame.h"
#include "sim/SIM_PlayerOptions.h"
#include "sim/SIM_PortraitDatabase.h"
#include "sim/SIM_SIM.h"
#include "sim/SIM_SaveGame.h"
#include "sim/SIM_Screens.h"

#include "HeadlessDay.h"
#include "OffscreenGame.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1024, kHeight = 768, kRounds = 3;
constexpr const char* kSlot = "mods";

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

double MsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Resident memory in MB, from the kernel's own account of the process.
double RssMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  for (double kb = 0; status >> key;)
    if (key == "VmRSS:" && status >> kb) return kb / 1024.0;
  return 0.0;
}

// A DXT1 picture of side x side, its blocks noise.
std::string DxtPicture(uint32_t side) {
  std::string dds = "DDS " + std::string(124, '\0');
  for (const auto& [at, value] : {std::pair<size_t, uint32_t>{4, 124}, {8, 0x1007}, {12, side},
                                  {16, side}, {76, 32}, {80, 0x4}, {108, 0x1000}})
    for (size_t i = 0; i < 4; ++i) dds[at + i] = static_cast<char>(value >> (8 * i));
  dds.replace(84, 4, "DXT1");
  std::mt19937 noise(7);
  std::string blocks(static_cast<size_t>(side / 4) * (side / 4) * 8, '\0');
  for (char& c : blocks) c = static_cast<char>(noise());
  return dds + blocks;
}

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A user folder of its own with `count` copies (hard links) of each of the pictures in `sub`.
std::string UserFolder(const fs::path& home, const std::string& name, const std::string& sub,
                       const std::vector<fs::path>& pictures) {
  const fs::path user = home / name;
  for (const char* folder : {"mods/avatars", "mods/portraits_m", "mods/portraits_f"})
    fs::create_directories(user / folder);
  for (const fs::path& picture : pictures) fs::create_hard_link(picture, user / sub / picture.filename());
  return user.string();
}

void UseUserFolder(const std::string& user) {
  Game::Instance().SetUserFolderForTesting(user);
  SIM_PortraitDatabase::SetUserFolder(user);
}

}  // namespace

int main(int argc, char** argv) {
  int avatars = 20, portraits = 10;
  uint32_t side = 4096;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--avatars") == 0) avatars = std::max(1, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--portraits") == 0) portraits = std::max(1, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--side") == 0) side = static_cast<uint32_t>(std::clamp(std::atoi(argv[i + 1]), 4, 4096)) & ~3u;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  plat::SetMessageBoxesEnabled(false);
  plat::ChangeDirectory(TOVEL_SOURCE_DIR);
  const fs::path home = fs::temp_directory_path() / ("tovel-bench-mods-" + std::to_string(std::random_device{}()));
  fs::create_directories(home / "savegames");
  fs::create_directories(home / "pictures");
  SIM_PlayerOptions::Instance().SetFolder(home.string());
  SIM_SaveGame::SetFolder((home / "savegames").string());
  auto finish = [&home](int code) {
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return code;
  };

  const std::string picture = DxtPicture(side);
  std::vector<fs::path> avatarFiles, portraitFiles;
  for (int i = 0; i < avatars; ++i) {
    avatarFiles.push_back(home / "pictures" / ("m_large" + std::to_string(100 + i) + ".dds"));
    Write(avatarFiles.back(), picture);
  }
  for (int i = 0; i < portraits; ++i)
    for (const char* suffix : {"", "_grey"}) {
      portraitFiles.push_back(home / "pictures" / ("large" + std::to_string(100 + i) + suffix + ".dds"));
      Write(portraitFiles.back(), picture);
    }

  // A new game saved on the headless screens, then thrown away.
  SIM_SIM& sim = SIM_SIM::Instance();
  InstallScreens(&SIM_HeadlessScreens::Instance());
  SetFixedRandomSeed(1);
  UseUserFolder(UserFolder(home, "empty", "mods/avatars", {}));
  sim.Init();
  bench::StartTheGame();
  if (!SIM_SaveGame::Save(kSlot)) {
    std::fprintf(stderr, "bench-mods: the game could not be saved\n");
    return finish(1);
  }
  sim.ResetWorld();
  SIM_GameConfig::Instance().Reset();

  if (!bench::StartOffscreen(home, "bench-mods", kWidth, kHeight)) return finish(1);
  D3DEngine& engine = D3DEngine::Instance();
  Game& game = Game::Instance();
  game.SetInGame(false);
  GUI_MenuNew& menu = GUI_MenuNew::Instance();  // built on the empty folder
  game.SetMode(GAMEMODE_NEWGAME);
  game.Frame();

  std::vector<double> openNone, openFull, loadNone, loadFull;
  for (int round = 0; round < kRounds; ++round) {
    const std::string r = std::to_string(round);
    const std::string none = UserFolder(home, "none" + r, "mods/avatars", {});
    const std::string withAvatars = UserFolder(home, "avatars" + r, "mods/avatars", avatarFiles);
    const std::string withPortraits = UserFolder(home, "portraits" + r, "mods/portraits_m", portraitFiles);
    const auto open = [&menu, &game](const std::string& user) {
      UseUserFolder(user);
      return MsOf([&] {
        menu.BuildAvatarList();
        game.Frame();
      });
    };
    openNone.push_back(open(none));
    openFull.push_back(open(withAvatars));
    const auto load = [&game](const std::string& user) {
      UseUserFolder(user);
      const double ms = MsOf([&] {
        SIM_LoadGame::Load(kSlot);
        GUI_GUI::Instance().StartGame();
        game.SetInGame(true);
        game.SetMode(GAMEMODE_INGAME);
        game.Frame();
      });
      game.SetInGame(false);
      game.SetMode(GAMEMODE_NEWGAME);
      return ms;
    };
    loadNone.push_back(load(none));
    loadFull.push_back(load(withPortraits));
  }

  // Every avatar stepped through, from a user folder the renderer searches.
  const std::string stepping = UserFolder(home, "stepping", "mods/avatars", avatarFiles);
  UseUserFolder(stepping);
  engine.AddTextureFolder(stepping);
  menu.BuildAvatarList();
  game.SetMode(GAMEMODE_NEWGAME);
  game.Frame();
  const double rssMenu = RssMb();
  const size_t steps = menu.Avatars().size();
  for (size_t i = 0; i < steps; ++i) {
    menu.NextAvatar();
    game.Frame();
  }
  const double rssAfter = RssMb();

  const double openNoneMs = Median(openNone), openFullMs = Median(openFull);
  const double loadNoneMs = Median(loadNone), loadFullMs = Median(loadFull);
  std::printf("menu_open_ms_none %.1f\n", openNoneMs);
  std::printf("menu_open_ms_avatars %.1f\n", openFullMs);
  std::printf("ratio_menu_open %.2f\n", openFullMs / std::max(openNoneMs, 0.001));
  std::printf("rss_mb_menu %.1f\n", rssMenu);
  std::printf("rss_mb_after_steps %.1f\n", rssAfter);
  std::printf("rss_mb_per_step %.2f\n", (rssAfter - rssMenu) / static_cast<double>(std::max<size_t>(steps, 1)));
  std::printf("load_ms_none %.1f\n", loadNoneMs);
  std::printf("load_ms_portraits %.1f\n", loadFullMs);
  std::printf("ratio_load %.2f\n", loadFullMs / std::max(loadNoneMs, 0.001));

  GUI_GUI::Instance().ReleaseResources();
  sim.Shutdown();
  engine.Release();
  return finish(0);
}
