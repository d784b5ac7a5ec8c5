// Granting reward lists by context and taking the items a completed mission phase asks for, in the
// booted game on the real content.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "economy/currency/currency_service.h"
#include "economy/energy/energy_service.h"
#include "economy/rewards/reward_applicators.h"
#include "economy/rewards/reward_service.h"
#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_board/missions/remove_consumed_items_command.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "missions/configs/mission_chain.h"
#include "missions/configs/mission_config.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/energy_reward.h"
#include "missions/rewards/item_reward.h"
#include "platform/engine/configs_collection.h"
#include "tests/app/board_fixture.h"
#include "tests/app/tracked_events.h"
#include "tests/missions/missions_test_support.h"
#include "ui/level_popup/level_up_reward_configuration.h"

namespace hollin {
namespace {

// Pays reward lists through RewardService and its applicators, and takes mission items through
// RemoveConsumedItemsCommand, both against the booted game. RewardsTest builds rewards, applies
// them and compares balances and the main board's queue with values read before. ConsumedItemsTest
// places items on the board and in the stash, sets the state of a mission double and runs the
// command on it. Failures that are only logged are found with this helper, which wants a whole log
// line to be equal, not just a part of it.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A reward of a kind the town grants, with the applicator the town registers.
struct VehicleRewardDouble final : IReward {
  double Amount() const override { return 1; }
  // Ignores the new value, so the amount stays 1 whatever a caller sets.
  void SetAmount(double) override {}
  platform::SpriteReference Sprite() const override { return {}; }
  std::string Label() const override { return "vehicle"; }
  std::string Id() const override { return "vehicle"; }
};

// Records the id of each reward it is given instead of granting something. It holds the log by
// reference, so the log must live as long as rewards can still reach this applicator.
struct VehicleApplicatorDouble final : IRewardApplicator {
  explicit VehicleApplicatorDouble(std::vector<std::string>& log) : granted(log) {}
  void Apply(IReward& reward) override { granted.push_back(reward.Id()); }
  // The service looks applicators up by this exact type, so the double serves VehicleRewardDouble
  // and no other reward.
  std::type_index RewardType() const override { return typeid(VehicleRewardDouble); }
  // A grant limited to another context passes the vehicle by; one limited to None, which means no
  // limit, reaches it.
  RewardContext Context() const override { return RewardContext::CityProgression; }
  std::vector<std::string>& granted;
};

// An item reward whose amount keeps its fraction; handed to the applicator directly, as the service
// looks applicators up by the exact type.
struct FractionalItemReward final : ItemReward {
  double Amount() const override { return fraction; }
  double fraction = 0;
};

// A mission whose active objectives and phase state the test sets.
struct MissionDouble final : IMission {
  MissionPhase GetMissionPhase() const override { return MissionPhase::Resources; }
  void SetMissionPhase(MissionPhase) override {}
  MissionPhaseState GetMissionPhaseState() const override { return state; }
  // Unlike the phase, which is fixed at Resources, the state can be changed through the interface,
  // and tests also set the field directly.
  void SetMissionPhaseState(MissionPhaseState value) override { state = value; }
  const IMissionConfig& MissionConfig() const override { return config; }
  const std::string& Id() const override { return config.id; }
  bool ShowMissionWidget() const override { return true; }
  bool MainProgressionMission() const override { return true; }
  bool IsBookmarkedMission() const override { return false; }
  MissionProgress Progress() const override { return {0.0, 0.0}; }
  // Derived from the state, so the two can never disagree when a test switches between InProgress
  // and Completable.
  bool IsCompletable() const override { return state == MissionPhaseState::Completable; }
  void UpdateMissionProgress() override {}
  std::vector<IMissionObjective*> GetActiveObjectives() const override {
    // Built anew on each call with plain pointers; the objectives stay owned by the mission, which
    // must outlive the returned list.
    std::vector<IMissionObjective*> active;
    for (const auto& objective : objectives) active.push_back(objective.get());
    return active;
  }
  MissionPhase GetNextMissionPhase() const override { return MissionPhase::Completed; }

  // Each call adds a separate objective, even for an item already asked for: calls with 1 and 2 of
  // the same item leave two objectives that need 3 together. The returned reference survives later
  // calls, because growing the vector moves the shared pointers and not the objectives.
  ItemMissionObjective& Needs(ScriptableItemConfig* item, int amount) {
    auto& objective = *objectives.emplace_back(std::make_shared<ItemMissionObjective>());
    objective.AddItemsToRequirement(item, amount);
    return objective;
  }

  // The qualified name is needed because the member function MissionConfig() hides the type of the
  // same name inside this struct.
  hollin::MissionConfig config;
  MissionPhaseState state = MissionPhaseState::Completable;
  std::vector<std::shared_ptr<ItemMissionObjective>> objectives;
};

class RewardsTest : public testing::BoardFixture {
 protected:
  // Counts queue entries of one template on the main board; an amount of 3 shows up as three
  // entries.
  int Queued(const std::string& templateId) const {
    int count = 0;
    for (const MergeItemPtr& item : Main().GetItemQueue().Queue())
      if (item->TemplateId() == templateId) ++count;
    return count;
  }
  std::shared_ptr<ItemReward> Item(const std::string& templateId, int amount) {
    auto reward = std::make_shared<ItemReward>();
    reward->itemConfig = configs.Get(templateId);
    reward->amount = amount;
    return reward;
  }
  // Shares its name with the balance reader below: with an amount it builds a reward, without one
  // it reads the current balance. Energy follows the same pattern.
  static std::shared_ptr<CurrencyReward> Coins(int amount) {
    auto reward = std::make_shared<CurrencyReward>();
    reward->currencyId = "SoftCurrency";
    reward->amount = amount;
    reward->SetRewardSource("reg_missioncompletion");
    return reward;
  }
  int Coins() const { return CurrencyService::Get().GetBalance("SoftCurrency"); }
  static std::shared_ptr<EnergyReward> Energy(int amount) {
    auto reward = std::make_shared<EnergyReward>();
    reward->amount = amount;
    return reward;
  }
  static int Energy() { return EnergyService::Get().Balance(); }

  testing::ItemConfigs configs;
  std::vector<std::string> vehicles;
};

TEST_F(RewardsTest, AContextLimitGrantsOnlyItsRewardsAndNoneGrantsAllInListOrder) {
  BootToBoard();
  // Needed for the unlimited grant at the end of this test: a reward whose type has no applicator
  // makes ApplyRewards throw.
  RewardService::Get().Register(std::make_shared<VehicleApplicatorDouble>(vehicles));
  const std::vector<std::shared_ptr<IReward>> rewards{Item("wood_2", 3), Coins(50),
                                                      std::make_shared<VehicleRewardDouble>(), Energy(7)};
  const int coins = Coins();
  const int energy = Energy();
  const int queued = Queued("wood_2");

  RewardService::Get().ApplyRewards(rewards, RewardContext::Currency);
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(Energy(), energy + 7) << "energy is paid with the currencies";
  EXPECT_EQ(Queued("wood_2"), queued);
  EXPECT_TRUE(vehicles.empty());

  // A context that fits no applicator is no error; every reward in the list is passed over.
  RewardService::Get().ApplyRewards(rewards, RewardContext::DailyMission);
  EXPECT_EQ(Coins(), coins + 50) << "no applicator is of the daily mission context";
  EXPECT_EQ(Energy(), energy + 7);

  // The same list is paid once more, as applying rewards does not use them up. Coins are now 50 +
  // 50 above the start and energy 7 + 7, while the items and the vehicle come for the first time.
  RewardService::Get().ApplyRewards(rewards, RewardContext::None);
  EXPECT_EQ(Queued("wood_2"), queued + 3);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(Energy(), energy + 14);
  EXPECT_EQ(vehicles, std::vector<std::string>{"vehicle"});
}

TEST_F(RewardsTest, ItemAmountsRoundUpAndUnknownTemplatesAreRegisteredOnce) {
  BootToBoard();
  auto reward = std::make_shared<FractionalItemReward>();
  reward->itemConfig = configs.Get("wood_2");
  reward->fraction = 2.5;
  const int queued = Queued("wood_2");
  // Half an item cannot be queued, so 2.5 becomes 3 and not 2.
  ItemRewardApplicator().Apply(*reward);
  EXPECT_EQ(Queued("wood_2"), queued + 3);

  const std::size_t dynamicBefore = DynamicItemService::Get().GetAllItems().size();
  // One unknown template with an amount of 2 adds a single entry to the dynamic items, but two to
  // the queue.
  RewardService::Get().ApplyRewards({Item("reward_only_item", 2)});
  EXPECT_EQ(DynamicItemService::Get().GetAllItems().size(), dynamicBefore + 1);
  EXPECT_TRUE(DynamicItemService::Get().IsItemAvailable("reward_only_item"));
  EXPECT_EQ(Queued("reward_only_item"), 2);
}

TEST_F(RewardsTest, WrongTypesAndZeroAmountsGrantNothingAndAMissingApplicatorStopsTheList) {
  BootToBoard();
  // The applicators are called directly here, since the service picks by type and would never hand
  // them a vehicle. Each one logs its own error and returns without throwing.
  ItemRewardApplicator items;
  CurrencyRewardApplicator currencies;
  EnergyRewardApplicator energies;
  VehicleRewardDouble vehicle;
  const int energy = Energy();
  items.Apply(vehicle);
  currencies.Apply(vehicle);
  energies.Apply(vehicle);
  EXPECT_TRUE(Contains(loggedErrors(), "ItemRewardApplicator can only apply ItemReward"));
  EXPECT_TRUE(Contains(loggedErrors(), "CurrencyRewardApplicator can only apply CurrencyReward"));
  EXPECT_TRUE(Contains(loggedErrors(), "EnergyRewardApplicator can only apply EnergyReward"));
  RewardService::Get().ApplyRewards({Energy(0), Energy(-5)});
  EXPECT_EQ(Energy(), energy) << "a reward never takes energy away";

  const int coins = Coins();
  testing::TrackedEvents changes{{"currencybalancechange"}};
  // The hook is given the address of a local object, so it has to be taken off again before that
  // object goes out of scope.
  Hook<ITrackingHook>::Set(&changes);
  RewardService::Get().ApplyRewards({Coins(0)});
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(changes.events, std::vector<std::string>{}) << "nothing changed, nothing to tell";
  RewardService::Get().ApplyRewards({Coins(1)});
  Hook<ITrackingHook>::ResetIf(&changes);
  EXPECT_EQ(changes.events.size(), 1u) << "a real gain is told";
  // Returns the coin just gained, so that `coins` is again the right value to compare with at the
  // end of the test. It runs after the hook is taken off, so this change is not recorded.
  CurrencyService::Get().TryDeduct("SoftCurrency", 1, "test", CurrencyDeductOptions::IgnoreAll());

  try {
    // The vehicle stands first on purpose of order: the exception leaves the list before the 5
    // coins behind it are reached.
    RewardService::Get().ApplyRewards({std::make_shared<VehicleRewardDouble>(), Coins(5)});
    // Reached only when nothing was thrown.
    ADD_FAILURE() << "a reward without applicator is a caller error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("No reward applicator for"), std::string::npos);
  }
  EXPECT_EQ(Coins(), coins) << "the rest of the list is not granted";
}

TEST_F(RewardsTest, EveryRewardOfTheShippedMissionsAndLevelUpsHasAnApplicatorInTheRunningGame) {
  BootToBoard();
  int rewards = 0;
  const auto check = [&rewards](const std::vector<std::shared_ptr<IReward>>& list, const std::string& where) {
    for (const std::shared_ptr<IReward>& reward : list) {
      // A failed assertion returns from the lambda alone: a null reward ends the check of its own
      // list, and the other lists are still checked.
      ASSERT_NE(reward, nullptr) << where;
      // Applied to a reference to a polymorphic object, typeid gives the type the reward really
      // has, such as CurrencyReward, and not IReward. That is the type applicators are registered
      // under.
      const IReward& ref = *reward;
      EXPECT_TRUE(RewardService::Get().HasApplicatorFor(typeid(ref))) << where << " " << typeid(ref).name();
      ++rewards;
    }
  };
  for (const MissionChain* chain : platform::ConfigsCollection::Get().GetConfigs<MissionChain>()) {
    for (const MissionConfig& mission : chain->MissionConfigs()) check(mission.Rewards(), mission.Id());
  }
  for (const auto* levels : platform::ConfigsCollection::Get().GetConfigs<LevelUpRewardConfiguration>()) {
    check(levels->oddLevelRewards, "odd levels");
    check(levels->evenLevelRewards, "even levels");
    // The reward list of an override is optional; a level without one is checked as an empty list
    // and adds nothing to the count.
    for (const ItemBonusPair& pair : levels->overrideLevelRewards)
      check(pair.rewardItemConfigs.value_or(RewardList{}), "level " + std::to_string(pair.level));
  }
  // Without this the test would pass even if no configuration had been found, as the loops above
  // would then check nothing.
  EXPECT_GT(rewards, 0);
}

class ConsumedItemsTest : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    BootToBoard();
    // Starts from empty main inventories, so items that came with the boot cannot be taken in
    // place of those a test puts down.
    for (const InventorySlotPtr& slot : InventoryService::Get().MainInventoriesSlots()) slot->Clear();
  }
  MergeGrid& Stash() const { return *InventoryService::Get().GetExtraInventoryMergeGrid(); }
  void Consume() {
    // A new command is made for each run but shares the mission, so a test can change the state
    // between two runs. The two frames let the removal settle before slots are read.
    RemoveConsumedItemsCommand(mission).Execute();
    Step(2);
  }

  testing::ItemConfigs configs;
  std::shared_ptr<MissionDouble> mission = std::make_shared<MissionDouble>();
};

TEST_F(ConsumedItemsTest, TakesOneUsableItemPerUnitMainBoardFirst) {
  mission->Needs(configs.Get("wood_2"), 1);
  // Two objectives ask for the same item, 1 + 2 = 3 units, and an item taken for one of them
  // cannot serve the other.
  mission->Needs(configs.Get("wood_2"), 2);
  // The first four slots hold the right template but cannot be used: bubbled, locked, blocked and
  // time locked. Only slot 4 has a usable one, and slot 5 is of another template.
  Put(0, "wood_2")->AddComponent<BubbleComponent>();
  Put(1, "wood_2")->AddComponent<LockedComponent>();
  Put(2, "wood_2")->AddComponent<BlockedComponent>();
  Put(3, "wood_2")->AddComponent<TimeLockComponent>();
  Put(4, "wood_2");
  Put(5, "wood_1");
  // With the one on the board there are four usable items for three units, so the stash has to
  // give two and keep one.
  Stash().GetInventory().Slots()[0]->SetItem(MergeItemService::Get().Create("wood_2"));
  Stash().GetInventory().Slots()[1]->SetItem(MergeItemService::Get().Create("wood_2"));
  Stash().GetInventory().Slots()[2]->SetItem(MergeItemService::Get().Create("wood_2"));

  mission->state = MissionPhaseState::InProgress;
  Consume();
  EXPECT_EQ(At(4), "wood_2") << "a phase in progress loses nothing";

  mission->state = MissionPhaseState::Completable;
  Consume();
  // "-" marks an empty slot. The single usable item on the board went first, and the unusable ones
  // before it were skipped, not taken.
  EXPECT_EQ((std::vector<std::string>{At(0), At(1), At(2), At(3), At(4), At(5)}),
            (std::vector<std::string>{"wood_2", "wood_2", "wood_2", "wood_2", "-", "wood_1"}));
  EXPECT_TRUE(Stash().GetInventory().Slots()[0]->IsEmpty());
  EXPECT_TRUE(Stash().GetInventory().Slots()[1]->IsEmpty());
  EXPECT_FALSE(Stash().GetInventory().Slots()[2]->IsEmpty());
}

TEST_F(ConsumedItemsTest, FewerItemsThanNeededTakesWhatThereIsAndANullMissionIsLogged) {
  mission->Needs(configs.Get("wood_2"), 3);
  Put(7, "wood_2");
  Consume();
  // The command does not require the full amount: with 3 needed and 1 there, that one is still
  // taken.
  EXPECT_EQ(At(7), "-");

  RemoveConsumedItemsCommand(nullptr).Execute();
  EXPECT_TRUE(Contains(loggedErrors(), "RemoveConsumedItemsCommand called with mission set to null."));
}

}  // namespace
}  // namespace hollin
