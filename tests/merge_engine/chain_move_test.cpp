// The move chain: dragging the item of slot A onto slot B on a 3×2 board (slot 4 is the middle of the
// bottom row), with the unmerge booster first as on every main grid.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "chain_fixture.h"
#include "merge_engine/configs/properties/unmerge_booster_property.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/modules/move_module.h"
#include "merge_engine/modules/unmerge_booster_module.h"

namespace hollin {
namespace {

using State = MoveResult::MoveState;
using Status = UnmergeBoosterResult::UnmergeBoosterStatus;

// Drags one slot onto another from a table and compares the whole board afterwards. The test body
// registers the unmerge booster module and then the move module, runs the row's setup, and passes
// the two slots, not their items, to the chain. An unmerge is told apart from an ordinary move by
// the result's concrete type, and its outcome is read from the booster status while the move state
// stays None. A separate test checks the charge count and that the two halves are distinct items.
struct MoveCase {
  const char* name;
  std::function<void(testing::ChainGrid&)> setup;
  int from, to;
  State state;
  // Empty means the result must not be an UnmergeBoosterResult, so the drag was handled as a plain
  // move or refusal.
  std::optional<Status> status;
  const char* after;  // the board after Apply
};

// A booster in slot 0 that excludes the stone family.
void Booster(testing::ChainGrid& g, int charges) {
  // The exclusion matters only to rows that target stone; the wood rows use the same booster
  // unhindered.
  g.Add("unmerger", "unmerger", 0)->AddCustomProperty<UnmergeBoosterProperty>().excludedFamilies = {"stone"};
  g.Put(0, "unmerger")->AddComponent<ItemWithChargesComponent>().chargesLeft = charges;
}

const MoveCase CASES[] = {
    {"MovesIntoAnEmptySlot",
     [](testing::ChainGrid& g) { g.Put(0, "wood_0"); },
     0,
     2,
     State::Moved,
     {},
     "||wood_0|||"},
    {"SwapsTwoItems",
     [](testing::ChainGrid& g) {
       g.Put(0, "wood_0");
       g.Put(2, "stone_0");
     },
     0,
     2,
     State::Moved,
     {},
     "stone_0||wood_0|||"},
    {"NeverIntoAnInactiveSlot",
     [](testing::ChainGrid& g) {
       // Slot 2 is empty, so its inactive flag is the only thing in the way.
       g.Put(0, "wood_0");
       g.Slot(2)->isActive = false;
     },
     0,
     2,
     State::Invalid,
     {},
     "wood_0|||||"},
    {"LockedItemsStay",
     [](testing::ChainGrid& g) { g.Put(0, "wood_0")->AddComponent<LockedComponent>(); },
     0,
     2,
     State::Invalid,
     {},
     "wood_0|||||"},
    {"UnmergeRefusesTierZero",
     [](testing::ChainGrid& g) {
       // Tier 0 has no lower tier to split into. The refused booster keeps its place and is not
       // swapped with the target.
       Booster(g, 1);
       g.Put(4, "wood_0");
     },
     0, 4, State::None, Status::CannotUnmerge, "unmerger||||wood_0|"},
    {"UnmergeRefusesAnExcludedFamily",
     [](testing::ChainGrid& g) {
       // Tier 1 could be split, which leaves the family as the reason for the refusal.
       Booster(g, 1);
       g.Put(4, "stone_1");
     },
     0, 4, State::None, Status::CannotUnmerge, "unmerger||||stone_1|"},
    {"UnmergeNeedsAFreeSlot",
     [](testing::ChainGrid& g) {
       // Fill has to come last: it takes only empty slots, so the booster and the target survive
       // and slots 1, 2, 3 and 5 get stone_2.
       Booster(g, 1);
       g.Put(4, "wood_1");
       g.Fill("stone_2");
     },
     0, 4, State::None, Status::NoFreeSlots, "unmerger|stone_2|stone_2|stone_2|wood_1|stone_2"},
    {"UnmergeNeverUsesAnInactiveEmptySlot",
     [](testing::ChainGrid& g) {
       Booster(g, 1);
       g.Put(4, "wood_1");
       // Slot 5 ends up as the only empty slot, and being inactive it does not count as free.
       g.Slot(5)->isActive = false;
       for (int i : {1, 2, 3}) g.Put(i, "stone_2");
     },
     0, 4, State::None, Status::NoFreeSlots, "unmerger|stone_2|stone_2|stone_2|wood_1|"},
    {"UnmergeSplitsIntoTheNearestSlotAndKeepsACharge",
     [](testing::ChainGrid& g) {
       // Slot 1 above the target is taken, so the second wood_1 goes to slot 3 beside it. One of
       // two charges remains, so the booster stays in slot 0.
       Booster(g, 2);
       g.Put(4, "wood_2");
       g.Put(1, "stone_0");
     },
     0, 4, State::None, Status::Unmerged, "unmerger|stone_0||wood_1|wood_1|"},
    {"UnmergeUsesUpTheLastCharge",
     [](testing::ChainGrid& g) {
       // Spending the only charge removes the booster. Slots 1, 3 and 5 all touch slot 4, and the
       // lowest of them gets the second half.
       Booster(g, 1);
       g.Put(4, "wood_2");
     },
     0, 4, State::None, Status::Unmerged, "|wood_1|||wood_1|"},
    {"BoosterOnAnEmptySlotJustMoves",
     [](testing::ChainGrid& g) { Booster(g, 1); },
     0,
     5,
     State::Moved,
     {},
     "|||||unmerger"},
};

class MoveChain : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveChain, ResolvesTheDragAndAppliesIt) {
  const MoveCase& c = GetParam();
  testing::ChainGrid grid;
  // The booster module has to see the drag first, because MoveModule also accepts an occupied
  // target, as the swap row shows.
  grid.engine.MoveProcessorCollection().AddModule<UnmergeBoosterModule>(grid.engine);
  grid.engine.MoveProcessorCollection().AddModule<MoveModule>();
  c.setup(grid);

  auto result = grid.engine.MoveProcessorCollection().Process(grid.Slot(c.from), grid.Slot(c.to));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->State(), c.state);
  auto* unmerge = dynamic_cast<UnmergeBoosterResult*>(result.get());
  ASSERT_EQ(unmerge != nullptr, c.status.has_value());
  if (unmerge != nullptr) {
    EXPECT_EQ(unmerge->BoosterStatus(), *c.status);
    // Slots are compared by pointer, so the result must refer to the grid's own slots.
    EXPECT_EQ(unmerge->BoosterSlot(), grid.Slot(c.from));
    EXPECT_EQ(unmerge->SlotB(), grid.Slot(c.to));
  }
  result->Apply();
  EXPECT_EQ(grid.Board(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveChain, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveChainUnmerge, TheKeptBoosterLosesOneCharge) {
  testing::ChainGrid grid;
  grid.engine.MoveProcessorCollection().AddModule<UnmergeBoosterModule>(grid.engine);
  Booster(grid, 2);
  grid.Put(4, "wood_1");
  auto result = grid.engine.MoveProcessorCollection().Process(grid.Slot(0), grid.Slot(4));
  result->Apply();
  EXPECT_EQ(grid.At(0)->GetComponent<ItemWithChargesComponent>()->chargesLeft, 1);
  // Both halves have the same template id, so only comparing pointers can show that they are
  // separate objects.
  EXPECT_NE(grid.At(1), grid.At(4)) << "two items, not one shared";
}

}  // namespace
}  // namespace hollin
