// The board played headless on the booted game with the real content, through the engine's input
// simulation, as a player would on a first start: a merge, the grill, the coin and XP items, a charge
// stack and the axe; then quitting and starting again on the same data folder gives the
// same board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "economy/energy/energy_service.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "messaging/tracking_meta_data.h"
#include "platform/engine/json.h"
#include "tests/app/board_fixture.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {
namespace {

class BoardRoad : public testing::BoardFixture {
 protected:
  int Count(const std::string& templateId) const {
    int count = 0;
    for (int i = 0; i < 63; ++i) count += At(i) == templateId ? 1 : 0;
    return count;
  }
  int Bubbles() const {
    int count = 0;
    for (int i = 0; i < 63; ++i)
      count += !SlotAt(i)->IsEmpty() && SlotAt(i)->Item()->HasComponent<BubbleComponent>();
    return count;
  }
  // The saved form of both boards and the main queue.
  std::string Boards() const {
    InventoryService& inventory = InventoryService::Get();
    std::shared_ptr<MergeGrid> stash = inventory.GetExtraInventoryMergeGrid();
    return platform::json::ToValue(inventory.GetMainMergeGrid()->PackInventory()).dump() +
           platform::json::ToValue(inventory.GetMainMergeGrid()->PackItemQueue()).dump() +
           platform::json::ToValue(stash->PackInventory()).dump();
  }
};

struct CumulativeCounter {
  std::vector<std::string> grids;
  void On(const MergeGridUpdatedCumulativeSignal& signal) { grids.push_back(signal.Grid->Name()); }
};

TEST_F(BoardRoad, AFirstSessionOnTheBoardAndTheSameBoardAfterARestart) {
  BootToBoard();
  // A merge may drop a bonus item or a bubble into the slot it frees; a fixed seed makes the road the
  // same on every run.
  Main().GetMergeEngine().SeedRandom(1);
  // axe_2 next to the merge would drop its coin into the slot the merge frees.
  StartAxeWait();
  ASSERT_EQ(Board().GetAllSlotViews().size(), 63u);

  // A wood dragged onto its twin: one folded board update in the frame of the drop.
  CumulativeCounter counter;
  SignalBus& bus = SignalBusService::Get().SignalBus();
  bus.Subscribe(&counter, &CumulativeCounter::On, InvokeTime::Immediate);
  const int merges = TrackingMetaData::Current()->MergesDone;
  const int bubbles = Bubbles();
  TakeSounds();
  HoldOver(7, 8);
  counter.grids.clear();
  input->TouchEnd(0, Centre(8));
  Step();
  EXPECT_EQ(counter.grids, (std::vector<std::string>{"main"}));
  // wood_1 is tier 1 of eight wood tiers: five steps above tile_merge_t01. A bubble the merge spawned
  // (the first content's chances are high) sounds after it.
  std::vector<std::string> mergeSounds{"tile_merge_t06"};
  if (Bubbles() > bubbles) mergeSounds.push_back("tile_bubble_spawn");
  EXPECT_EQ(TakeSounds(), mergeSounds);
  bus.Unsubscribe(&counter, &CumulativeCounter::On, InvokeTime::Immediate);
  Step(30);
  EXPECT_EQ(At(8), "wood_1");
  EXPECT_EQ(At(7), "-");
  EXPECT_EQ(Board().SelectedMergeSlotView(), &ViewAt(8));
  EXPECT_EQ(TrackingMetaData::Current()->MergesDone, merges + 1);

  // The grill: select, then activate; it costs no energy.
  const int woods = Count("wood_1");
  Tap(2);
  Tap(2);
  Step(60);
  EXPECT_EQ(Count("wood_1"), woods + 1);

  // The coin and the XP item: select, then use.
  CurrencyService& currencies = CurrencyService::Get();
  const int coins = currencies.GetBalance("SoftCurrency");
  Tap(21);
  Tap(21);
  EXPECT_EQ(At(21), "-");
  EXPECT_EQ(currencies.GetBalance("SoftCurrency"), coins + 1);
  const int xp = currencies.GetBalance("Xp");
  Tap(23);
  Tap(23);
  EXPECT_EQ(At(23), "-");
  EXPECT_EQ(currencies.GetBalance("Xp"), xp + 5);

  // Scissors on scissors stack their charges.
  const int charges = SlotAt(18)->Item()->GetComponent<ItemWithChargesComponent>()->ChargesLeft() +
                      SlotAt(19)->Item()->GetComponent<ItemWithChargesComponent>()->ChargesLeft();
  Drag(18, 19);
  EXPECT_EQ(At(18), "-");
  ASSERT_EQ(At(19), "scissors_0");
  EXPECT_EQ(SlotAt(19)->Item()->GetComponent<ItemWithChargesComponent>()->ChargesLeft(), charges);

  // The axe spends one energy per item.
  const int energy = EnergyService::Get().Balance();
  const int axeWoods = Count("wood_0");
  Tap(0);
  Tap(0);
  Step(60);
  EXPECT_EQ(Count("wood_0") + Count("axe_0") + Count("axe_1"), axeWoods + 2) << "one new item beside the axe";
  EXPECT_EQ(EnergyService::Get().Balance(), energy - 1);
  EXPECT_TRUE(toasts.shown.empty());

  // Quit and start again on the same data folder.
  const std::string played = Boards();
  const int coinsPlayed = currencies.GetBalance("SoftCurrency");
  const int xpPlayed = currencies.GetBalance("Xp");
  const int level = PlayerXpService::Get().Level();
  Restart();
  EXPECT_EQ(Boards(), played);
  EXPECT_EQ(At(8), "wood_1");
  EXPECT_EQ(CurrencyService::Get().GetBalance("SoftCurrency"), coinsPlayed);
  EXPECT_EQ(CurrencyService::Get().GetBalance("Xp"), xpPlayed);
  EXPECT_EQ(PlayerXpService::Get().Level(), level);
  // The run's counters start again at 0.
  EXPECT_EQ(TrackingMetaData::Current()->MergesDone, 0);
}

}  // namespace
}  // namespace hollin
