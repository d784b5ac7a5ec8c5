// The player's XP and level on the booted game: the requirements, the level-up events, the save of
// the level and the correction of a saved level the XP no longer reaches.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/currency/currency_service.h"
#include "frame/configs/config_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "tests/app/game_boot_fixture.h"
#include "ui/xp/player_level_view.h"
#include "ui/xp/player_progression_configuration.h"
#include "ui/xp/player_xp_service.h"
#include "ui/xp/update_persisted_player_level_command.h"

namespace hollin {
namespace {

// Works on the XP balance, the progression configuration and the player's level without opening
// the popup. The tests change the balance or the configuration and read the requirements, events
// and levels the service derives from them. A level-up is offered when the XP reaches the next
// requirement, but the level moves only through SetLevel or the correction command. Each test
// boots the game first, since the helpers reach into its services.
class PlayerXp : public testing::GameBootFixture {
 protected:
  PlayerXpService& Xp() { return PlayerXpService::Get(); }
  // Hands out the loaded configuration itself, not a copy, so an edit here changes the service's
  // next answer.
  PlayerProgressionConfiguration& Config() {
    return ConfigService::Get().Load<PlayerProgressionConfiguration>();
  }
  int Balance() { return CurrencyService::Get().GetBalance("Xp"); }
};

TEST_F(PlayerXp, RequirementsWithTheDefaultsAndWithOverrides) {
  ASSERT_TRUE(Boot());
  const std::vector<std::pair<int, int>> defaults = {{0, 0},   {1, 25},  {2, 77},    {3, 156},
                                                     {4, 263}, {5, 398}, {10, 1509}, {20, 5956}};
  for (const auto& [level, xp] : defaults) EXPECT_EQ(Xp().GetRequireXPForLevel(level), xp) << "L" << level;

  struct Case {
    const char* name;
    std::vector<RequiredXPPerLevelPair> overrides;
    int level;
    int expected;
  };
  const std::vector<Case> cases = {
      {"-1 is no override", {{3, -1}}, 3, 156},
      {"0 makes a level free", {{3, 0}}, 2, 25},
      {"shown level 1 replaces the step of L0", {{1, 10}}, 1, 35},
      {"the first pair of a level decides", {{2, 5}, {2, 100}}, 1, 5},
  };
  // A pair names a shown level, one above the stored one, and replaces the single step that leads
  // on from it or to it as the totals show: {3, 0} turns level 2's 25 + 52 into 25 + 0, and {1,
  // 10} turns level 1's 25 into 10 + 25.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Config().requiredXPOverrides = each.overrides;
    EXPECT_EQ(Xp().GetRequireXPForLevel(each.level), each.expected);
  }
  // The last case's pairs would otherwise still count in the sums below.
  Config().requiredXPOverrides.clear();
  // Sums never overflow: a huge base clamps every requirement to the int maximum.
  Config().base = 3e9f;
  EXPECT_EQ(Xp().GetRequireXPForLevel(3), 2147483647);
  Config().base = 25;
}

TEST_F(PlayerXp, AnInvalidOverrideFallsBackToTheLoadedValues) {
  ASSERT_TRUE(Boot());
  Config().base = -4;
  EXPECT_EQ(Xp().GetRequireXPForLevel(1), 25);
  EXPECT_FALSE(loggedErrors().empty());
  ClearLogs();
  Config().requiredXPOverrides = {{0, 10}};
  EXPECT_EQ(Xp().GetRequireXPForLevel(1), 25);
  // The fallback repairs the configuration itself, not just the returned number. It happens during
  // the requirement call above, so that call must come first.
  EXPECT_TRUE(Config().requiredXPOverrides.empty());
}

TEST_F(PlayerXp, ReachingTheRequirementAllowsALevelUp) {
  ASSERT_TRUE(Boot());
  std::vector<int> canLevelUp;
  std::vector<int> leveledUp;
  Xp().OnPlayerCanLevelUp.Add(
      platform::Delegate<void(int)>::FromLambda([&](int level) { canLevelUp.push_back(level); }));
  Xp().OnPlayerLeveledUp.Add(
      platform::Delegate<void(int)>::FromLambda([&](int level) { leveledUp.push_back(level); }));
  const int start = Balance();
  ASSERT_EQ(start, 0);
  Xp().Add(0, "test");
  EXPECT_EQ(Balance(), 0);
  // One short of level 1's 25, so the next single point is what triggers the event.
  Xp().Add(24, "test");
  EXPECT_FALSE(Xp().CanLevelUp());
  EXPECT_TRUE(canLevelUp.empty());
  Xp().Add(1, "test");
  EXPECT_TRUE(Xp().CanLevelUp());
  // The event carries the level the player still has, 0, and not the one to be reached.
  EXPECT_EQ(canLevelUp, (std::vector<int>{0}));
  EXPECT_EQ(Xp().ExperiencePointProgress(), std::make_tuple(25, 0, 25));

  Xp().SetLevel(1);
  EXPECT_EQ(leveledUp, (std::vector<int>{1}));
  Xp().SetLevel(0);
  EXPECT_EQ(leveledUp, (std::vector<int>{1})) << "a lower level is silent";
  // A negative value spends without asking.
  Xp().Add(-5, "test");
  // 25 - 5 = 20, which takes the balance back below level 1's requirement.
  EXPECT_EQ(Balance(), 20);
  // 400 covers level 5's 398 but not the next requirement.
  EXPECT_EQ(Xp().GetLevelReachable(400, 0), 5);
}

TEST_F(PlayerXp, TheCorrectionLowersASavedLevelAndNeverRaisesIt) {
  ASSERT_TRUE(Boot());
  Xp().Add(100, "test");  // reaches L2 (77), not L3 (156)
  // SetLevel takes a level the XP does not cover, which gives the state the command has to
  // correct.
  Xp().SetLevel(4);
  UpdatePersistedPlayerLevelCommand().Execute();
  EXPECT_EQ(Xp().Level(), 2);
  Xp().SetLevel(1);
  UpdatePersistedPlayerLevelCommand().Execute();
  // 100 XP would allow level 2, but raising the level here would skip the level-up the player has
  // yet to take.
  EXPECT_EQ(Xp().Level(), 1);
}

TEST_F(PlayerXp, TheLevelIsSavedAsPlayerLevelData) {
  ASSERT_TRUE(Boot());
  Xp().SetLevel(3);
  ASSERT_TRUE(GameDataService::Get().Serialize(false));
  // The key is written out because it is the name in saved games: renaming the record would fail
  // here.
  const auto* record = GameDataService::Get().Data().FindRecord("playerLevelData");
  ASSERT_NE(record, nullptr);
  // The paid levels beside it: a new game paid none beyond level 0.
  EXPECT_EQ(record->dump(), "{\"level\":3,\"highestRewardedLevel\":0}");
}

TEST_F(PlayerXp, TheBadgeFillsAndShowsTheLevelUpOnlyAfterItsFirstUpdate) {
  ASSERT_TRUE(Boot());
  platform::GameObject& object = platform::GameObject::Create("PlayerLevelView");
  auto& badge = object.AddComponent<PlayerLevelView>();
  platform::GameObject& completed = platform::GameObject::Create("Completed", &object.transform());
  badge.completedState = &completed;
  // Hidden beforehand, so that finding it active later proves the badge showed it.
  completed.SetActive(false);
  Xp().Add(30, "test");
  badge.UpdateExperienceProgress(30, 30, false);
  EXPECT_FALSE(badge.IsInitialUpdate());
  EXPECT_TRUE(completed.activeSelf());
  // 10 of 30 is no longer full, so the same badge must hide the state it has just shown.
  badge.UpdateExperienceProgress(10, 30, false);
  EXPECT_FALSE(completed.activeSelf());
}

}  // namespace
}  // namespace hollin
