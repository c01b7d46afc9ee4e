// The player.
#include "sim/SIM_Vesk.h"

#include <algorithm>
#include <cmath>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/Utilities.h"
#include "sim/SIM_Attribute.h"
#include "sim/SIM_AvatarDescription.h"
#include "sim/SIM_Boredom.h"
#include "sim/SIM_CommuteMethod.h"
#include "sim/SIM_GameConfig.h"
#include "sim/SIM_Industry.h"
#include "sim/SIM_JobBase.h"
#include "sim/SIM_JobInstance.h"
#include "sim/SIM_SIM.h"
#include "sim/SIM_Statistics.h"
#include "sim/SIM_Tovel.h"
#include "sim/SIM_Screens.h"

namespace {

// Keeps a value in 0..1, the range that the attributes and skills here are held to.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

SIM_Vesk* SIM_Vesk::Instance() {
  // Built on first use so the lists it joins exist before it, and outlive it.
  static SIM_Vesk* player = new SIM_Vesk();
  return player;
}

// The player before any game: female, a placeholder portrait and the name "You". NewGame replaces
// these.
SIM_Vesk::SIM_Vesk() {
  gender_ = kFemale;
  SetPortraits("mystery.dds", "mystery.dds");
  SetNames("You", "");
}

// The player owns the job instance: SetJob deletes the old one and creates the next.
SIM_Vesk::~SIM_Vesk() { delete jobInstance_; }

// A null job leaves no job instance, so income reads as 0. The industry globals are reset and only
// the new job's industry is set to 1, so at most one industry is marked at a time.
void SIM_Vesk::SetJob(SIM_JobBase* job) {
  job_ = job;
  delete jobInstance_;
  jobInstance_ = job ? SIM_JobInstance::Create(job) : nullptr;
  // The highest salary counts from the day a job is taken (the new game's too), not from its
  // first day at work.
  if (jobInstance_) jobInstance_->RecordSalary();
  // The way to work is not checked here: leaving work (a contract's end) is no journey, so the
  // chosen way stays. A job taken is checked by TakeJob, and every work day checks it again.
  Screens().RefreshCareer();
  SIM_AvatarDescription::Rebuild();
  SIM_Industry::ResetGlobalValues();
  if (job && !job->GetIndustryName().empty()) SetGlobalValue(job->GetIndustryName(), 1.0f);
  TraceEvent("vesks job now " + (job ? job->GetName() : std::string("none")));
  Screens().RefreshWindowTextures();
}

// Unlike SetJob, a taken job also makes sure the chosen way to work can reach it.
void SIM_Vesk::TakeJob(SIM_JobBase* job) {
  SetJob(job);
  // A way that cannot reach the new job gives way to one that can, before the first morning.
  SIM_CommuteMethod::ValidateChoice();
  Screens().RefreshCareer();
}

// "tovel" and "income" are answered first from the bank and the job. Other names go to the
// attributes, then to the skills, so an attribute shadows a skill of the same name. An unknown
// name gives 0.
float SIM_Vesk::GetValue(const std::string& name) const {
  if (name == "tovel") return SIM_Tovel::Instance().GetTotal();
  if (name == "income") return jobInstance_ ? jobInstance_->GetSalary() : 0.0f;
  if (const SIM_NamedValue* v = attributes_.Find(name)) return v->GetValue();
  if (const SIM_NamedValue* v = skills_.Find(name)) return v->GetValue();
  return 0.0f;
}

// With create set, an unknown name becomes a new skill at 0, keyed "nv_" plus the name. Without
// it, the result is null.
SIM_NamedValue* SIM_Vesk::GetNamedValue(const std::string& name, bool create) {
  if (SIM_NamedValue* v = attributes_.Find(name)) return v;
  if (SIM_NamedValue* v = skills_.Find(name)) return v;
  if (!create) return nullptr;
  auto* skill = new SIM_NamedValue(name, "nv_" + name, 0.0f);
  skills_.Add(skill);
  return skill;
}

bool SIM_Vesk::HasValue(const std::string& name) const {
  return attributes_.Has(name) || skills_.Has(name);
}

// True only when the player holds the name as an attribute or skill. "tovel" and "income" then
// still read their live figures through GetValue.
bool SIM_Vesk::LookUpValue(const std::string& name, float& value) const {
  const SIM_NamedValue* own = attributes_.Find(name);
  if (!own) own = skills_.Find(name);
  if (!own) return false;
  value = name == "tovel" || name == "income" ? GetValue(name) : own->GetValue();
  return true;
}

// For an attribute, both the base and the current value are set, so a later recalculation does not
// pull it back. Any other name is created as a skill if needed and set.
void SIM_Vesk::SetValue(const std::string& name, float value) {
  if (auto* attribute = dynamic_cast<SIM_Attribute*>(attributes_.Find(name))) {
    attribute->SetBase(value);
    attribute->SetValue(value);
    return;
  }
  GetNamedValue(name, true)->SetValue(value);
}

void SIM_Vesk::ModifyValue(const std::string& name, float amount, float degrade,
                           const std::string& source) {
  ReportAssertion(amount < 1000.0f, __FILE__, __LINE__);
  ReportAssertion(amount > -1000.0f, __FILE__, __LINE__);
  // A tiredness gain is cut by fitness: +0.2 at fitness 0.5 becomes 0.2 × (1 − 0.4) = 0.12, and at
  // fitness 1 only 0.04 is added. Losses are not scaled.
  if (name == "tiredness" && amount > 0.0f) amount *= 1.0f - 0.8f * GetValue("fitness");
  if (name == "tovel") {
    SIM_Tovel::Instance().Add(amount);
    return;
  }
  if (auto* attribute = dynamic_cast<SIM_Attribute*>(attributes_.Find(name))) {
    attribute->AddEffect(amount, degrade, source);
    // Energy is refreshed at once so that it mirrors tiredness before the full recalculation
    // below.
    if (SIM_NamedValue* energy = attributes_.Find("_energy"))
      energy->SetValue(1.0f - GetValue("tiredness"));
  } else {
    if (SIM_NamedValue* skill = skills_.Find(name)) {
      ApplyOperation(skill, "+=", amount);
    } else {
      // A new skill starts inside 0..1 like every later change keeps it.
      skills_.Add(new SIM_NamedValue(name, "nv_" + name, Clamp01(amount)));
    }
    Screens().RefreshSkills();
  }
  RecalculateValues();
}

void SIM_Vesk::ApplyOperation(SIM_NamedValue* value, const std::string& operation, float amount) {
  if (value) value->Apply(operation, amount);
}

void SIM_Vesk::Recalculate() {
  RecalculateValues();
}

// Happiness is recalculated and then loses 0.15 for each of five conditions. Example: 0.6 with
// stress 0.8 and two friends ends at 0.3, which is mood 0. Below 0.25 the mood is sad (2); 0.75 or
// more is happy (1).
void SIM_Vesk::RecalculateValues() {
  // This runs after every change to the player: the names are made once.
  static const std::string kHappiness = "happiness", kStress = "stress", kBoredom = "boredom",
                           kLoneliness = "loneliness", kEnergy = "_energy",
                           kTiredness = "tiredness", kSobriety = "_sobriety",
                           kAlcohol = "alcohol", kIq = "iq", kCulture = "culture";
  static const std::string kIqParts[] = {"iq_reasoning", "iq_logic", "iq_knowledge",
                                         "iq_problemsolving"};
  static const std::string kCultureParts[] = {"culture_arts", "culture_literature",
                                              "culture_knowledge"};
  attributes_.RecalculateAll();
  if (SIM_NamedValue* happiness = attributes_.Find(kHappiness)) {
    happiness->Recalculate();
    float h = happiness->GetValue();
    const float salary = jobInstance_ ? jobInstance_->GetSalary() : 0.0f;
    if (GetValue(kStress) > 0.75f) h -= 0.15f;
    if (CountFriends() < 3) h -= 0.15f;
    if (GetValue(kBoredom) > 0.75f) h -= 0.15f;
    if (GetValue(kLoneliness) > 0.7f) h -= 0.15f;
    if (salary < 5.0f) h -= 0.15f;
    h = Clamp01(h);
    happiness->SetValue(h);
    Screens().SetAvatarMood(h < 0.25f ? 2 : h >= 0.75f ? 1 : 0);
  }
  if (SIM_NamedValue* v = attributes_.Find(kEnergy)) v->SetValue(1.0f - GetValue(kTiredness));
  if (SIM_NamedValue* v = attributes_.Find(kSobriety)) v->SetValue(1.0f - GetValue(kAlcohol));
  // IQ is the mean of its four parts, each clamped first: parts 0.4, 0.6, 0.8 and 1.2 sum to 2.8,
  // and 2.8 × 0.25 gives 0.7.
  if (SIM_NamedValue* v = attributes_.Find(kIq)) {
    float sum = 0.0f;
    for (const std::string& part : kIqParts) sum += Clamp01(GetValue(part));
    v->SetValue(Clamp01(sum * 0.25f));
  }
  if (SIM_NamedValue* v = attributes_.Find(kCulture)) {
    float sum = 0.0f;
    for (const std::string& part : kCultureParts) sum += Clamp01(GetValue(part));
    v->SetValue(Clamp01(sum / 3.0f));
  }
  // Only raises the class: nothing here sets it back below upper, and NewGame starts each game at
  // working class.
  if (GetValue(kCulture) >= 0.5f) socialClass_ = kUpperClass;
  // The best IQ and culture reached are kept as float records 2 and 3.
  SIM_Statistics::Instance().SetMaxFloat(GetValue(kIq), 2);
  SIM_Statistics::Instance().SetMaxFloat(GetValue(kCulture), 3);
}

// Example: tiredness 0.5, stress 0.5 and no alcohol give 1 − 0.0625 − 0.0625 = 0.875. High values
// in all three are held at 0.
float SIM_Vesk::GetAlertness() const {
  const float t = GetValue("tiredness"), s = GetValue("stress"), a = GetValue("alcohol");
  return std::max(0.0f, 1.0f - std::pow(t, 4.0f) - std::pow(s, 4.0f) - std::pow(a, 3.0f));
}

bool SIM_Vesk::IsExhausted() const {
  return HasValue("tiredness") && GetValue("tiredness") > 0.8f;
}

// Each skill adds 100 points per unit of value: skills at 0.35 and 0.5 give 85.
float SIM_Vesk::GetSkillPoints() const {
  float points = 0.0f;
  for (const SIM_NamedValue* skill : skills_.Values()) points += skill->GetValue() * 100.0f;
  return points;
}

int SIM_Vesk::CountGoodSkills() const {
  int n = 0;
  for (const SIM_NamedValue* skill : skills_.Values())
    if (skill->GetValue() > 0.5f) ++n;
  return n;
}

// Only the first letter counts: "m…" gives male and "f…" gives female. Anything else, the empty
// name included, logs a warning and keeps the gender as it was.
void SIM_Vesk::SetGenderFromAvatar(const std::string& avatar) {
  const char first = avatar.empty() ? '\0' : avatar[0];
  if (first == 'm') {
    gender_ = kMale;
    return;
  }
  if (first != 'f') {
    // A picture named neither way says nothing of the gender: it stays as it was.
    LogWarning("avatar filename must start with m or f", __FILE__, __LINE__);
    ReportAssertion(false, __FILE__, __LINE__);
    return;
  }
  gender_ = kFemale;
}

// Both lists are emptied before the table is loaded, so nothing from an earlier game remains.
// Config 1 then sets each IQ and culture part to 0.5; config 2 sets happiness to 0.75 and config 3
// sets confidence to 0.5.
void SIM_Vesk::LoadAttributes(const std::string& path) {
  attributes_.Clear();
  skills_.Clear();
  SIM_Attribute::LoadTable(path, attributes_);
  const SIM_GameConfig& config = SIM_GameConfig::Instance();
  for (const char* n : {"iq_reasoning", "iq_logic", "iq_knowledge", "iq_problemsolving"})
    SetAttributeBase(n, config.Get(0) * 0.5f);
  for (const char* n : {"culture_knowledge", "culture_arts", "culture_literature"})
    SetAttributeBase(n, config.Get(1) * 0.5f);
  SetAttributeBase("happiness", config.Get(2) * 0.25f + 0.25f);
  SetAttributeBase("confidence", config.Get(3) * 0.125f + 0.125f);
  Screens().RefreshSkills();
}

// Names that are not attributes are ignored. The base is clamped to 0..1 and the attribute is
// recalculated from it.
void SIM_Vesk::SetAttributeBase(const std::string& name, float value) {
  if (auto* attribute = dynamic_cast<SIM_Attribute*>(attributes_.Find(name))) {
    attribute->SetBase(Clamp01(value));
    attribute->Recalculate();
  }
}

void SIM_Vesk::NewGame() {
  const SIM_GameConfig& config = SIM_GameConfig::Instance();
  SetGenderFromAvatar(config.GetAvatarName());
  SetNames(config.GetName(), "");
  fullName_ = forename_;
  socialClass_ = kWorkingClass;
  boredom_->Clear();  // nothing of the last game's boredom carries over
  attributes_.SetName("attributes");
  LoadAttributes();
  SIM_Tovel::Instance().Reset();
  SetJob(SIM_JobBase::FindDefaultJob());
  SetJob(job_);
  if (job_ && jobInstance_) {
    // The new game's job gets a random commute distance of 0.1 to 3, starts at two days in the
    // job, and has walking as its way to work.
    jobInstance_->SetCommuteDistance(RandomFloat(0.1f, 3.0f));
    jobInstance_->SetDaysInJob(2);
    SIM_CommuteMethod::SelectByName("walk");
    Screens().RefreshCareer();
  }
  // Derived values such as happiness, energy, IQ and culture are rebuilt from the freshly loaded
  // attributes and the job.
  RecalculateValues();
}
