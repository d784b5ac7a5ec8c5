// The item info screen marks the undiscovered tiers the active missions ask for, in the booted game
// on the real content.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge_board/item_info/chain_info_item_view.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "missions/i_mission_required_items_hook.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/image.h"
#include "tests/app/board_fixture.h"
#include "ui/clickables/clickable_button.h"

namespace hollin {
namespace {

// The tests play the opening missions through the mission manager, refresh the service, and then
// compare what the required-items hook reports with what the wood chain's cells show. The missions
// are completed in content order, and the later one is looked up as active only after the refresh.
// The screen is reached through the board's own info button, which works on the selected slot. The
// constant is the index of that slot on the board, not a tier.
constexpr int WOOD_2 = 11;

class MissionRequiredItems : public testing::BoardFixture {
 protected:
  // The slot is selected before the click, since the button gets no argument that names an item.
  // The 20 frames let the screen come up before its cells are read.
  std::vector<ChainInfoItemView*> WoodChain() {
    Board().SetSelectedMergeSlotView(&ViewAt(WOOD_2));
    Board().View()->infoButton->InvokeClick();
    Step(20);
    ItemInfoView& view = *ItemInfoSceneController::Get()->View();
    return view.Cells(view.chainContainer);
  }
};

TEST_F(MissionRequiredItems, AnUndiscoveredTierAMissionNeedsShowsFadedWithTheMissionBadge) {
  BootToBoard();
  MissionManager& manager = *MissionService::Get().GetMissionManager();
  manager.CompleteMission(MissionService::Get().GetActiveMissionById("intro_01"));
  for (const char* id : {"intro_02", "intro_03"}) manager.CompleteMissionById(id);
  MissionService::Get().Refresh();
  // orchard_01 asks for a plank, which the board has never made.
  ASSERT_NE(MissionService::Get().GetActiveMissionById("orchard_01"), nullptr);
  EXPECT_EQ(Hook<IMissionRequiredItemsHook>::Get().GetRequiredItemTemplateIds(),
            std::vector<std::string>{"wood_4"});

  // The cell index equals the number in the template id: cell 4 shows wood_4 and cell 5 is the
  // tier after it. Both are indexed directly, so a chain shorter than 6 has to stop the test.
  const std::vector<ChainInfoItemView*> chain = WoodChain();
  ASSERT_GE(chain.size(), 6u);
  const ChainInfoItemView& plank = *chain[4];
  EXPECT_TRUE(plank.IsPictureShown());
  EXPECT_EQ(plank.itemIcon->sprite(), "wood_4");
  EXPECT_FLOAT_EQ(plank.Fade(), 0.4f);
  EXPECT_TRUE(plank.IsRequiredByMissionShown());
  const ChainInfoItemView& next = *chain[5];
  EXPECT_FALSE(next.IsPictureShown()) << "a tier nobody needs stays unknown";
  EXPECT_FALSE(next.IsRequiredByMissionShown());
}

TEST_F(MissionRequiredItems, EveryPhaseOfTheActiveMissionsCounts) {
  BootToBoard();
  MissionManager& manager = *MissionService::Get().GetMissionManager();
  manager.CompleteMission(MissionService::Get().GetActiveMissionById("intro_01"));
  for (const char* id : {"intro_02", "intro_03", "orchard_01"}) manager.CompleteMissionById(id);
  MissionService::Get().Refresh();
  std::shared_ptr<IMission> orchard = MissionService::Get().GetActiveMissionById("orchard_02");
  ASSERT_NE(orchard, nullptr);
  orchard->SetMissionPhase(MissionPhase::Time);
  // The comparison depends on order, and wood_2 is listed once although orchard_02 asks for two of
  // them.
  EXPECT_EQ(Hook<IMissionRequiredItemsHook>::Get().GetRequiredItemTemplateIds(),
            (std::vector<std::string>{"wood_3", "wood_2"}))
      << "the items phase still counts while the mission waits";
}

}  // namespace
}  // namespace hollin
