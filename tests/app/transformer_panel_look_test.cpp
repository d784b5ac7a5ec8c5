// The bottom panel of the starting board's locked slot, drawn offscreen: the three things it wants, one
// of them already fed.

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "merge_board/info_panel/transformer_action_button.h"
#include "merge_board/triggers/merge_item_auto_trigger_service.h"
#include "platform/canvas/text.h"
#include "tests/app/board_fixture.h"
#include "tests/app/offscreen_capture.h"
#include "ui/clickables/clickable_button.h"

namespace hollin {
namespace {

constexpr int LOCKED_SLOT = 5;

using TransformerPanelLook = testing::BoardFixture;

TEST_F(TransformerPanelLook, TheLockedSlotShowsWhatItWantsWithTheFedWoodDone) {
  BootToBoard();
  StartAxeWait();
  MergeItemAutoTriggerService::Get().ClearAllScheduledTriggers();
  Tap(LOCKED_SLOT);
  std::vector<TransformerActionButton*> buttons = PanelButtons<TransformerActionButton>();
  ASSERT_EQ(buttons.size(), 3u);
  buttons[0]->Click();  // both wood_2 of slots 11 and 12
  Step(60);
  buttons = PanelButtons<TransformerActionButton>();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->CurrentState(), TransformerActionButton::State::Completed);
  EXPECT_EQ(buttons[1]->amountLabel->text(), "1");
  EXPECT_EQ(buttons[2]->amountLabel->text(), "20");

#ifdef HOLLIN_HAS_DESKTOP
  const testing::OffscreenCapture capture =
      testing::CaptureCanvasesOffscreen("hollin_transformer_panel_look.png");
  if (!capture.rendered) GTEST_SKIP() << capture.error;
  ASSERT_FALSE(capture.file.empty()) << capture.error;
  std::cout << "The locked slot's panel: " << capture.file << "\n";
#endif
}

}  // namespace
}  // namespace hollin
