// The board's mission marks in the booted game with the real content: intro_01 asks for one wood_2 and
// the board starts with two usable ones (a third sits in a bubble), so the mission state module gives
// each usable one the mission marker on the completable background.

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

  ASSERT_EQ(At(25), "wood_2");
  EXPECT_TRUE(ModuleComponents(25, {false, false, false, true}).empty()) << "in its bubble";
  ASSERT_EQ(At(27), "wood_3");
  EXPECT_TRUE(ModuleComponents(27).empty()) << "no mission asks for it";
}

}  // namespace
}  // namespace hollin
