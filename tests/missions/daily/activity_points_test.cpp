// Daily mission activity points: what a mission pays for its energy, how the points reach the running
// points activity, and the reward service granting them in the currency pass.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/reward_service.h"
#include "missions/daily/activity_points/daily_mission_activity_points_bonus_reward_modifier.h"
#include "missions/daily/activity_points/daily_mission_activity_points_bonus_reward_provider.h"
#include "missions/daily/activity_points/daily_mission_activity_points_reward.h"
#include "missions/daily/daily_mission_definition_config.h"
#include "missions/daily/daily_mission_definition_table_config.h"
#include "missions/daily/generated_mission_data.h"
#include "missions/rewards/currency_reward.h"
#include "tests/missions/daily/live_activities_double.h"
#include "tests/support/game_services_fixture.h"

namespace hollin::testing {
namespace {

// Follows activity points from a mission's energy to the amount an activity receives: a provider
// prices the mission, an applicator hands the reward's amount to a points activity, and
// RewardService does the same as part of a pass. The doubles record what they are given in
// collected, so tests compare whole lists of grants, including empty ones. Logged errors build up
// within a test, so tests with several stages call ClearLogs between them, or an earlier error
// would break the exact comparisons.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

class ActivityPointsTest : public GameServicesFixture {
 protected:
  // Takes the energy of the record and of the definition separately, so a case can show which of
  // the two was priced. The cast check pins the concrete reward type, and being an EXPECT it lets
  // the function go on to return a number.
  double PointsFor(float recordEnergy, int definitionEnergy, float perEnergy, int rounding) {
    DailyMissionDefinitionConfig definition;
    definition.totalEnergyCost = definitionEnergy;
    definition.dailyMissionActivityPointsPerEnergy = perEnergy;
    GeneratedMissionData record;
    record.objectivesEnergyCost = recordEnergy;
    DailyMissionActivityPointsBonusRewardProvider provider(rounding);
    std::shared_ptr<IReward> reward = provider.GetBonusReward(definition, record);
    EXPECT_NE(dynamic_cast<DailyMissionActivityPointsReward*>(reward.get()), nullptr);
    // A null reward becomes -1, which no case expects, so the comparison fails instead of
    // dereferencing null.
    return reward != nullptr ? reward->Amount() : -1;
  }
};

TEST_F(ActivityPointsTest, PointsAreWholeMultiplesOfTheRoundingForTheMissionsEnergy) {
  struct Case {
    float recordEnergy;
    int definitionEnergy;
    float perEnergy;
    int rounding;
    double points;
  };
  // Each result is energy * perEnergy / rounding, rounded to a whole count, then times rounding.
  // First row: 53.33 * 0.17 = 9.07, / 5 = 1.81, so 2 multiples and 10 points. A negative energy
  // still pays one multiple, 5. In the last row 3e9 does not fit an int: 2147483647 / 5 leaves
  // 429496729 whole multiples, which is 2147483645.
  const Case cases[] = {
      {53.33f, 64, 0.17f, 5, 10},  // 1.81 multiples
      {64, 32, 0.17f, 5, 10},      // 2.18
      {10, 64, 0.17f, 5, 5},       // 0.34: raised to one multiple
      {0, 64, 0.17f, 5, 10},       // no energy on the record: the definition's budget
      {-3, 10, 0.17f, 5, 5},
      {1000, 64, 0.17f, 5, 170},
      {5, 64, 1, 2, 4},              // 2.5 multiples: halves go to the even one
      {7, 64, 1, 2, 8},              // 3.5
      {3e9f, 64, 1, 5, 2147483645},  // capped at the largest whole multiple
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recordEnergy);
    EXPECT_EQ(PointsFor(c.recordEnergy, c.definitionEnergy, c.perEnergy, c.rounding), c.points);
  }
  // Falling back to the definition, raising to one multiple and capping are normal results, so
  // none of them may log.
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(ActivityPointsTest, ARoundingOfZeroOrLessGivesZeroPointsAndIsLoggedOncePerProvider) {
  DailyMissionDefinitionConfig definition;
  GeneratedMissionData record;
  record.objectivesEnergyCost = 64;
  for (int rounding : {0, -5}) {
    SCOPED_TRACE(rounding);
    // Drops the error of the previous rounding, so the count of one below belongs to this provider
    // alone.
    ClearLogs();
    DailyMissionActivityPointsBonusRewardProvider provider(rounding, "DailyMissionFestivalPoints");
    EXPECT_EQ(provider.GetBonusReward(definition, record)->Amount(), 0);
    // The second call must still answer with a zero reward, not null, yet add no second error; the
    // count below covers both calls.
    EXPECT_EQ(provider.GetBonusReward(definition, record)->Amount(), 0);
    ASSERT_EQ(loggedErrors().size(), 1u);
    EXPECT_TRUE(Contains(loggedErrors(),
                         "DailyMissionFestivalPoints: pointsRounding is " + std::to_string(rounding)));
  }
}

TEST_F(ActivityPointsTest, TheFirstPointsActivityGetsTheAmountRoundedHalfToEven) {
  LiveActivitiesDouble activities;
  OtherRulesDouble other;
  PointsRulesDouble first;
  PointsRulesDouble second;
  // The two entries ahead of "festival" must be passed over: one has no rules at all, the other
  // has rules of a different kind. "later" would also accept points, so its empty list shows that
  // the search stops at the first match.
  activities.Add("no_rules", nullptr);
  activities.Add("other", &other);
  activities.Add("festival", &first);
  activities.Add("later", &second);
  DailyMissionActivityPointsRewardApplicator applicator;
  DailyMissionActivityPointsReward reward(10);
  // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. An amount of 0 is still
  // delivered, as the fourth entry in collected shows.
  for (double amount : {10.0, 2.5, 3.5, 0.0}) {
    reward.SetAmount(amount);
    applicator.Apply(reward);
  }
  EXPECT_EQ(first.collected, (std::vector<int>{10, 2, 4, 0}));
  EXPECT_TRUE(second.collected.empty());
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(ActivityPointsTest, PointsWithoutAPointsActivityAndOtherRewardsAreLoggedAndGrantNothing) {
  DailyMissionActivityPointsRewardApplicator applicator;
  DailyMissionActivityPointsReward points(10);
  // Here no activities double exists yet; further down one exists but holds only other rules. Both
  // situations must end in the same error.
  applicator.Apply(points);
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{DailyMissionActivityPointsRewardApplicator::NO_ACTIVITY_ERROR});

  ClearLogs();
  LiveActivitiesDouble activities;
  OtherRulesDouble other;
  PointsRulesDouble rules;
  activities.Add("other", &other);
  applicator.Apply(points);
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{DailyMissionActivityPointsRewardApplicator::NO_ACTIVITY_ERROR});

  ClearLogs();
  // A points activity is present from here on, so the currency reward can only be turned down for
  // its type.
  activities.Add("festival", &rules);
  CurrencyReward coins;
  coins.currencyId = "SoftCurrency";
  coins.amount = 5;
  applicator.Apply(coins);
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{DailyMissionActivityPointsRewardApplicator::WRONG_TYPE_ERROR});
  EXPECT_TRUE(rules.collected.empty());
}

TEST_F(ActivityPointsTest, TheRewardServiceGrantsPointsFromItsStartInTheCurrencyPassOnly) {
  LiveActivitiesDouble activities;
  PointsRulesDouble rules;
  activities.Add("festival", &rules);
  // The test registers no applicator itself, so starting the service has to be enough for points
  // to be granted.
  RewardService& rewards = StartService<RewardService>();
  const std::vector<std::shared_ptr<IReward>> list{std::make_shared<DailyMissionActivityPointsReward>(15)};
  for (RewardContext context : {RewardContext::MergeItem, RewardContext::CityProgression,
                                RewardContext::DailyMission, RewardContext::Currency, RewardContext::None})
    rewards.ApplyRewards(list, context);
  // Five passes over the same list leave two grants of 15, so the other three contexts must skip
  // points rewards.
  EXPECT_EQ(rules.collected, (std::vector<int>{15, 15}));
}

TEST_F(ActivityPointsTest, TheRewardKnowsItselfAndTheModifierGivesWayToALaterOne) {
  const DailyMissionActivityPointsReward reward(25);
  EXPECT_EQ(reward.Amount(), 25);
  EXPECT_EQ(reward.Id(), "DailyMissionActivityPoints");
  EXPECT_EQ(reward.Label(), "DailyMissionActivityPoints");
  EXPECT_TRUE(reward.Sprite().empty()) << "no config service";

  DailyMissionActivityPointsBonusRewardModifier modifier;
  DailyMissionActivityPointsBonusRewardModifier later;
  EXPECT_EQ(modifier.Priority(), 1);
  // Combine returns its argument, so of two such modifiers the later one is used whole and nothing
  // is merged.
  EXPECT_EQ(modifier.Combine(&later), &later);
  EXPECT_EQ(modifier.pointsRounding, 5);

  // Without the config service the generator config is left as it is.
  DailyMissionDefinitionConfig definition;
  // The table and its one definition give ModifyConfig something it could change; with an empty
  // config the null checks below would prove nothing.
  DailyMissionDefinitionTableConfig table;
  table.missionDefinitionEntries.emplace();
  table.missionDefinitionEntries->emplace_back().config = &definition;
  DailyMissionGeneratorConfig config;
  config.defaultMissionDefinitionTableConfig = &table;
  static_cast<const IGameplayModifier&>(modifier).ModifyConfig(config);
  EXPECT_EQ(definition.CustomBonusRewardProvider(), nullptr);
  EXPECT_EQ(definition.DynamicCustomProperties(), nullptr);
}

}  // namespace
}  // namespace hollin::testing
