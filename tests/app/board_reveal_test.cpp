// Blocked items on the booted board with the real content: revealed when the board is prepared and in
// the move that takes away the last locked item around them, with one sound for all of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "tests/app/board_fixture.h"

namespace hollin {
namespace {

constexpr int FREE_WOOD_1 = 10;
constexpr int BLOCKED_FREE_WOOD = 41;
constexpr int LOCKED_WOOD_1 = 61;
// The bottom-right corner: locked, blocked, walled in by the locked items above and to its left.
constexpr int CORNER = 62;

class BoardReveal : public testing::BoardFixture {
 protected:
  bool Blocked(int slot) const { return SlotAt(slot)->Item()->HasComponent<BlockedComponent>(); }
  static int Reveals(const std::vector<std::string>& sounds) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), "tile_reveal"));
  }
};

TEST_F(BoardReveal, ABlockedItemThatIsNotLockedIsRevealedWhenTheBoardIsPrepared) {
  BootToBoard();
  EXPECT_FALSE(Blocked(BLOCKED_FREE_WOOD));
  EXPECT_TRUE(Blocked(CORNER)) << "a walled-in corner stays blocked";
}

TEST_F(BoardReveal, MergingAwayTheLastLockedNeighbourRevealsInTheSameMoveWithOneSound) {
  BootToBoard();
  Main().GetMergeEngine().SeedRandom(7);
  TakeSounds();

  Drag(FREE_WOOD_1, LOCKED_WOOD_1);
  EXPECT_EQ(At(LOCKED_WOOD_1), "wood_2");
  EXPECT_FALSE(SlotAt(LOCKED_WOOD_1)->Item()->HasComponent<LockedComponent>());
  EXPECT_FALSE(Blocked(CORNER));
  EXPECT_TRUE(SlotAt(CORNER)->Item()->HasComponent<LockedComponent>()) << "a revealed item stays locked";
  EXPECT_EQ(Reveals(TakeSounds()), 1);
}

TEST_F(BoardReveal, AMoveThatRevealsNothingPlaysNoRevealSound) {
  BootToBoard();
  TakeSounds();
  Drag(FREE_WOOD_1, 28);
  EXPECT_EQ(Reveals(TakeSounds()), 0);
  EXPECT_TRUE(Blocked(CORNER));
}

}  // namespace
}  // namespace hollin
