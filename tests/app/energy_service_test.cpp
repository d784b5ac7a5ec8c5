// The energy service in the booted game, on the real content: one energy manager for the service and
// every board, a tap on the axe spends one energy, the energy and its regeneration clock survive a
// restart, and the counter's visual balance follows gains and spends.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "economy/energy/energy_service.h"
#include "economy/energy/energy_updated_signal.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/items/merge_item.h"
#include "merge_engine/results/trigger_result.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin {
namespace {

// Checks that the energy service, the boards and the on-screen counter agree on one energy
// balance, through spends, gains and reloads of the game. The stored balance changes at once,
// while the visual balance may take some frames to follow; each change sends a signal with the
// difference and the visual balance of that moment. The fixture records these signals, and the
// tests settle the counter between steps so that the next signal belongs to the next action.
class EnergyServiceTest : public testing::GameBootFixture {
 protected:
  void SetUp() override {
    GameBootFixture::SetUp();
    ASSERT_TRUE(Boot());
    SignalBusService::Get().SignalBus().Subscribe(record_, InvokeTime::Immediate);
    // Subscribing delivers the current state right away, as the second test shows with `late`;
    // that first signal is dropped here.
    signals_.clear();
  }
  void TearDown() override {
    // The handler captures this fixture, so it leaves the bus before the teardown goes on. The
    // check covers a bus that does not exist.
    if (SignalBusService::Exists())
      SignalBusService::Get().SignalBus().Unsubscribe(record_, InvokeTime::Immediate);
    GameBootFixture::TearDown();
  }

  EnergyService& Energy() { return EnergyService::Get(); }
  // Until nothing counts any more.
  void Settle() {
    // Gives up after its limit without failing; a counter that never arrives shows in the checks
    // that follow.
    RunUntil([&] { return Energy().VisualBalance() == Energy().Balance(); }, 120);
    signals_.clear();
  }
  MergeItemPtr FindOnMain(const std::string& templateId) {
    for (const auto& slot : InventoryService::Get().GetMainMergeGrid()->GetInventory().Slots()) {
      if (!slot->IsEmpty() && slot->Item()->TemplateId() == templateId) return slot->Item();
    }
    return nullptr;
  }

  std::vector<EnergyUpdatedSignal> signals_;
  // Declared after signals_, which its lambda fills, so it is destroyed before the vector.
  SignalBus::Handler<EnergyUpdatedSignal> record_ = SignalBus::Handler<EnergyUpdatedSignal>::FromLambda(
      [this](const EnergyUpdatedSignal& signal) { signals_.push_back(signal); });
};

TEST_F(EnergyServiceTest,
       EveryBoardSharesTheServicesManagerAndATapOnTheAxeSpendsOneEnergyThatSurvivesARestart) {
  EnergyManager* manager = Energy().Manager();
  ASSERT_NE(manager, nullptr);
  // Compares addresses: equal balances would not show that a spend on one board is seen by the
  // others.
  for (const auto& grid : InventoryService::Get().GetAllMergeGrids())
    EXPECT_EQ(&grid->GetMergeEngine().GetEnergyManager(), manager) << grid->Name();
  EXPECT_EQ(Energy().Balance(), 100) << "a new player starts at the cap";

  MergeItemPtr axe = FindOnMain("axe_0");
  ASSERT_TRUE(axe) << "the starting board holds the axe";
  auto result = InventoryService::Get().GetMainMergeGrid()->TriggerProcessorCollection().Process(axe);
  ASSERT_TRUE(result);
  result->Apply();
  EXPECT_EQ(Energy().Balance(), 99);
  ASSERT_FALSE(signals_.empty());
  EXPECT_EQ(signals_.back().Diff, -1);
  EXPECT_EQ(signals_.back().VisualBalance, 99) << "one counts at once";
  // A copy, so it can be compared with the data of the manager that exists after the reload.
  const EnergyData before = manager->GetData();
  EXPECT_NE(before.coolDownTimestamp, 0) << "leaving the cap starts the regeneration clock";

  ASSERT_TRUE(GameDataService::Get().Serialize(false));
  BootSceneController::Reload();
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Energy().Balance(), 99);
  // Covers the cooldown timestamp as well: a restart must not start the regeneration clock over.
  EXPECT_EQ(Energy().Manager()->GetData(), before);
  EXPECT_EQ(&InventoryService::Get().GetMainMergeGrid()->GetMergeEngine().GetEnergyManager(),
            Energy().Manager());
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(EnergyServiceTest, GainsAndSpendsReachTheCounterAsTheirVisualBalanceMoves) {
  Energy().Consume(60);
  Settle();
  ASSERT_EQ(Energy().Balance(), 40);

  // A gain above the cap: stored at once, the counter counts up from the old value.
  Energy().Add(100);
  EXPECT_EQ(Energy().Balance(), 140);
  ASSERT_FALSE(signals_.empty());
  EXPECT_EQ(signals_.front().Diff, 100);
  // The signal carries the counter's value from before the climb: 40, although 140 is already
  // stored.
  EXPECT_EQ(signals_.front().VisualBalance, 40);
  Step(1);
  EXPECT_GT(Energy().VisualBalance(), 40);
  Settle();
  EXPECT_EQ(Energy().VisualBalance(), 140);

  // A negative gain is a spend counted down from the old value.
  Energy().Add(-5);
  EXPECT_EQ(Energy().Balance(), 135);
  EXPECT_EQ(signals_.back().Diff, -5);
  EXPECT_EQ(signals_.back().VisualBalance, 140);
  Settle();

  Energy().Consume(1);
  EXPECT_EQ(Energy().VisualBalance(), 134) << "one changes the counter at once";
  Energy().Consume(-4);
  EXPECT_EQ(Energy().Balance(), 134) << "negative spends are ignored";

  // Leaves 134 - 132 = 2, so the next spend asks for more than there is.
  Energy().Consume(132);
  Settle();
  Energy().Consume(3);
  EXPECT_EQ(Energy().Balance(), 0);
  // The signal reports the 2 that were really taken, not the 3 asked for.
  EXPECT_EQ(signals_.back().Diff, -2);
  EXPECT_LE(Energy().VisualBalance(), 2) << "the counter never shows more than there was";
  Settle();

  std::vector<EnergyUpdatedSignal> late;
  auto handler = SignalBus::Handler<EnergyUpdatedSignal>::FromLambda(
      [&](const EnergyUpdatedSignal& signal) { late.push_back(signal); });
  SignalBusService::Get().SignalBus().Subscribe(handler, InvokeTime::Immediate);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].VisualBalance, 0);
  // A new subscriber gets the present state with no difference, not a repeat of the last spend.
  EXPECT_EQ(late[0].Diff, 0);
  EXPECT_EQ(late[0].Manager, Energy().Manager());
  // The handler and the vector it fills are locals, so it must be off the bus before they go out
  // of scope.
  SignalBusService::Get().SignalBus().Unsubscribe(handler, InvokeTime::Immediate);
}

TEST_F(EnergyServiceTest, AnEnergyRecordThatDoesNotReadIsKeptAsideAndThePlayerStartsAtTheCap) {
  // Leaves 70, so the 100 found after the reload cannot be the old balance.
  Energy().Consume(30);
  GameDataService& save = GameDataService::Get();
  // Without this, the service would pack its valid energy into the save and replace the broken
  // record set next.
  save.UnregisterBeforeSerialize(EnergyService::SAVE_PACKER_NAME);
  // Valid JSON with text where a number belongs, so the rest of the save still loads and just the
  // energy record fails.
  save.Data().SetRecord("energyData", platform::json::Value::parse(R"({"currentEnergy":"full"})"));
  ASSERT_TRUE(save.Serialize(false));
  ClearLogs();
  BootSceneController::Reload();
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(Energy().Balance(), 100);
  EXPECT_FALSE(loggedErrors().empty());
  EXPECT_NE(GameDataService::Get().Data().FindRecord("energyData_unreadable"), nullptr);
}

}  // namespace
}  // namespace hollin
