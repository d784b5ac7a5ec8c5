// Saved transformer progress that no longer fits its config is repaired at the next start, before the
// board shows it, without a signal.

#include <gtest/gtest.h>

#include <vector>

#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/transformers/validate_transformer_item_data_command.h"
#include "merge_engine/items/components/transformer_component.h"
#include "tests/app/board_fixture.h"

namespace hollin {
namespace {

constexpr int LOCKED_SLOT = 5;

class TransformerRepairAtLoad : public testing::BoardFixture {
 public:
  TransformerComponent& Progress() const {
    return *SlotAt(LOCKED_SLOT)->Item()->GetComponent<TransformerComponent>();
  }
  void OnUpdated(const MergeGridUpdatedSignal& /*signal*/) { ++updates; }
  int updates = 0;
};

TEST_F(TransformerRepairAtLoad, BrokenSavedProgressIsRepairedAtTheNextStart) {
  BootToBoard();
  ASSERT_EQ(SlotAt(LOCKED_SLOT)->Item()->TemplateId(), "lockedslot_0");
  const std::vector<TransformerRequirementData> items = Progress().remainingRequiredItems;
  const std::vector<TransformerRequirementData> currency = Progress().remainingRequiredCurrency;
  ASSERT_EQ(items.size(), 2u);
  // A doubled entry, one past the config's list, one asking too much, and a lost currency entry.
  Progress().remainingRequiredItems = {{0, 99}, {0, 1}, {5, 3}};
  Progress().remainingRequiredCurrency = {};

  Restart();
  EXPECT_EQ(Progress().remainingRequiredItems, (std::vector<TransformerRequirementData>{{0, 2}, {1, 1}}));
  EXPECT_EQ(Progress().remainingRequiredCurrency, currency);
}

TEST_F(TransformerRepairAtLoad, TheRepairFiresNoSignal) {
  BootToBoard();
  Progress().remainingRequiredItems = {{1, 99}};
  SignalBus& bus = SignalBusService::Get().SignalBus();
  bus.Subscribe(this, &TransformerRepairAtLoad::OnUpdated, InvokeTime::Immediate);
  ValidateTransformerItemDataCommand().Execute();
  Step(2);
  bus.Unsubscribe(this, &TransformerRepairAtLoad::OnUpdated, InvokeTime::Immediate);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(Progress().remainingRequiredItems.size(), 2u);
}

}  // namespace
}  // namespace hollin
