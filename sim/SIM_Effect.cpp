// Attribute effects.
#include "sim/SIM_Effect.h"

#include <algorithm>

namespace {

// Every live effect in the order they were made: DailyUpdateAll steps them in this order, and
// DeleteWhere takes the deleted ones out of it.
std::vector<SIM_Effect*>& AllEffects() {
  static std::vector<SIM_Effect*> effects;
  return effects;
}

// Keeps an amount within -1..1, so 1.5 becomes 1 and -3 becomes -1.
float ClampUnit(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }

// The counter behind Generation. It only ever rises, so an attribute that stored an older value
// knows its stored sum may be stale.
unsigned long long& Changes() {
  static unsigned long long changes = 0;
  return changes;
}

}  // namespace

SIM_Effect::SIM_Effect(float amount, float degrade, const std::string& debugName,
                       std::vector<SIM_Effect*>* owner)
    : degrade_(degrade), amount_(ClampUnit(amount)), debugName_(debugName), owner_(owner) {
  // Appending leaves the owner's earlier effects where they were, so a sum carried on over them
  // stays right; for that reason a new effect does not count as a change.
  if (owner_) owner_->push_back(this);
  AllEffects().push_back(this);
}

SIM_Effect::~SIM_Effect() {
  // A deletion counts as a change, so any sum that took this effect in is made again.
  ++Changes();
  if (owner_) owner_->erase(std::remove(owner_->begin(), owner_->end(), this), owner_->end());
  // An effect deleted by DeleteWhere has already left both lists (owner_ null, inAll_ false), so
  // both linear searches are skipped.
  if (!inAll_) return;
  auto& all = AllEffects();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void SIM_Effect::DailyUpdate() {
  ++Changes();
  // With amount 0.5 and degrade 0.8 it is 0.4 after one day and 0.32 after two; a degrade above 1
  // grows the amount until it stops at 1.
  amount_ = ClampUnit(amount_ * degrade_);
}

unsigned long long SIM_Effect::Generation() { return Changes(); }

template <class Pick>
void SIM_Effect::DeleteWhere(Pick doomed) {
  auto& all = AllEffects();
  // The kept effects come first, in their old order, and every doomed one after them, so one erase
  // removes them all.
  const auto firstDoomed = std::stable_partition(all.begin(), all.end(),
                                                 [&](const SIM_Effect* e) { return !doomed(*e); });
  // Copied before the erase, which would end the range.
  std::vector<SIM_Effect*> gone(firstDoomed, all.end());
  all.erase(firstDoomed, all.end());
  // Each owner's list once; what stays keeps its order, and with it the order of the sums.
  std::vector<std::vector<SIM_Effect*>*> owners;
  for (const SIM_Effect* e : gone)
    if (e->owner_) owners.push_back(e->owner_);
  // Sorted and made unique so each owner's list is walked once, however many of its effects go.
  std::sort(owners.begin(), owners.end());
  owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
  for (std::vector<SIM_Effect*>* owner : owners)
    owner->erase(std::remove_if(owner->begin(), owner->end(),
                                [&](const SIM_Effect* e) { return doomed(*e); }),
                 owner->end());
  // Both links are cleared first, so the destructor searches neither list again.
  for (SIM_Effect* e : gone) {
    e->owner_ = nullptr;
    e->inAll_ = false;
    delete e;
  }
}

void SIM_Effect::DeleteList(std::vector<SIM_Effect*>& owner) {
  // An empty list skips the partition over every effect in the game.
  if (owner.empty()) return;
  DeleteWhere([&owner](const SIM_Effect& e) { return e.owner_ == &owner; });
}

bool SIM_Effect::IsSpent() const { return amount_ > -0.001f && amount_ < 0.001f; }

void SIM_Effect::DailyUpdateAll() {
  // A copy: an effect's step must not be able to disturb the walk.
  const std::vector<SIM_Effect*> effects = AllEffects();
  for (SIM_Effect* effect : effects) effect->DailyUpdate();
  DeleteWhere([](const SIM_Effect& e) { return e.IsSpent(); });
}

size_t SIM_Effect::CountAll() { return AllEffects().size(); }
