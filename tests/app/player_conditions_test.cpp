// Conditions on the player, the economy and the missions, watching the booted game's real services:
// each row subscribes a condition, changes the game, and checks what its listener was told.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/can_level_up_matcher.h"
#include "conditions/currency_matcher.h"
#include "conditions/discord_reward_matcher.h"
#include "conditions/mission_matcher.h"
#include "conditions/mission_ui_matcher.h"
#include "conditions/missions_amount_matcher.h"
#include "conditions/piggy_bank_discounted_matcher.h"
#include "conditions/piggy_bank_open_matcher.h"
#include "conditions/player_energy_amount_matcher.h"
#include "conditions/player_experience_level_matcher.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/currency_updated_signal.h"
#include "economy/energy/energy_service.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "frame/signals/signal_bus_service.h"
#include "missions/cards/missions_view.h"
#include "missions/model/mission_manager.h"
#include "missions/service/mission_service.h"
#include "save/player_info/player_info_service.h"
#include "tests/app/condition_watch.h"
#include "tests/app/game_boot_fixture.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {
namespace {

using testing::FlipRecorder;
using Flips = std::vector<bool>;

// Subscribes reactive conditions to the booted game's services and records how their answers
// change. Each watch yields the answer at the start and a recorder for later flips, so a test
// first checks the starting answer, then changes a service or fires its event and compares the
// flips. Some changes go through the service and some events are raised by hand, which shows
// whether a condition trusts the event's value or looks at the service again. Conditions that need
// no subscription are asked directly with Matches.
class PlayerConditions : public testing::GameBootFixture {
 protected:
  void TearDown() override {
    // Subscriptions end while the booted services still exist, before the base fixture takes the
    // game down.
    conditions.UnwatchAll();
    GameBootFixture::TearDown();
  }

  // Writes the answer at the time of subscribing to first; the returned recorder starts empty and
  // gets later changes. A test reusing one variable for several watches must check it before the
  // next call.
  FlipRecorder& Watch(const std::shared_ptr<AReactiveMatcher>& matcher, bool& first) {
    return conditions.Watch(matcher, first);
  }

  static SignalBus& Bus() { return SignalBusService::Get().SignalBus(); }
  static MissionService& Missions() { return MissionService::Get(); }

  testing::ConditionWatch conditions;
};

// Builds a condition on SoftCurrency without subscribing it, so it can be passed to Watch or asked
// directly.
std::shared_ptr<CurrencyMatcher> Coins(int value,
                                       NumberComparisonType type = NumberComparisonType::BiggerOrEqual) {
  auto matcher = std::make_shared<CurrencyMatcher>();
  matcher->currencyID = "SoftCurrency";
  matcher->value = value;
  matcher->comparisonType = type;
  return matcher;
}

TEST_F(PlayerConditions, TheCurrencyConditionFollowsTheBookedBalanceOfItsOwnCurrency) {
  ASSERT_TRUE(Boot());
  CurrencyService& currencies = CurrencyService::Get();
  // Sets the balance one short of the threshold, before anything is watching, so the start is
  // false and no flip is recorded.
  currencies.Manager()->currencyData.SetCurrency("SoftCurrency", 499);

  bool first = true;
  auto matcher = Coins(500);
  FlipRecorder& flips = Watch(matcher, first);
  EXPECT_FALSE(first);
  EXPECT_EQ(matcher->ProgressValue(), 499);
  EXPECT_EQ(matcher->TargetValue(), 500);

  currencies.Add("HardCurrency", 5, "test");
  EXPECT_EQ(flips.flips, Flips{}) << "another currency's change";
  // 499 + 1 reaches 500, and at least 500 includes 500 itself, so this single coin flips the
  // condition.
  currencies.Add("SoftCurrency", 1, "test");
  EXPECT_EQ(flips.flips, Flips{true});
  EXPECT_TRUE(matcher->Matches());

  // A gain still flying to its counter: the booked balance is what counts, not the one on screen.
  bool shownFirst = true;
  auto shown = Coins(600);
  FlipRecorder& shownFlips = Watch(shown, shownFirst);
  EXPECT_FALSE(shownFirst);
  // Fired by hand: the manager still holds 500, the signal says 600 booked and 520 shown. Of the
  // three only the booked amount meets 600, so the flip proves which one is read.
  Bus().Fire(CurrencyUpdatedSignal("SoftCurrency", 600, 520, 100));
  EXPECT_EQ(shownFlips.flips, Flips{true});

  // Ignore never holds, and an id the manager does not hold reads as 0.
  EXPECT_FALSE(Coins(0, NumberComparisonType::Ignore)->Matches());
  auto unknown = std::make_shared<CurrencyMatcher>();
  unknown->currencyID = "NoSuchCurrency";
  // The value is left at its default, so matching with Equal shows the missing currency reading as
  // that same 0.
  unknown->comparisonType = NumberComparisonType::Equal;
  EXPECT_TRUE(unknown->Matches());
}

TEST_F(PlayerConditions, TheLevelConditionsFollowTheShownLevelAndItsPermanence) {
  ASSERT_TRUE(Boot());
  PlayerXpService& xp = PlayerXpService::Get();
  // Levels are stored from 0 and shown from 1, so level 4 is shown as 5. The required levels below
  // are shown levels.
  xp.SetLevel(4);

  struct Case {
    const char* name;
    int requiredLevel;
    NumberComparisonType type;
    bool matches;
    // True when the answer can no longer change, given that levels only go up. At shown level 5,
    // "at most 4" is false for good, while "exactly 5" is true but ends with the next level.
    bool persistent;
  };
  const Case cases[] = {
      {"at least the shown level", 5, NumberComparisonType::BiggerOrEqual, true, true},
      {"above the shown level, not yet", 6, NumberComparisonType::BiggerOrEqual, false, false},
      {"at most a level already passed", 4, NumberComparisonType::SmallerOrEqual, false, true},
      {"at most a level still ahead", 7, NumberComparisonType::Smaller, true, false},
      {"exactly a level passed", 3, NumberComparisonType::Equal, false, true},
      {"exactly the shown level", 5, NumberComparisonType::Equal, true, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    PlayerExperienceLevelMatcher matcher;
    matcher.requiredLevel = each.requiredLevel;
    matcher.comparisonType = each.type;
    EXPECT_EQ(matcher.Matches(), each.matches);
    EXPECT_EQ(matcher.IsPersistentState(), each.persistent);
    // Comparing the serialised text checks that a clone carries over both the level and the
    // comparison.
    EXPECT_EQ(matcher.Clone()->Serialize(), matcher.Serialize());
  }

  bool first = true;
  auto six = std::make_shared<PlayerExperienceLevelMatcher>();
  six->requiredLevel = 6;
  FlipRecorder& flips = Watch(six, first);
  EXPECT_FALSE(first);
  // Level 5 is shown as 6, which meets the requirement. It can not be lost again, so the state is
  // now permanent.
  xp.SetLevel(5);
  EXPECT_EQ(flips.flips, Flips{true});
  EXPECT_TRUE(six->IsPersistentState());

  // The can-level-up event is taken as true at once; the level-up looks again.
  auto canLevelUp = std::make_shared<CanLevelUpMatcher>();
  FlipRecorder& levelUpFlips = Watch(canLevelUp, first);
  EXPECT_FALSE(first);
  // Raised by hand without giving any experience, so the true answer can come from the event
  // alone.
  xp.OnPlayerCanLevelUp.Invoke(6);
  EXPECT_EQ(levelUpFlips.flips, Flips{true});
  // After the level-up the condition asks the service again; there is no experience for another
  // level, so it turns false.
  xp.SetLevel(6);
  EXPECT_EQ(levelUpFlips.flips, (Flips{true, false}));
}

TEST_F(PlayerConditions, EnergyPiggyBankAndCommunityRewardConditions) {
  ASSERT_TRUE(Boot());
  EnergyService& energy = EnergyService::Get();
  bool first = true;
  auto moreEnergy = std::make_shared<PlayerEnergyAmountMatcher>();
  // Relative to the balance after the boot, so the test does not depend on how much energy a new
  // player has.
  moreEnergy->requiredEnergy = energy.Balance() + 5;
  FlipRecorder& energyFlips = Watch(moreEnergy, first);
  EXPECT_FALSE(first);
  energy.Add(5);
  EXPECT_EQ(energyFlips.flips, Flips{true});
  // The gain lands exactly on the requirement, so the progress equals the target.
  EXPECT_EQ(moreEnergy->ProgressValue(), moreEnergy->TargetValue());

  // A fresh bank holds nothing, so it cannot open.
  PiggyBankService& bank = PiggyBankService::Get();
  ASSERT_FALSE(bank.CanOpen());
  // Both defaults have to be changed: the bank must be closed, and no reward may be asked of a
  // bank that holds none.
  auto closed = std::make_shared<PiggyBankOpenMatcher>();
  closed->canOpen = false;
  closed->minRewardRequired = 0;
  EXPECT_TRUE(closed->Matches());
  EXPECT_FALSE(PiggyBankOpenMatcher().Matches()) << "the defaults ask for an openable bank with a reward";
  PiggyBankDiscountedMatcher notDiscounted;
  // Compared with the bank's own answer rather than a fixed value: left at its defaults, the
  // condition asks for a bank that is not discounted.
  EXPECT_EQ(notDiscounted.Matches(), !bank.IsDiscounted());

  auto reward = std::make_shared<DiscordRewardMatcher>();
  reward->expectsReward = true;
  FlipRecorder& rewardFlips = Watch(reward, first);
  EXPECT_FALSE(first);
  // The condition listens to one key of the player data, so a change under another key must not
  // cause a flip.
  PlayerInfoService::Get().SetData("someotherkey", true);
  EXPECT_EQ(rewardFlips.flips, Flips{});
  PlayerInfoService::Get().SetData(DiscordRewardMatcher::DISCORD_REWARD_KEY, true);
  EXPECT_EQ(rewardFlips.flips, Flips{true});
}

TEST_F(PlayerConditions, MissionConditionsCountActiveMissionsByTheManagersAnswers) {
  ASSERT_TRUE(Boot());
  MissionManager& manager = *Missions().GetMissionManager();
  ASSERT_FALSE(manager.Missions().empty());
  // The manager's list holds the active missions, so its first entry serves as one known to be
  // active.
  const MissionService::MissionPtr active = manager.Missions().front();

  bool first = true;
  auto isActive = std::make_shared<MissionMatcher>();
  isActive->missionId = active->Id();
  isActive->missionMatcherType = MissionMatcherType::Active;
  Watch(isActive, first);
  EXPECT_TRUE(first);
  // Progress is a pair with the target as its second value, and the condition reports that target.
  EXPECT_EQ(isActive->TargetValue(), active->Progress().second);
  EXPECT_EQ(isActive->Clone()->Serialize(), isActive->Serialize());

  // An id the manager does not hold: false for every kind, and no progress.
  for (MissionMatcherType type :
       {MissionMatcherType::Completed, MissionMatcherType::LastMissionPhaseCompletable,
        MissionMatcherType::Active, MissionMatcherType::ActiveMissionPhaseCompletable}) {
    MissionMatcher unknown;
    unknown.missionId = "no_such_mission";
    unknown.missionMatcherType = type;
    EXPECT_FALSE(unknown.Matches()) << static_cast<int>(type);
    EXPECT_EQ(unknown.ProgressValue(), 0);
    EXPECT_EQ(unknown.TargetValue(), 0);
  }

  // Completed counts only the active missions that are also completed: one completed elsewhere in the
  // graph does not count.
  auto completed = std::make_shared<MissionsAmountMatcher>();
  completed->amount = 1;
  FlipRecorder& countFlips = Watch(completed, first);
  EXPECT_FALSE(first);
  // Completes a mission outside the active list. The update sent next makes the condition count
  // again, so the missing flip means the mission was not counted, not that nobody looked.
  manager.CompleteMissionById("market_01");
  Missions().HandleMissionUpdated(active);
  EXPECT_EQ(countFlips.flips, Flips{});
  // The kind is left at its default, which asks for completion. It is watched before the mission
  // completes, so the change arrives as a flip.
  auto single = std::make_shared<MissionMatcher>();
  single->missionId = active->Id();
  FlipRecorder& singleFlips = Watch(single, first);
  // Completed first and announced second: the conditions look at the manager when the update
  // arrives, so it must already hold the new state.
  manager.CompleteMissionById(active->Id());
  Missions().HandleMissionUpdated(active);
  EXPECT_EQ(countFlips.flips, Flips{true});
  EXPECT_EQ(singleFlips.flips, Flips{true});

  // The expected number is counted mission by mission from the manager's answers, so it holds for
  // whatever missions the content starts with.
  int activeCompletable = 0;
  for (const auto& mission : manager.Missions()) {
    activeCompletable += manager.IsMissionActivePhaseCompletable(mission->Id()) ? 1 : 0;
  }
  MissionsAmountMatcher phaseCompletable;
  phaseCompletable.matcherType = MissionMatcherType::ActiveMissionPhaseCompletable;
  EXPECT_EQ(phaseCompletable.Count(), activeCompletable);
}

TEST_F(PlayerConditions, TheMissionListConditionTakesTheListsOpenAndCloseEvents) {
  ASSERT_TRUE(Boot());
  GameUiSceneController* hud = GameUiSceneController::Get();
  ASSERT_NE(hud, nullptr);
  MissionsView* view = hud->View()->missionsView.get();
  ASSERT_NE(view, nullptr);

  bool first = true;
  auto open = std::make_shared<MissionUIMatcher>();
  open->shouldBeOpen = true;
  FlipRecorder& flips = Watch(open, first);
  EXPECT_FALSE(first);
  // Raised on the view by hand and checked before any frame runs, so the answer has to come from
  // the event and not from the state of the HUD.
  view->onOpen.Invoke();
  EXPECT_EQ(flips.flips, Flips{true});
  Step(5);
  // Asked again after five frames; this reads the HUD's state, which must agree with what the
  // event announced.
  EXPECT_TRUE(open->Matches()) << "the HUD took the open state";
  view->onClose.Invoke();
  EXPECT_EQ(flips.flips, (Flips{true, false}));
}

}  // namespace
}  // namespace hollin
