// One decaying change of an attribute: each day its amount is multiplied by its degrade
// factor until it is too small to matter.
#pragma once

#include <string>
#include <vector>

class SIM_Effect {
 public:
  // Links the effect into the owner's list (when given) and into the list of all effects.
  SIM_Effect(float amount, float degrade, const std::string& debugName,
             std::vector<SIM_Effect*>* owner);
  // Unlinks it from both lists.
  virtual ~SIM_Effect();
  SIM_Effect(const SIM_Effect&) = delete;
  SIM_Effect& operator=(const SIM_Effect&) = delete;

  // amount *= degrade, kept within -1..1.
  virtual void DailyUpdate();
  // Too small to matter: strictly between -0.001 and 0.001.
  bool IsSpent() const;

  float GetAmount() const { return amount_; }
  float GetDegrade() const { return degrade_; }
  const std::string& GetDebugName() const { return debugName_; }

  // The daily step of every effect, then every spent effect is deleted.
  static void DailyUpdateAll();
  static size_t CountAll();
  // Deletes every effect of the owner's list, taking them out of the list of all effects in
  // one pass (one at a time would cost the square of their number).
  static void DeleteList(std::vector<SIM_Effect*>& owner);
  // Counts every change to an effect that was there before: an amount's step or an effect
  // deleted. While it stays the same, an owner's list has only had effects appended, so a sum
  // over it can be carried on rather than made again (SIM_Attribute::Recalculate).
  static unsigned long long Generation();

 private:
  // Deletes the effects `doomed` picks, each list walked once, the others kept in order.
  template <class Pick>
  static void DeleteWhere(Pick doomed);

  float degrade_;
  float amount_;
  std::string debugName_;
  std::vector<SIM_Effect*>* owner_;
  bool inAll_ = true;  // still in the list of all effects
};
