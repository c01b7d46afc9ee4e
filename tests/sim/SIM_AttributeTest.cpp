// Attributes, their effects, parents and change markers.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/CallTrace.h"
#include "support/RecordingScreens.h"
#include "sim/SIM_Attribute.h"
#include "sim/SIM_Effect.h"
#include "sim/SIM_NamedValueList.h"
#include "support/TestSupport.h"

using testsupport::FatalCatcher;
using testsupport::FatalStop;

namespace {

std::vector<std::string> Row(const std::string& name, const std::string& parent = "",
                             const std::string& factor = "") {
  return {"#", name, "GUI_" + name, "0.5", "1", "1", "d1 ", "d2\r\n", "d3", "above", "0.8",
          parent, factor};
}

// Each daily update multiplies an effect's amount by its factor: 0.2 becomes 0.1, 0.05, then
// 0.025, so the same single effect is checked on each of the first three days.
TEST(EffectTest, DecaysByItsFactorAndIsRemovedWhenSpent) {
  SIM_Attribute a("happiness", "HAPPY", 0.0f);
  a.AddEffect(0.2f, 0.5f, "test");
  const float expected[] = {0.1f, 0.05f, 0.025f};
  for (float e : expected) {
    SIM_Effect::DailyUpdateAll();
    ASSERT_EQ(a.GetEffects().size(), 1u);
    EXPECT_FLOAT_EQ(a.GetEffects()[0]->GetAmount(), e);
  }
  // 0.2 * 0.5^n falls below 0.001 at n = 8 (0.00078).
  int day = 3;
  // The three days above are counted in day; each further update adds one until the effect is
  // gone.
  while (!a.GetEffects().empty()) {
    SIM_Effect::DailyUpdateAll();
    ++day;
  }
  EXPECT_EQ(day, 8);
}

// A factor of 0 takes the amount to zero on the first update, so that effect is dropped, while a
// factor of 1 leaves its amount unchanged for good.
TEST(EffectTest, DegradeZeroGoesNextDayDegradeOneStays) {
  SIM_Attribute a("stress", "STRESS", 0.0f);
  a.AddEffect(0.3f, 0.0f, "gone");
  a.AddEffect(-0.3f, 1.0f, "kept");
  SIM_Effect::DailyUpdateAll();
  ASSERT_EQ(a.GetEffects().size(), 1u);
  EXPECT_EQ(a.GetEffects()[0]->GetDebugName(), "kept");
  for (int i = 0; i < 100; ++i) SIM_Effect::DailyUpdateAll();
  EXPECT_FLOAT_EQ(a.GetEffects()[0]->GetAmount(), -0.3f);
  // The base of 0 plus the kept -0.3 is -0.3, which the value clamps to 0.
  a.Recalculate();
  EXPECT_FLOAT_EQ(a.GetValue(), 0.0f);  // clamped at 0
}

// A base of 0.9 plus 0.2 and 0.1 is 1.2; GetValue reads it without a Recalculate, already clamped
// to 1.0.
TEST(AttributeTest, BasePlusEffectsClampsToOne) {
  SIM_Attribute a("fitness", "FIT", 0.9f);
  a.AddEffect(0.2f, 0.5f, "x");
  a.AddEffect(0.1f, 0.5f, "y");
  EXPECT_FLOAT_EQ(a.GetValue(), 1.0f);
}

// The sum is carried on as effects are added: it must stay the full sum in list order.
TEST(AttributeTest, TheValueIsTheSumInListOrderAfterADaysStepAndANewBase) {
  SIM_Attribute a("stress", "STRESS", 0.1f);
  // Rebuilds the expected value from scratch: the base, then each effect's amount in list order,
  // clamped to 0..1.
  auto sum = [&a] {
    float v = a.GetBase();
    for (const SIM_Effect* e : a.GetEffects()) v += e->GetAmount();
    return std::clamp(v, 0.0f, 1.0f);
  };
  // Thirty amounts cycling through 0.003 to 0.021 in steps of 0.003, so rounding depends on the
  // order in which they are added.
  for (int i = 0; i < 30; ++i) a.AddEffect(0.003f * static_cast<float>(i % 7 + 1), 0.9f, "x");
  SIM_Effect::DailyUpdateAll();  // every amount moves, none is spent
  a.AddEffect(-0.03f, 0.5f, "y");
  // EXPECT_EQ compares floats exactly, so a running total kept in any other order would fail here.
  EXPECT_EQ(a.GetValue(), sum());
  a.SetBase(0.3f);
  // Recalculate rebuilds the value from the new base of 0.3 before it is compared.
  a.Recalculate();
  EXPECT_EQ(a.GetValue(), sum());
}

TEST(AttributeTest, WarnLimitIsStrict) {
  SIM_Attribute a("tiredness", "TIRED", 0.7f);
  // The value is set from the base of 0.7 before any limit is compared against it.
  a.Recalculate();
  a.SetWarnLimit(SIM_Attribute::kWarnAbove, 0.7f);
  // A value equal to the threshold is not past it, whichever way the limit points.
  EXPECT_FALSE(a.IsPastWarnLimit());
  a.SetBase(0.71f);
  a.Recalculate();
  EXPECT_TRUE(a.IsPastWarnLimit());
  a.SetWarnLimit(SIM_Attribute::kWarnBelow, 0.71f);
  EXPECT_FALSE(a.IsPastWarnLimit());
  a.SetBase(0.5f);
  a.Recalculate();
  EXPECT_TRUE(a.IsPastWarnLimit());
  a.SetWarnLimit(SIM_Attribute::kWarnNone, 0.9f);
  EXPECT_FALSE(a.IsPastWarnLimit());
}

TEST(AttributeTest, RowFieldsAreRead) {
  SIM_NamedValueList list;
  // Row gives the base 0.5, the descriptions "d1 " and "d2\r\n", whose whitespace is trimmed, the
  // criterion "above" with 0.8, and an empty parent, which leaves the factor at 1.0.
  SIM_Attribute* a = SIM_Attribute::FromRow(Row("iq"));
  list.Add(a);
  EXPECT_EQ(a->GetName(), "iq");
  EXPECT_EQ(a->GetGuiName(), "GUI_iq");
  EXPECT_FLOAT_EQ(a->GetBase(), 0.5f);
  EXPECT_TRUE(a->GetFlag1());
  EXPECT_TRUE(a->IsRisingGood());
  EXPECT_EQ(a->GetDescription(0), "d1");
  EXPECT_EQ(a->GetDescription(1), "d2");
  EXPECT_EQ(a->GetWarnCriterion(), SIM_Attribute::kWarnAbove);
  EXPECT_FLOAT_EQ(a->GetWarnThreshold(), 0.8f);
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_FLOAT_EQ(a->GetParentFactor(), 1.0f);
  EXPECT_EQ(SIM_Attribute::Find("iq"), a);
  // A short row leaves the rest at their defaults.
  SIM_Attribute* b = SIM_Attribute::FromRow({"#", "short", "S", "0.2", "0", "0", "", "", "", "-"});
  list.Add(b);
  // A "-" in the criterion field gives kWarnNone, and "0" in the rising field gives false.
  EXPECT_EQ(b->GetWarnCriterion(), SIM_Attribute::kWarnNone);
  EXPECT_FALSE(b->IsRisingGood());
}

TEST(AttributeTest, ParentListedAfterItsChildResolves) {
  SIM_NamedValueList list;
  // The child names its parent before the parent is in the list; resolving only after the whole
  // list is added makes that order harmless.
  list.Add(SIM_Attribute::FromRow(Row("iq_logic", "iq", "0.25")));
  list.Add(SIM_Attribute::FromRow(Row("iq")));
  // FatalCatcher turns a fatal error into a thrown FatalStop, so a failure fails the test instead
  // of ending the run.
  FatalCatcher catcher;
  SIM_Attribute::ResolveParents(list);
  auto* child = dynamic_cast<SIM_Attribute*>(list.Find("iq_logic"));
  EXPECT_EQ(child->GetParent(), list.Find("iq"));
  EXPECT_FLOAT_EQ(child->GetParentFactor(), 0.25f);
}

// Three fatal cases: a parent name not in the list, a two-attribute cycle, and an attribute that
// is its own parent.
TEST(AttributeTest, UnknownParentAndCyclesAreFatal) {
  FatalCatcher catcher;
  {
    SIM_NamedValueList list;
    list.Add(SIM_Attribute::FromRow(Row("orphan", "nobody", "1")));
    EXPECT_THROW(SIM_Attribute::ResolveParents(list), FatalStop);
  }
  {
    SIM_NamedValueList list;
    list.Add(SIM_Attribute::FromRow(Row("a", "b", "1")));
    list.Add(SIM_Attribute::FromRow(Row("b", "a", "1")));
    EXPECT_THROW(SIM_Attribute::ResolveParents(list), FatalStop);
  }
  {
    SIM_NamedValueList list;
    list.Add(SIM_Attribute::FromRow(Row("self", "self", "1")));
    EXPECT_THROW(SIM_Attribute::ResolveParents(list), FatalStop);
  }
}

TEST(AttributeTest, ChangeShowsOnEveryBarUpTheChainScaledByEachFactor) {
  testsupport::ScopedScreens screens(&testsupport::RecordingScreens::Instance());
  SIM_Attribute top("culture", "CULT", 0.1f);
  SIM_Attribute mid("culture_arts", "ARTS", 0.1f);
  SIM_Attribute leaf("painting", "PAINT", 0.1f);
  // Each link halves the change: 0.4 on the leaf shows as 0.2 on mid and 0.1 on top.
  leaf.SetParent(&mid, 0.5f);
  mid.SetParent(&top, 0.5f);
  // Clears the trace so that only the calls made by AddEffect are counted.
  ClearTracedCalls();
  leaf.AddEffect(0.4f, 0.9f, "evening class");
  std::vector<std::string> changes;
  // rfind at position 0 is a prefix match on the call name.
  for (const std::string& call : TracedCalls())
    if (call.rfind("ShowAttributeChange", 0) == 0) changes.push_back(call);
  // The screens decide which of them has a bar; the simulation tells every one.
  EXPECT_EQ(changes, (std::vector<std::string>{"ShowAttributeChange 0.400",
                                               "ShowAttributeChange 0.200",
                                               "ShowAttributeChange 0.100"}));
  // The leaf's base 0.1 plus 0.4 gives 0.5.
  EXPECT_FLOAT_EQ(leaf.GetValue(), 0.5f);
  EXPECT_FLOAT_EQ(top.GetValue(), 0.1f);  // only the leaf itself changes
}

TEST(AttributeTest, DeletingAnAttributeDeletesItsEffects) {
  // The effect count is global, so the checks are relative to what existed before.
  const size_t before = SIM_Effect::CountAll();
  auto* a = new SIM_Attribute("boredom", "BORED", 0.0f);
  a->AddEffect(0.5f, 0.9f, "x");
  a->AddEffect(0.5f, 0.9f, "y");
  EXPECT_EQ(SIM_Effect::CountAll(), before + 2);
  delete a;
  EXPECT_EQ(SIM_Effect::CountAll(), before);
  // Deleting the attribute also removes its name from the static lookup.
  EXPECT_EQ(SIM_Attribute::Find("boredom"), nullptr);
}

}  // namespace
