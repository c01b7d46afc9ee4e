// Portraits.
#include "sim/SIM_PortraitDatabase.h"

#include <algorithm>
#include <set>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "platform/Files.h"
#include "sim/SIM_Person.h"
#include "sim/SIM_Screens.h"

namespace {

struct Lists {
  std::vector<std::string> male, female, unusedMale, unusedFemale;
  // The game's own first face of each gender, and the player's portraits that cannot be drawn.
  std::string firstMale, firstFemale;
  std::set<std::string> refused;
  std::string userFolder;
};

Lists& L() {
  static Lists lists;
  return lists;
}

// The game's own portraits are trusted, as its other pictures are; the player's (which a
// download can write) are drawn only when the portrait and its grey twin both decode, so a
// damaged one is never handed out and raises no renderer box.
void AddFolder(const std::string& folder, bool judged, std::vector<std::string>& all,
               std::vector<std::string>& unused) {
  for (const plat::DirEntry& entry : plat::ListMatching(folder + "/*.dds")) {
    if (entry.isDirectory) continue;
    if (entry.name.find("_grey") != std::string::npos) continue;  // grey twins sit beside
    // A name the game's own folders hold is drawn from there, whatever the player's copy is.
    const bool own = std::find(all.begin(), all.end(), entry.name) != all.end();
    if (judged && !own && (!Screens().CanDrawPicture(folder + "/" + entry.name) ||
                   !Screens().CanDrawPicture(folder + "/" + SIM_Person::GreyNameOf(entry.name)))) {
      LogWarning(("Portrait not offered, it cannot be drawn: " + folder + "/" + entry.name).c_str(),
                 "SIM_PortraitDatabase", __LINE__);
      L().refused.insert(entry.name);
      continue;
    }
    all.push_back(entry.name);
    unused.push_back(entry.name);
  }
}

std::string Pick(const std::vector<std::string>& all, std::vector<std::string>& unused) {
  if (!unused.empty()) {
    const std::string name = unused[static_cast<size_t>(RandomBelow(static_cast<int>(unused.size())))];
    unused.erase(std::remove(unused.begin(), unused.end(), name), unused.end());
    return name;
  }
  if (all.empty()) {
    LogWarning("No portraits to pick from", __FILE__, __LINE__);
    ReportAssertion(false, __FILE__, __LINE__);
    return "";  // the person goes without a picture
  }
  return all[static_cast<size_t>(RandomBelow(static_cast<int>(all.size())))];
}

}  // namespace

void SIM_PortraitDatabase::SetUserFolder(const std::string& folder) { L().userFolder = folder; }

void SIM_PortraitDatabase::Load() {
  Lists& l = L();
  l.male.clear();
  l.female.clear();
  l.unusedMale.clear();
  l.unusedFemale.clear();
  l.refused.clear();
  AddFolder("data/bitmaps/male_portraits", false, l.male, l.unusedMale);
  AddFolder("data/bitmaps/female_portraits", false, l.female, l.unusedFemale);
  l.firstMale = l.male.empty() ? "" : l.male.front();
  l.firstFemale = l.female.empty() ? "" : l.female.front();
  if (!l.userFolder.empty()) {
    AddFolder(l.userFolder + "/mods/portraits_m", true, l.male, l.unusedMale);
    AddFolder(l.userFolder + "/mods/portraits_f", true, l.female, l.unusedFemale);
  }
}

std::string SIM_PortraitDatabase::Drawable(const std::string& name, int gender) {
  if (!L().refused.count(name)) return name;
  const std::string standIn = gender == kFemale ? L().firstFemale : L().firstMale;
  LogWarning(("Portrait cannot be drawn: " + name + ", shown as " + standIn).c_str(),
             "SIM_PortraitDatabase", __LINE__);
  return standIn;
}

std::string SIM_PortraitDatabase::PickMale() { return Pick(L().male, L().unusedMale); }
std::string SIM_PortraitDatabase::PickFemale() { return Pick(L().female, L().unusedFemale); }
const std::vector<std::string>& SIM_PortraitDatabase::AllMale() { return L().male; }
const std::vector<std::string>& SIM_PortraitDatabase::AllFemale() { return L().female; }
size_t SIM_PortraitDatabase::UnusedMale() { return L().unusedMale.size(); }
size_t SIM_PortraitDatabase::UnusedFemale() { return L().unusedFemale.size(); }

std::vector<std::string> SIM_PortraitDatabase::Used() {
  std::vector<std::string> used;
  const auto add = [&used](const std::vector<std::string>& all, const std::vector<std::string>& unused) {
    for (const std::string& name : all)
      if (std::find(unused.begin(), unused.end(), name) == unused.end() &&
          std::find(used.begin(), used.end(), name) == used.end())
        used.push_back(name);
  };
  add(L().male, L().unusedMale);
  add(L().female, L().unusedFemale);
  return used;
}

void SIM_PortraitDatabase::MarkUsed(const std::string& name) {
  std::erase(L().unusedMale, name);
  std::erase(L().unusedFemale, name);
}
