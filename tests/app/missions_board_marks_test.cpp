// The board's mission marks in the booted game with the real content: intro_01 asks for one wood_2 and
// the board starts with two usable ones (a third sits in a bubble), so the mission state module gives
// each usable one the mission marker on the completable background. Merging them into a wood_3 leaves
// none to mark, and the next wood_2 merged up gets the marks again.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <typeinfo>
#include <vector>

#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/markers/scaling_markers.h"
#include "missions/markers/mission_state_module.h"
#include "tests/app/board_fixture.h"

namespace hollin {
namespace {

class MissionBoardMarks : public testing::BoardFixture {
 protected:
  // What the module alone gives the slot, as the board's refresh would call it.
  std::vector<ASlotViewComponent*> ModuleComponents(int index, ModuleItemInfo flags = {}) {
    MissionStateModule module(*Board().GetSlotViewComponentsFactory());
    MergeSlotView& view = ViewAt(index);
    std::array<ASlotViewComponent*, 10> results{};
    const std::vector<ASlotViewComponent*> none;
    const int count =
        module.GetComponents(SlotAt(index)->Item().get(), view.ComponentsCollection().Components(), none,
                             flags, Main(), view, results);
    return {results.begin(), results.begin() + count};
  }
  // What the slot shows after the board's refresh.
  bool Marked(int index) const {
    return ViewAt(index).ComponentsCollection().GetComponent<MissionConsumableComponent>() != nullptr;
  }
  bool CompletableBackground(int index) const {
    const auto* background = ViewAt(index).ComponentsCollection().GetComponent<BackgroundComponent>();
    return background != nullptr && background->MainTargetColor() == background->completableColor;
  }
  std::vector<int> MarkedSlots() const {
    std::vector<int> marked;
    for (int i = 0; i < static_cast<int>(Main().GetInventory().Slots().size()); ++i) {
      if (Marked(i)) marked.push_back(i);
    }
    return marked;
  }
};

TEST_F(MissionBoardMarks, TheModuleMarksTheWoodTheFirstMissionAsksFor) {
  BootToBoard();
  ASSERT_EQ(At(11), "wood_2");
  const std::vector<ASlotViewComponent*> marks = ModuleComponents(11);
  ASSERT_EQ(marks.size(), 2u);
  const auto* background = dynamic_cast<BackgroundComponent*>(marks[0]);
  ASSERT_NE(background, nullptr) << typeid(*marks[0]).name();
  EXPECT_EQ(background->MainTargetColor(), background->completableColor);
  EXPECT_NE(dynamic_cast<MissionConsumableComponent*>(marks[1]), nullptr) << typeid(*marks[1]).name();

  // The content's own bubble there ran out and burst at the first draw.
  PutInBubble(25, "wood_2", 60);
  EXPECT_TRUE(ModuleComponents(25, {false, false, false, true}).empty()) << "in its bubble";
  ASSERT_EQ(At(27), "wood_3");
  EXPECT_TRUE(ModuleComponents(27).empty()) << "no mission asks for it";
}

TEST_F(MissionBoardMarks, TheBoardShowsTheMarksUntilNoWoodIsLeftAndAgainForTheNext) {
  BootToBoard();
  EXPECT_EQ(MarkedSlots(), (std::vector<int>{11, 12}));
  EXPECT_TRUE(CompletableBackground(11));
  EXPECT_TRUE(CompletableBackground(12));
  EXPECT_FALSE(CompletableBackground(27)) << At(27);

  Drag(11, 12);
  Step(30);
  ASSERT_EQ(At(12), "wood_3");
  EXPECT_EQ(MarkedSlots(), std::vector<int>{});
  EXPECT_FALSE(CompletableBackground(12));

  // Two wood_1 merge into a wood_2, which the mission can use again.
  Put(20, "wood_1");
  Put(21, "wood_1");
  Drag(20, 21);
  Step(30);
  ASSERT_EQ(At(21), "wood_2");
  EXPECT_EQ(MarkedSlots(), std::vector<int>{21});
  EXPECT_TRUE(CompletableBackground(21));
}

}  // namespace
}  // namespace hollin
