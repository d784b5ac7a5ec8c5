// The HUD over the booted board, drawn offscreen: the level badge, the settings and close buttons, the
// board button, the stash drop slot reading how full the stash is, and the bottom panel with the
// selected item: first the grill's progress, then a wood item's title.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/consumable_charged_generator_info_panel_view.h"
#include "merge_board/stash/player_inventory_drop_slot.h"
#include "platform/canvas/text.h"
#include "platform/render/frame_draw_list.h"
#include "tests/app/board_fixture.h"
#include "tests/app/offscreen_capture.h"
#include "ui/hud/game_ui_scene_controller.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/canvas_draws.h"
#endif

namespace hollin {
namespace {

using platform::render::DrawCommand;

constexpr int GRILL = 2;
constexpr int WOOD_2 = 11;

class HudLook : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // The HUD's own board hook, so the board reaches the HUD's stash slot.
    Hook<IBoardHudHook>::Reset();
  }
  ActionToolView& Panel() const { return *Board().View()->actionToolView; }
  GameUiSceneView& HudView() const { return *GameUiSceneController::Get()->View(); }
};

// An image of the sprite, or a text with a run holding `what`.
bool Drawn(const std::vector<DrawCommand>& draws, DrawCommand::Kind kind, const std::string& what) {
  return std::any_of(draws.begin(), draws.end(), [&](const DrawCommand& command) {
    if (command.kind != kind) return false;
    if (kind == DrawCommand::Kind::Image) return command.sprite == what;
    return std::any_of(command.runs.begin(), command.runs.end(),
                       [&](const auto& run) { return run.text.find(what) != std::string::npos; });
  });
}

TEST_F(HudLook, TheHudStandsOverTheBoardWithTheStashSlotAndThePanelOfTheSelection) {
  BootToBoard();
  Tap(GRILL);
  Step(3);
  EXPECT_EQ(Panel().CurrentState(), ActionToolView::State::ConsumableChargedGenerator);
  EXPECT_EQ(Panel().consumableChargedGeneratorView->progressBarLabel->text(), "0/2");
  Tap(WOOD_2);
  Step(60);  // past the label's fade
  EXPECT_EQ(Panel().CurrentState(), ActionToolView::State::RegularItem);
  EXPECT_NE(Panel().label->text().find("Branch"), std::string::npos) << Panel().label->text();
  EXPECT_EQ(HudView().playerInventoryDropSlot->label->text(), "3/48");

#ifdef HOLLIN_HAS_DESKTOP
  const std::size_t source =
      platform::render::FrameDrawList::AddSource(platform::desktop::CollectCanvasDraws);
  platform::render::FrameDrawList::Rebuild();
  const std::vector<DrawCommand> draws = platform::render::FrameDrawList::commands();
  platform::render::FrameDrawList::RemoveSource(source);
  EXPECT_TRUE(Drawn(draws, DrawCommand::Kind::Text, "3/48"));
  EXPECT_TRUE(Drawn(draws, DrawCommand::Kind::Text, "Branch"));
  for (const char* sprite : {"xp_ui", "button_settings", "button_close"}) {
    EXPECT_TRUE(Drawn(draws, DrawCommand::Kind::Image, sprite)) << sprite;
  }
  const testing::OffscreenCapture capture = testing::CaptureOffscreen(draws, "hollin_hud_look.png");
  if (!capture.rendered) GTEST_SKIP() << capture.error;
  ASSERT_FALSE(capture.file.empty()) << capture.error;
  std::cout << "The HUD over the board: " << capture.file << "\n";
#endif
}

}  // namespace
}  // namespace hollin
