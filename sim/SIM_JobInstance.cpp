// The player's hold on a job: performance history, promotion and the end of a contract.
#include "sim/SIM_JobInstance.h"

#include <algorithm>
#include <set>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/Translate.h"
#include "engine/Utilities.h"
#include "sim/SIM_GlobalVariables.h"
#include "sim/SIM_JobBase.h"
#include "sim/SIM_NamedValue.h"
#include "sim/SIM_Screens.h"
#include "sim/SIM_SmallTalk.h"
#include "sim/SIM_Statistics.h"
#include "sim/SIM_Tovel.h"
#include "sim/SIM_Vesk.h"

void TraceEvent(const std::string& text);

namespace {

constexpr int kHighestSalaryStatistic = 5;

// Defendants of the court cases.
const char* const kDefendants[] = {"Harrow", "Pellwick", "Dunmore", "Ashgrove", "Tillet",
                                   "Crane",  "Morrow",   "Quayle",  "Ibbot",    "Fenwright"};

}  // namespace

// An industry name of exactly "legal" gets a court-case instance; any other industry, and a null
// job, gets a plain one, whose constructor then reports the missing job in BindAttributes.
SIM_JobInstance* SIM_JobInstance::Create(SIM_JobBase* job) {
  if (job && job->GetIndustryName() == "legal") return new SIM_LegalJob(job);
  return new SIM_JobInstance(job);
}

SIM_JobInstance::SIM_JobInstance(SIM_JobBase* job) : job_(job) {
  // The job type's miles to work are drawn on the first take only, so a job taken again keeps its
  // earlier distance.
  if (job_) job_->EnsureCommuteDistance();
  BindAttributes();
}

void SIM_JobInstance::BindAttributes() {
  // Cleared first, so a failed bind leaves all three attributes null and each counts as 0.
  attributes_ = {};
  if (!job_) {
    ReportAssertion(false, "SIM_JobInstance", __LINE__);
    return;
  }
  // A job whose promotion attribute the player lacks (a mod job without its keys, a typo)
  // counts that part of the performance as 0; it is said once per name, not every day.
  static std::set<std::string> warned;
  for (int i = 0; i < 3; ++i) {
    const std::string& name = job_->GetPromoteAttribute(i);
    attributes_[i] = name.empty() ? nullptr : SIM_Vesk::Instance()->GetNamedValue(name, false);
    if (!attributes_[i] && warned.insert(job_->GetName() + "/" + name).second)
      LogWarning(("Job " + job_->GetName() + " promotes on a missing attribute '" + name + "'")
                     .c_str(),
                 "SIM_JobInstance", __LINE__);
  }
}

float SIM_JobInstance::GetSalary() const {
  if (!job_) {
    ReportAssertion(false, "SIM_JobInstance", __LINE__);
    return 0.0f;
  }
  // Five equal steps span the range, so level 5 pays exactly the maximum: a range of 20,000 to
  // 45,000 gives a step of 5,000, and level 3 pays 35,000.
  const float step = (job_->GetMaxSalary() - job_->GetMinSalary()) / 5.0f;
  return job_->GetMinSalary() + step * static_cast<float>(level_);
}

bool SIM_JobInstance::IsPromotionTooSoon() const {
  const int gap = ClampToInt(SIM_GlobalVariables::Instance().Get("GV_PROMOTION_MINGAP"));
  return daysSincePromotion_ < gap;
}

SIM_JobInstance::PromotionHold SIM_JobInstance::GetPromotionHold() const {
  // The checks run in order, so a top-level player is never told the gap or the history holds
  // them.
  if (IsTopLevel()) return PromotionHold::kTopLevel;
  // Every grade above the first was a promotion in this job; at the first grade the gap runs
  // from the day the job began, so it is the days in the job that are too few.
  if (IsPromotionTooSoon()) return level_ == 0 ? PromotionHold::kTooNew : PromotionHold::kTooSoon;
  // Fewer than ten valid days in the history.
  if (historyCount_ < kHistory) return PromotionHold::kTooNew;
  return PromotionHold::kNone;
}

void SIM_JobInstance::SetLevel(int level) { level_ = std::clamp(level, 0, kTopLevel); }

void SIM_JobInstance::SetHistory(const std::array<Performance, kHistory>& history) {
  history_ = history;
  // A restored job of no days yet keeps the starting average, without the warning.
  if (std::any_of(history_.begin(), history_.end(), [](const Performance& p) { return p.valid; }))
    ComputeAveragePerformance();
  else
    historyCount_ = 0;
}

float SIM_JobInstance::GetAttributeValue(int i) const {
  return attributes_[i] ? attributes_[i]->GetValue() : 0.0f;
}

float SIM_JobInstance::GetCommuteDistance() const {
  // An undrawn distance of -1 is shown as 0.
  return job_ ? std::max(0.0f, job_->GetCommuteDistance()) : 0.0f;
}

void SIM_JobInstance::SetCommuteDistance(float distance) {
  if (job_) job_->SetCommuteDistance(distance);
}

void SIM_JobInstance::ComputeAveragePerformance() {
  float sum = 0.0f;
  int count = 0;
  for (const Performance& p : history_) {
    if (!p.valid) continue;
    sum += p.value;
    ++count;
  }
  historyCount_ = count;
  // With no valid day the previous average stays, starting at 0.5.
  if (count == 0) {
    LogWarning("No valid job data", "SIM_JobInstance", __LINE__);
    return;
  }
  average_ = sum / static_cast<float>(count);
}

void SIM_JobInstance::DailyUpdate() {
  // Shifts every day one place towards the end, dropping the oldest, so slot 0 is always today.
  std::move_backward(history_.begin(), history_.end() - 1, history_.end());
  // Each attribute weighs a third; three attributes at 1.0 give 0.99, and the clamp keeps the day
  // within 0..1.
  const float today = 0.33f * (GetAttributeValue(0) + GetAttributeValue(1) + GetAttributeValue(2));
  history_[0] = {true, std::clamp(today, 0.0f, 1.0f)};
  ComputeAveragePerformance();
  // The counter grows only on days without a promotion, since Promote resets it to 0.
  if (!TryPromotion()) ++daysSincePromotion_;
  // The statistic is taken before a contract end could replace this job.
  RecordSalary();
  contractEnded_ = EndContract();
}

void SIM_JobInstance::RecordSalary() const {
  SIM_Statistics::Instance().SetMaxFloat(GetSalary(), kHighestSalaryStatistic);
}

bool SIM_JobInstance::TryPromotion() {
  if (historyCount_ < kHistory) return false;
  if (level_ >= kTopLevel) return false;
  if (IsPromotionTooSoon()) return false;
  // A job whose minimum and maximum salary are equal has nothing to climb to.
  if (!job_ || job_->GetMinSalary() == job_->GetMaxSalary()) return false;
  if (average_ < 0.25f) return false;
  // The daily chance is a twentieth of the average: an average of 0.6 gives 3 percent a day, and
  // averages below 0.25 never get a roll.
  if (!RandomChance(average_ / 20.0f)) return false;
  Promote();
  return true;
}

void SIM_JobInstance::Promote() {
  ++level_;
  SIM_SmallTalk::AddNews("SMALLTALK_PROMOTION", 4);
  daysSincePromotion_ = 0;
  // The reward grows with the grade just reached: the second promotion gives twice the global
  // gain.
  SIM_Tovel::Instance().Add(SIM_GlobalVariables::Instance().Get("GV_PROMOTION_TOVELGAIN") *
                            static_cast<float>(level_));
  SIM_Screens& screens = Screens();
  screens.AddWorkDayLine(7, 0);
  screens.ShowFMV("FMV_PROMOTED");
  screens.RefreshCareer();
  SIM_Vesk* player = SIM_Vesk::Instance();
  player->ModifyValue("happiness", 0.3f, 0.25f, "promotion");
  player->ModifyValue("confidence", 0.2f, 0.25f, "promotion");
  TraceEvent("promoted");
  screens.RefreshWindowTextures();
}

bool SIM_JobInstance::EndContract() {
  ++daysInJob_;
  // A duration of -1 means no contract; otherwise it ends on the day the count equals the
  // duration.
  return job_ && job_->GetDuration() != -1 && daysInJob_ == job_->GetDuration();
}

SIM_JobInstance::DayEnd SIM_JobInstance::DailyUpdatePlayer() {
  SIM_Vesk* player = SIM_Vesk::Instance();
  SIM_JobInstance* instance = player->GetJobInstance();
  if (!instance) return {};
  instance->DailyUpdate();
  // Taken from the instance before the switch, so the caller still sees the ended job's days and
  // salary.
  const DayEnd day{true, instance->GetDaysInJob(), instance->GetSalary(), instance->ContractEnded()};
  if (!day.contractEnded) return day;
  // The switch replaces the instance: nothing of it is touched after this point.
  SIM_JobBase* unemployed = SIM_JobBase::FindByName("unemployed", true);
  unemployed->SetWorksInTheDay(false);
  player->SetJob(unemployed);
  Screens().ShowMessage(Translate("CONTRACT_END_TEXT"), Translate("CONTRACT_END_TITLE"));
  return day;
}

// ---- Court cases ----

SIM_LegalJob::SIM_LegalJob(SIM_JobBase* job) : SIM_JobInstance(job) { NewCase(); }

void SIM_LegalJob::NewCase() {
  // The case value is 16 times the difficulty, so from 12 to 20.
  caseDifficulty_ = RandomFloat(0.75f, 1.25f);
  caseLength_ = kCaseLength;
  daysIntoCase_ = 0;
  caseValue_ = 16.0f * caseDifficulty_;
  constexpr int kCount = static_cast<int>(sizeof kDefendants / sizeof kDefendants[0]);
  caseTitle_ = std::string("People vs ") + kDefendants[RandomBelow(kCount)];
}

void SIM_LegalJob::DailyUpdate() {
  SIM_JobInstance::DailyUpdate();
  // The base update runs first; on the fifth day of a case the counter reaches the length and a
  // fresh case replaces it.
  if (++daysIntoCase_ >= caseLength_) NewCase();
}

void SIM_LegalJob::SetCase(float difficulty, const std::string& title, int length, int daysInto,
                           float value) {
  caseDifficulty_ = difficulty;
  caseTitle_ = title;
  caseLength_ = std::max(1, length);
  // A saved length below 1 becomes 1 and the day into it is kept below the length, so the next
  // update's increment can reach the length and never overshoots it: length 0 and day 3 become 1
  // and 0, and the next day starts a new case.
  daysIntoCase_ = std::clamp(daysInto, 0, caseLength_ - 1);
  caseValue_ = value;
}
