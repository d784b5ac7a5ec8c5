// The item info screen of axe_2 opened through the board's item-info button with simulated taps, drawn
// offscreen: what a player sees when asking what the axe makes.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "merge_board/item_info/chain_info_item_view.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/render/frame_draw_list.h"
#include "tests/app/board_fixture.h"
#include "tests/app/offscreen_capture.h"
#include "ui/clickables/clickable_button.h"
#include "ui/popups/popup_button.h"
#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/canvas_draws.h"
#endif

namespace hollin {
namespace {

// Boots the board, selects the slot that holds axe_2 with one tap and opens its info with a second
// tap on the button's position. The open screen is then read cell by cell: chain pictures, output
// chances and the claim button's state. In a desktop build the same screen is also collected into
// a draw list and captured offscreen.
constexpr int AXE_2 = 1;

class ItemInfoLook : public testing::BoardFixture {};

TEST_F(ItemInfoLook, TheAxesInfoShowsItsTiersItsChancesAndAnEnabledClaim) {
  BootToBoard();
  Tap(AXE_2);
  // The position is read from the live button, so the tap follows the layout instead of fixed
  // coordinates.
  const platform::Vector3 info = Board().View()->infoButton->transform().position();
  Tap(platform::Vector2{info.x, info.y});
  Step(60);  // the fill, the fade and the first toasts

  ItemInfoSceneController* screen = ItemInfoSceneController::Get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsOpen());
  ItemInfoView& view = *screen->View();
  std::vector<std::string> chain;
  for (const ChainInfoItemView* cell : view.Cells(view.chainContainer))
    chain.push_back(cell->itemIcon->sprite());
  EXPECT_EQ(chain, (std::vector<std::string>{"axe_0", "axe_1", "axe_2"}));
  std::vector<std::string> chances;
  for (const ChainInfoItemView* cell : view.Cells(view.outputContainer))
    chances.push_back(cell->ChancesText());
  EXPECT_EQ(chances, (std::vector<std::string>{"50%", "25%", "25%"}));
  EXPECT_TRUE(view.completeCollectionRewardButton->button->interactable());

#ifdef HOLLIN_HAS_DESKTOP
  // The source is registered for a single rebuild. The commands are copied into draws before the
  // source is removed, so the capture works on its own list.
  const std::size_t source =
      platform::render::FrameDrawList::AddSource(platform::desktop::CollectCanvasDraws);
  platform::render::FrameDrawList::Rebuild();
  const std::vector<platform::render::DrawCommand> draws = platform::render::FrameDrawList::commands();
  platform::render::FrameDrawList::RemoveSource(source);
  const testing::OffscreenCapture capture = testing::CaptureOffscreen(draws, "hollin_item_info_look.png");
  // A machine that cannot render skips here, after the checks above have already counted. A
  // capture that rendered but has no file fails instead.
  if (!capture.rendered) GTEST_SKIP() << capture.error;
  ASSERT_FALSE(capture.file.empty()) << capture.error;
  std::cout << "The axe's item info: " << capture.file << "\n";
#endif
}

}  // namespace
}  // namespace hollin
