// Job types: the catalogue, its tables and mod files, the day's openings, the job search, the
// pay and the colleagues of a work day.
#include "sim/SIM_JobBase.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/ConfigFile.h"
#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/Spreadsheet.h"
#include "engine/StringTokenizer.h"
#include "engine/Translate.h"
#include "engine/Utilities.h"
#include "platform/Files.h"
#include "sim/SIM_Asset.h"
#include "sim/SIM_Commute.h"
#include "sim/SIM_Date.h"
#include "sim/SIM_Finances.h"
#include "sim/SIM_Friends.h"
#include "sim/SIM_GlobalVariables.h"
#include "sim/SIM_Industry.h"
#include "sim/SIM_JobInstance.h"
#include "sim/SIM_NPC.h"
#include "sim/SIM_PlayerOptions.h"
#include "sim/SIM_Relationship.h"
#include "sim/SIM_SaveGame.h"
#include "sim/SIM_Tovel.h"
#include "sim/SIM_Vesk.h"

namespace {

// The longest requirement text kept; a longer one from a table row or a mod file is cut to this
// many characters.
constexpr size_t kMaxPrerequisiteText = 127;

// The catalogue's state, shared by every static method. jobs owns every job type; locked and
// search hold raw pointers into it, so a job that leaves jobs must leave them too (the destructor,
// Remove and Install see to it).
struct Catalogue {
  std::vector<std::unique_ptr<SIM_JobBase>> jobs;
  std::vector<SIM_JobBase*> locked;
  std::vector<SIM_JobBase*> search;
  std::string userFolder;
  std::function<void()> rebuildHook;
};

// Never deleted, so a job's destructor, which calls C(), can never find the catalogue already
// destroyed, whatever order static objects go in.
Catalogue& C() {
  static Catalogue* catalogue = new Catalogue();  // lives until the process ends
  return *catalogue;
}

// Removes every occurrence of the job; a job that is not in the list leaves it unchanged.
void Erase(std::vector<SIM_JobBase*>& list, const SIM_JobBase* job) {
  list.erase(std::remove(list.begin(), list.end(), job), list.end());
}

// A job's lists from a table row or a job file are read as far as their bounds; what lies
// past them is left out, and the log says so once for the job.
class LeftOut {
 public:
  // Holds a reference to the job, so it lives no longer than the reading of that one job.
  explicit LeftOut(const SIM_JobBase& job) : job_(job) {}
  // The room is checked before the add: with kMostModifiers effects already held, the next one is
  // counted as left out and not added.
  bool RoomForEffect() { return Room(job_.GetModifiers().size(), SIM_JobBase::kMostModifiers); }
  bool RoomForRequirement() {
    return Room(job_.GetPrerequisites().size(), SIM_JobBase::kMostPrerequisites);
  }
  // One warning per job, giving the count of both kinds together, rather than one line per field.
  void Tell() const {
    if (count_ > 0)
      LogWarning(("Job " + job_.GetName() + " gives " + std::to_string(count_) +
                  " effects or requirements past what a job holds; they are left out")
                     .c_str(),
                 "SIM_JobBase", __LINE__);
  }

 private:
  // Each refusal is counted, so Tell reports the total.
  bool Room(size_t held, size_t most) {
    if (held < most) return true;
    ++count_;
    return false;
  }
  const SIM_JobBase& job_;
  size_t count_ = 0;
};

// A salary from a job file, within what a job may pay.
float Salary(float salary) { return std::clamp(salary, 0.0f, SIM_JobBase::kMostSalary); }

// "min,max" into two floats; a missing half reads 0.
void ReadTipPair(const std::string& text, float& minTip, float& maxTip) {
  StringTokenizer tokens;
  tokens.SetText(text);
  // The first number is the lowest tip, the second the highest: "2,5" gives 2 and 5.
  minTip = tokens.NextFloat();
  maxTip = tokens.NextFloat();
}

}  // namespace

SIM_JobBase::SIM_JobBase(const std::string& name) {
  SetName(name);
  typeName_ = name;
}

// Only the pointer lists are cleaned here; the owning list is the caller's, and it is erasing this
// job when the destructor runs.
SIM_JobBase::~SIM_JobBase() {
  Erase(C().locked, this);
  Erase(C().search, this);
}

// ---- The catalogue ----

void SIM_JobBase::SetUserFolder(const std::string& folder) { C().userFolder = folder; }

// Replaces any earlier hook; DeleteAll calls it before any job goes.
void SIM_JobBase::SetRebuildHook(std::function<void()> hook) { C().rebuildHook = std::move(hook); }

// The catalogue is emptied first, so loading again does not double the jobs. Table rows come
// before mod files, so FindByName, which returns the first match, finds a table job before a mod
// job of the same name.
void SIM_JobBase::LoadAll(const std::string& jobsFile, const std::string& industriesFile) {
  DeleteAll();
  const auto table = LoadSpreadsheet(jobsFile);
  for (const std::string& row : *table) {
    auto job = ReadCsvRow(row);
    if (!job) continue;
    // Read before the move, since job is empty afterwards.
    const bool locked = job->IsLocked();
    // Only a locked table job goes on the locked list; mod jobs are added with false and never do.
    Add(std::move(job), locked);
  }
  LoadMods();
  SIM_Industry::LoadAll(industriesFile);
}

void SIM_JobBase::LoadMods() {
  // Without a user folder no mod file is read.
  if (C().userFolder.empty()) return;
  const std::string folder = C().userFolder + "/mods/jobs/";
  size_t read = 0;
  for (const plat::DirEntry& entry : plat::ListMatching(folder + "*.txt")) {
    if (entry.isDirectory) continue;
    // The test uses the count before its increment, so exactly kMostModFiles files are tried: with
    // a limit of 2, the third file finds read at 2 and stops the loop. Folders do not count.
    if (read++ == kMostModFiles) {
      LogWarning(("More job files than a game reads in " + folder + "; the rest are left out")
                     .c_str(),
                 "SIM_JobBase", __LINE__);
      break;
    }
    // A file that yields no job still counts towards the limit.
    if (auto job = ReadModFile(folder + entry.name)) Add(std::move(job), false);
  }
}

void SIM_JobBase::DeleteAll() {
  // The hook runs while every job still exists.
  if (C().rebuildHook) C().rebuildHook();
  // Characters holding a job type lose it before it goes.
  for (SIM_NPC* npc : SIM_NPC::All()) {
    npc->SetJob(nullptr);
    npc->SetUnlockableJob(nullptr);
  }
  // The pointer lists go before the owning list, so they never hold a freed job, and each job's
  // destructor walks two empty lists.
  C().search.clear();
  C().locked.clear();
  C().jobs.clear();
  SIM_Industry::DeleteAll();
}

// Columns in order: '#', name, gui name, male and female descriptions, employer, workplace,
// industry, lowest and highest salary, tips, locked, rarity, sociability, social tovel, an unused
// column, the promotion attributes, another unused column, then the requirements and the effects.
std::unique_ptr<SIM_JobBase> SIM_JobBase::ReadCsvRow(const std::string& line) {
  StringTokenizer tokens;
  tokens.SetText(line);
  tokens.NextToken();  // the '#' column
  const std::string name = TrimField(tokens.NextString());
  // A row with no name gives no job, and LoadAll skips it.
  if (name.empty()) return nullptr;
  auto job = std::make_unique<SIM_JobBase>(name);
  LeftOut leftOut(*job);
  job->guiName_ = TrimField(tokens.NextString());
  job->maleDesc_ = TrimField(tokens.NextString());
  job->femaleDesc_ = TrimField(tokens.NextString());
  job->employer_ = TrimField(tokens.NextString());
  job->workplace_ = TrimField(tokens.NextString());
  job->industry_ = TrimField(tokens.NextString());
  // Unlike a mod file's, a table's salaries are taken as written, without Salary's bounds.
  job->minSalary_ = tokens.NextFloat();
  job->maxSalary_ = tokens.NextFloat();
  const std::string tips = TrimField(tokens.NextString());
  // "N/A" leaves the tips as the job was built with them.
  if (tips != "N/A") ReadTipPair(tips, job->minTip_, job->maxTip_);
  job->locked_ = tokens.NextInt() != 0;
  job->rarity_ = tokens.NextFloat();
  job->sociability_ = tokens.NextFloat();
  job->socialTovel_ = tokens.NextFloat();
  tokens.NextToken();  // unused column
  // One column for each promotion slot.
  for (std::string& promote : job->promote_) promote = TrimField(tokens.NextString());
  tokens.NextToken();  // unused column

  bool modifiers = false;
  // After the fixed columns, each field up to the first one beginning with '#' is a requirement;
  // that marker is itself skipped, and every field after it is an effect, even one that also
  // begins with '#'.
  while (!tokens.AtEnd()) {
    std::string field = TrimField(tokens.NextString());
    if (!modifiers && !field.empty() && field[0] == '#') {
      modifiers = true;
      continue;
    }
    if (modifiers) {
      if (leftOut.RoomForEffect()) job->AddModifier(field);
    } else {
      if (!leftOut.RoomForRequirement()) continue;
      // A requirement text longer than 127 characters is cut to 127.
      if (field.size() > kMaxPrerequisiteText) field.resize(kMaxPrerequisiteText);
      job->AddPrerequisite(field, false, false);
    }
  }
  leftOut.Tell();
  // A table job has no contract length; -1 is the open-ended value ReadModFile also uses.
  job->duration_ = -1;
  // The no-job entry leaves the day free (two activity slots, the benefit).
  job->worksInTheDay_ = name != "unemployed";
  // No opening until the first RollOpenings.
  job->openToday_ = false;
  return job;
}

// One file with three sections, each loaded on its own: general for the fields, prereq for the
// requirements and effects for the effects.
std::unique_ptr<SIM_JobBase> SIM_JobBase::ReadModFile(const std::string& path) {
  ConfigFile general;
  general.LoadSection("general", path);
  const std::string name = TrimField(general.GetValue("name"));
  // LoadMods skips a null result.
  if (name.empty()) {
    LogWarning(("Job mod without a name: " + path).c_str(), "SIM_JobBase", __LINE__);
    return nullptr;
  }
  auto job = std::make_unique<SIM_JobBase>(name);
  LeftOut leftOut(*job);
  job->guiName_ = general.GetValue("guiname");
  job->maleDesc_ = general.GetValue("maledesc");
  job->femaleDesc_ = general.GetValue("femaledesc");
  job->employer_ = general.GetValue("employer");
  job->workplace_ = general.GetValue("workplace");
  job->industry_ = TrimField(general.GetValue("industry"));
  // Salary holds each value within 0..kMostSalary, so a negative salary reads 0.
  job->minSalary_ = Salary(general.GetFloat("minsalary", 0.0f));
  job->maxSalary_ = Salary(general.GetFloat("maxsalary", 0.0f));
  const std::string tips = general.GetValue("tips");
  // An empty or missing tips key leaves the tips as the job was built with them.
  if (!tips.empty()) ReadTipPair(tips, job->minTip_, job->maxTip_);
  job->locked_ = general.GetInt("locked") != 0;
  job->rarity_ = general.GetFloat("rarity", 0.0f);
  job->sociability_ = general.GetFloat("sociability", 0.0f);
  job->socialTovel_ = general.GetFloat("socialtovel", 0.0f);
  for (int i = 0; i < 3; ++i) {
    // A mod without its promotion attributes keeps the default (see BindAttributes).
    const std::string promote = TrimField(general.GetValue("promote" + std::to_string(i)));
    if (!promote.empty()) job->promote_[i] = promote;
  }
  // Miles within reach of a day's journey: a distance far beyond it would make each day's
  // commute change the player's values more than they are made for.
  if (general.HasKey("commutedistance"))
    job->commuteDistance_ = std::clamp(general.GetFloat("commutedistance", 0.0f), 0.0f,
                                       SIM_Commute::kMostMiles);
  job->duration_ = general.HasKey("duration") ? general.GetInt("duration") : -1;
  // A contract of no days or fewer never ends on a day count; it is open-ended.
  if (job->duration_ <= 0) job->duration_ = -1;
  // A mod job always takes the day, even one named "unemployed".
  job->worksInTheDay_ = true;

  ConfigFile prereq;
  prereq.LoadSection("prereq", path);
  // Only each entry's value is read, as the requirement text; the key is not used.
  for (const ConfigEntry& e : prereq.GetEntries()) {
    if (!leftOut.RoomForRequirement()) continue;
    std::string text = e.value;
    if (text.size() > kMaxPrerequisiteText) text.resize(kMaxPrerequisiteText);
    job->AddPrerequisite(text, false, false);
  }
  ConfigFile effects;
  effects.LoadSection("effects", path);
  for (const ConfigEntry& e : effects.GetEntries()) {
    if (leftOut.RoomForEffect()) job->AddModifier(e.value);
  }
  leftOut.Tell();
  return job;
}

// Takes ownership. A job goes on the locked list only when the caller asks for it and the job is
// locked.
SIM_JobBase* SIM_JobBase::Add(std::unique_ptr<SIM_JobBase> job, bool lockedList) {
  SIM_JobBase* added = job.get();
  if (lockedList && added->IsLocked()) C().locked.push_back(added);
  // Moving the unique_ptr into the vector leaves the job where it is, so the returned pointer
  // stays valid when the vector grows.
  C().jobs.push_back(std::move(job));
  return added;
}

// The first job of that name in catalogue order; with report set, a miss is a fatal error.
SIM_JobBase* SIM_JobBase::FindByName(const std::string& name, bool report) {
  for (auto& job : C().jobs)
    if (job->GetName() == name) return job.get();
  if (report) FatalError("Could not find job", "SIM_JobBase", __LINE__);
  return nullptr;
}

// A new vector for each call; its pointers stay valid only while the jobs remain in the catalogue.
std::vector<SIM_JobBase*> SIM_JobBase::All() {
  std::vector<SIM_JobBase*> all;
  all.reserve(C().jobs.size());
  for (auto& job : C().jobs) all.push_back(job.get());
  return all;
}

// Deletes at most one job: the first of that name that is neither keep nor from a save. Characters
// and the player lose it first; false when there is none.
bool SIM_JobBase::DeleteExisting(const std::string& name, const SIM_JobBase* keep) {
  auto& jobs = C().jobs;
  const auto it = std::find_if(jobs.begin(), jobs.end(), [&](const auto& job) {
    return job->GetName() == name && job.get() != keep && !job->IsLoaded();
  });
  if (it == jobs.end()) return false;
  SIM_JobBase* doomed = it->get();
  for (SIM_NPC* npc : SIM_NPC::All()) {
    if (npc->GetJob() == doomed) npc->SetJob(nullptr);
    if (npc->GetUnlockableJob() == doomed) npc->SetUnlockableJob(nullptr);
  }
  if (SIM_Vesk::Instance()->GetJob() == doomed) SIM_Vesk::Instance()->SetJob(nullptr);
  jobs.erase(it);
  return true;
}

// A job named like a catalogue job not from a save takes that job's place at the same position;
// characters and the locked and search lists are pointed at the new job. Otherwise it is appended.
SIM_JobBase* SIM_JobBase::Install(std::unique_ptr<SIM_JobBase> job) {
  SIM_JobBase* installed = job.get();
  auto& jobs = C().jobs;
  const auto it = std::find_if(jobs.begin(), jobs.end(), [&](const auto& entry) {
    return entry->GetName() == installed->GetName() && !entry->IsLoaded();
  });
  if (it == jobs.end()) {
    jobs.push_back(std::move(job));
    return installed;
  }
  SIM_JobBase* twin = it->get();
  for (SIM_NPC* npc : SIM_NPC::All()) {
    if (npc->GetJob() == twin) npc->SetJob(installed);
    if (npc->GetUnlockableJob() == twin) npc->SetUnlockableJob(installed);
  }
  std::replace(C().locked.begin(), C().locked.end(), twin, installed);
  std::replace(C().search.begin(), C().search.end(), twin, installed);
  // The player's job is cleared, not moved to the new job.
  if (SIM_Vesk::Instance()->GetJob() == twin) SIM_Vesk::Instance()->SetJob(nullptr);
  // The old job is freed when old leaves scope at the return, after every pointer to it has been
  // moved.
  std::unique_ptr<SIM_JobBase> old = std::move(*it);
  *it = std::move(job);
  return installed;
}

// The twin is the first other catalogue job of this name not from a save. Its requirements, social
// tovel and rejection text replace this job's; its gui name is taken only when this job has none.
bool SIM_JobBase::CopyPrerequisites() {
  const SIM_JobBase* twin = nullptr;
  for (auto& job : C().jobs)
    if (job.get() != this && !job->IsLoaded() && job->GetName() == GetName()) {
      twin = job.get();
      break;
    }
  if (!twin) {
    LogWarning("Failed to find existing job for prereqs copy", "SIM_JobBase", __LINE__);
    return false;
  }
  prerequisites_.clear();
  for (const auto& p : twin->GetPrerequisites())
    prerequisites_.push_back(std::make_unique<SIM_Prerequisite>(p->GetName(), p->GetThreshold(),
                                                                p->IsFirst(), p->IsBelow()));
  socialTovel_ = twin->socialTovel_;
  rejectionText_ = twin->rejectionText_;
  guiName_ = guiName_.empty() ? twin->guiName_ : guiName_;
  return true;
}

// ---- The day ----

void SIM_JobBase::RollOpenings() {
  // Each job draws anew every day, with rarity_ itself as the chance of an opening: the higher the
  // rarity, the more often it is open.
  for (auto& job : C().jobs) job->openToday_ = RandomChance(job->rarity_);
  // One step per roll: a cooldown of 3 lets the job be applied for again after three rolls.
  CountDownCooldowns();
}

void SIM_JobBase::CountDownCooldowns() {
  // Stops at 0; a negative cooldown is left as it is.
  for (auto& job : C().jobs)
    if (job->applyCooldown_ > 0) --job->applyCooldown_;
}

bool SIM_JobBase::CanApply() const {
  // The requirements last: most jobs have no opening on a given day.
  return openToday_ && applyCooldown_ <= 0 && RequirementsMet();
}

// ---- The job search ----

void SIM_JobBase::SearchJobs(const std::string& industry, bool qualifiedOnly) {
  // Cleared each time, so SearchResult holds only the latest search.
  auto& result = C().search;
  result.clear();
  const SIM_JobBase* current = SIM_Vesk::Instance()->GetJob();
  for (auto& owned : C().jobs) {
    SIM_JobBase* job = owned.get();
    // Jobs of other industries, the player's current job and jobs still cooling down are never
    // listed.
    if (job->industry_ != industry || job == current || job->applyCooldown_ > 0) continue;
    if (!job->openToday_) continue;
    // Without qualifiedOnly, open jobs whose requirements are not met are listed too.
    if (qualifiedOnly && !job->RequirementsMet()) continue;
    result.push_back(job);
  }
}

const std::vector<SIM_JobBase*>& SIM_JobBase::SearchResult() { return C().search; }

namespace {

// The possession whose owning meets the prerequisite: one whose name it asks for at least
// once (owned, its value is 1) and that no quality of the player's shadows. Null otherwise.
const SIM_Asset* OwnedAssetAskedFor(const SIM_Prerequisite& prerequisite) {
  // Only an "at least" requirement whose threshold lies in 0..1 (0 excluded) can be met by owning
  // something, whose value is 1.
  if (prerequisite.IsBelow() || prerequisite.GetThreshold() <= 0.0f ||
      prerequisite.GetThreshold() > 1.0f)
    return nullptr;
  float shadow = 0.0f;
  // A player quality of that name is what the requirement asks for, so no possession is named.
  if (SIM_Vesk::Instance()->LookUpValue(prerequisite.GetName(), shadow)) return nullptr;
  return SIM_Asset::FindByName(prerequisite.GetName());
}

}  // namespace

// One row for each requirement in their order, then a last row when the job is locked.
std::vector<SIM_JobBase::Requirement> SIM_JobBase::Requirements() const {
  std::vector<Requirement> rows;
  rows.reserve(prerequisites_.size() + 1);
  for (const auto& prerequisite : prerequisites_) {
    Requirement row;
    row.prerequisite = prerequisite.get();
    row.met = prerequisite->IsMet();
    // Owning a possession sets the value of its name: the row names that very possession,
    // so a look-alike in the shop is not taken for it, and shows no figure.
    if (const SIM_Asset* asset = OwnedAssetAskedFor(*prerequisite)) {
      row.label = asset->GetGuiName();
      rows.push_back(std::move(row));
      continue;
    }
    row.label = prerequisite->GetDisplayText();
    const float percent = prerequisite->GetThreshold() * 100.0f;
    // A tovel threshold is shown as a whole number (45 as "45"); any other as a percentage (0.6 as
    // "60%").
    row.value = prerequisite->GetName() == "tovel" ? FormatFixed(prerequisite->GetThreshold(), 0)
                                                   : FormatFixed(percent, 0) + "%";
    // A tovel row is never marked as an upper bound.
    row.below = prerequisite->GetName() != "tovel" && prerequisite->IsBelow();
    rows.push_back(std::move(row));
  }
  // A locked job is only ever offered by a contact who works there: listed with every other
  // requirement ticked it would look open to an application that can never be made.
  if (locked_) rows.push_back({Translate("JOB_LOCKED_REQUIREMENT"), "", false, false, nullptr});
  return rows;
}

// Builds the full row list, translations and formatted numbers included, for each check;
// SearchJobs makes one check per job that gets this far.
bool SIM_JobBase::RequirementsMet() const {
  for (const Requirement& requirement : Requirements())
    if (!requirement.met) return false;
  return true;
}

// ---- Locked jobs ----

const std::vector<SIM_JobBase*>& SIM_JobBase::LockedJobs() { return C().locked; }

// Empties the list without deleting any job.
void SIM_JobBase::ClearLockedList() { C().locked.clear(); }

void SIM_JobBase::AddToLockedList(SIM_JobBase* job) {
  // A null or unlocked job is ignored.
  if (job && job->IsLocked()) C().locked.push_back(job);
}

void SIM_JobBase::RemoveFromLockedList(const SIM_JobBase* job) { Erase(C().locked, job); }

void SIM_JobBase::AssignLockedJobToNpc(SIM_NPC* npc) {
  auto& locked = C().locked;
  if (!npc || locked.empty()) return;
  // The index is drawn below the list's size; the job then leaves the list, so one pass of the
  // list hands each locked job to one character at most.
  const size_t index = static_cast<size_t>(RandomBelow(static_cast<int>(locked.size())));
  SIM_JobBase* job = locked[index];
  ReportAssertion(job->IsLocked(), "SIM_JobBase", __LINE__);
  locked.erase(locked.begin() + static_cast<std::ptrdiff_t>(index));
  npc->SetUnlockableJob(job);
}

// ---- The work day ----

float SIM_JobBase::ComputeDailyPay() {
  SIM_Vesk* player = SIM_Vesk::Instance();
  const SIM_JobInstance* instance = player->GetJobInstance();
  const float salary = instance ? instance->GetSalary() : 0.0f;
  // A day's share of the salary: with a share of 0.5, a salary of 26000 and 260 working days, 50 a
  // day.
  float pay = SIM_GlobalVariables::Instance().Get("GV_FIN_DISPOSABLEPERC") * salary /
              kWorkingDaysPerYear;
  if (maxTip_ > 0.0f) {
    // With happiness 1 and no tiredness or stress the mood is 1; with happiness 0 and tiredness
    // and stress both 1 it is 0.
    const float mood = 0.75f + 0.25f * player->GetValue("happiness") -
                       0.35f * player->GetValue("tiredness") - 0.4f * player->GetValue("stress");
    const float factor = RandomFloat(0.9f, 1.1f) * mood;
    // The factor can reach 1.1, so a tip can pass maxTip_ by a tenth of the range: tips 2..12
    // allow up to 13.
    const float tip = minTip_ + (maxTip_ - minTip_) * factor;
    // Set only on a day with tips; a job without tips keeps its earlier value.
    todaysTip_ = tip;
    pay += tip;
  }
  return pay;
}

void SIM_JobBase::WorkDay() {
  // Days 5 and 6 of the week pay nothing and change nothing, not even the count towards the next
  // colleague.
  if (CurrentDate().GetDayOfWeek() >= 5) return;
  const float pay = ComputeDailyPay();
  // The day's pay as it reached the purse (which has a limit), the tips part of it.
  const float before = SIM_Finances::Instance().GetCash();
  SIM_Finances::Instance().Earn(pay);
  // What the cash really rose by: Earn holds the cash within its bounds, so near the top this is
  // less than pay, or 0.
  lastPay_ = SIM_Finances::Instance().GetCash() - before;
  // The tip part never passes what reached the purse: a tip of 20 with only 10 arriving counts as
  // 10.
  if (maxTip_ > 0.0f) todaysTip_ = std::clamp(todaysTip_, 0.0f, std::max(lastPay_, 0.0f));
  ApplyModifiers(1.0f);

  const float difficulty =
      SIM_PlayerOptions::Instance().GetConfig(SIM_PlayerOptions::kDifficulty);
  // Difficulty 0.5 leaves the draw as it is; then a result above 0.5 is pushed 0.2 up and one
  // below 0.5 pushed 0.2 down, so 0.6 becomes 0.8 and 0.3 becomes 0.1.
  float v = RandomUnit() + 0.4f * difficulty - 0.2f;
  if (v > 0.5f) {
    v += 0.2f;
  } else if (v < 0.5f) {
    v -= 0.2f;
  }
  v = std::clamp(v, 0.0f, 1.0f);
  SIM_Vesk* player = SIM_Vesk::Instance();
  player->SetWorkPerformance(v);
  // The performance of 0.8 from that example gives happiness +0.15; the change lies within
  // -0.25..0.25.
  player->ModifyValue("happiness", (v - 0.5f) * 0.5f, 0.0f, "work day");
  ColleagueStep();
}

// Returns the new colleague, or null. The cheap checks come first; the random draw happens before
// the friends and happiness checks, so a day those refuse still uses a number.
SIM_NPC* SIM_JobBase::ColleagueStep() {
  ++daysSinceLastColleague_;
  const SIM_Vesk* player = SIM_Vesk::Instance();
  const int friends = CountPlayerFriends();
  // After a colleague the count restarts at 0, so the third call after it is the first that may
  // make another.
  if (friends >= kColleagueFriendCap || daysSinceLastColleague_ < 3) return nullptr;
  const float frequency = SIM_GlobalVariables::Instance().Get("GV_JOBFRIEND_FREQUENCY");
  // The chance is the global frequency times the job's sociability: 0.2 and 0.5 give 0.1.
  if (!RandomChance(frequency * sociability_)) return nullptr;
  if (friends > 4 || player->GetValue("happiness") <= 0.75f) return nullptr;
  SIM_NPC* colleague = MakeColleague();
  daysSinceLastColleague_ = 0;
  return colleague;
}

SIM_NPC* SIM_JobBase::MakeColleague() {
  SIM_Vesk* player = SIM_Vesk::Instance();
  SIM_NPC* npc = SIM_NPC::Create(2);
  // Drawn before the strength below; moving any of these draws changes every later number the
  // generator gives.
  const float tovel = RandomFloat(0.9f, 1.1f) * socialTovel_;
  SIM_Relationship* r = SIM_Relationship::Create(player, npc);
  r->SetStrength(RandomFloat(0.27f, 0.4f));
  r->SetPlayerCreated(true);
  r->SetFriendship(true);
  npc->SetSocialClass(player->GetSocialClass());
  npc->PickNames();
  npc->SetJob(this);
  npc->SetIntroduced(true);
  // One draw a statement: the order of a call's arguments is the compiler's choice.
  const float iq = RandomFloat(0.9f, 1.1f) * player->GetValue("iq");
  const float culture = RandomFloat(0.9f, 1.1f) * player->GetValue("culture");
  npc->SetDemands(tovel, iq, culture);
  npc->SetCashPerWeek();
  npc->RefillCash();
  npc->RandomiseTraits();
  npc->BecomeFriend();
  // Only the latest colleague is kept.
  colleague_ = npc;
  // The colleague may also take a job from the locked list, which then leaves it.
  AssignLockedJobToNpc(npc);
  // The new friendship counts towards the standing at once, not from the day's recount: a
  // save made in between would otherwise come back with a different standing.
  SIM_Tovel::Instance().Recount();
  return npc;
}

// ---- Fields ----

std::string SIM_JobBase::GetRejectionText() const {
  // A job without its own text gets the translated default.
  return rejectionText_.empty() ? std::string(Translate("JOBOFFER_REJECT_TEXT")) : rejectionText_;
}

std::string SIM_JobBase::GetShownTitle() const {
  if (GetGuiName().empty()) return GetName();
  // Only for a catalogue job is the gui name passed through Translate; otherwise it is shown as
  // stored, and with no gui name the name is shown.
  return IsCatalogueJob() ? std::string(Translate(GetGuiName().c_str())) : GetGuiName();
}

std::string SIM_JobBase::GetShownWorkplace() const {
  if (workplace_.empty() || !IsCatalogueJob()) return workplace_;
  return Translate(workplace_.c_str());
}

float SIM_JobBase::EnsureCommuteDistance() {
  // Drawn once, on the first ask, and kept, so every later day sees the same distance.
  if (commuteDistance_ < 0.0f) commuteDistance_ = RandomFloat(0.5f, 10.0f);
  return commuteDistance_;
}

void SIM_JobBase::ToSave(SaveJobType& out) const {
  for (int i = 0; i < 3; ++i) out.promote[i] = promote_[i];
  out.name = GetName();
  out.guiName = guiName_;
  out.employerName = employer_;
  out.industryName = industry_;
  out.workplace = workplace_;
  out.maleDesc = maleDesc_;
  out.femaleDesc = femaleDesc_;
  // A distance never drawn is saved as 0, which FromSave reads back as 0, so it is not drawn after
  // a load.
  out.commuteDistance = std::max(0.0f, commuteDistance_);
  out.minTip = minTip_;
  out.maxTip = maxTip_;
  out.minSalary = minSalary_;
  out.maxSalary = maxSalary_;
  out.duration = duration_;
  out.daysSinceLastFriend = daysSinceLastColleague_;
  out.locked = locked_ ? 1 : 0;
  out.rarity = rarity_;
  out.sociability = sociability_;
  // Cleared so a reused record holds only this job's modifiers.
  out.modifiers.clear();
  for (const SIM_Modifier* m : GetModifiers())
    out.modifiers.push_back({m->name, m->source, m->limit, m->amount});
}

// Built from a save and marked loaded_, so DeleteExisting, Install and CopyPrerequisites pass over
// it when they look for a catalogue twin. Requirements, social tovel and rejection text are not
// part of the record; CopyPrerequisites can bring them from a twin.
std::unique_ptr<SIM_JobBase> SIM_JobBase::FromSave(const SaveJobType& in) {
  auto job = std::make_unique<SIM_JobBase>(in.name);
  for (int i = 0; i < 3; ++i) job->promote_[i] = in.promote[i];
  job->guiName_ = in.guiName;
  job->employer_ = in.employerName;
  job->industry_ = in.industryName;
  job->workplace_ = in.workplace;
  job->maleDesc_ = in.maleDesc;
  job->femaleDesc_ = in.femaleDesc;
  job->commuteDistance_ = in.commuteDistance;
  job->minTip_ = in.minTip;
  job->maxTip_ = in.maxTip;
  job->minSalary_ = in.minSalary;
  job->maxSalary_ = in.maxSalary;
  job->duration_ = in.duration;
  job->daysSinceLastColleague_ = in.daysSinceLastFriend;
  job->locked_ = in.locked != 0;
  job->rarity_ = in.rarity;
  job->sociability_ = in.sociability;
  job->worksInTheDay_ = true;
  job->loaded_ = true;
  for (const SaveModifier& m : in.modifiers) {
    const size_t before = job->GetModifiers().size();
    // Each modifier is rebuilt from the "name,value,degrade" text AddModifier takes; its source is
    // set only when a modifier was really added, which the size check proves before back() is
    // used.
    job->AddModifier(m.name + "," + SIM_SaveGame::FormatNumber(m.value) + "," +
                     SIM_SaveGame::FormatNumber(m.degrade));
    if (job->GetModifiers().size() > before) job->GetModifiers().back()->source = m.debugName;
  }
  return job;
}

void SIM_JobBase::Remove(SIM_JobBase* job) {
  auto& jobs = C().jobs;
  const auto it = std::find_if(jobs.begin(), jobs.end(),
                               [job](const auto& entry) { return entry.get() == job; });
  // A job not in the catalogue is left alone.
  if (it == jobs.end()) return;
  // Characters and both lists let go of the job before it is freed.
  for (SIM_NPC* npc : SIM_NPC::All()) {
    if (npc->GetJob() == job) npc->SetJob(nullptr);
    if (npc->GetUnlockableJob() == job) npc->SetUnlockableJob(nullptr);
  }
  Erase(C().search, job);
  Erase(C().locked, job);
  // Freeing the job runs its destructor, whose Erase calls then find nothing left to remove.
  jobs.erase(it);
}
