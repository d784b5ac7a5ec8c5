// The board screen on the booted game: its slot views, the switch to the stash, the follow-ups of a
// merge and the item sprites' mip level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/features/feature_service.h"
#include "merge_board/commands/init_inventory_command.h"
#include "merge_board/configs/merge_item_animation_configuration.h"
#include "merge_board/scene/merge_scene_helpers.h"
#include "merge_board/slot_views/merge_slot_input.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "tests/app/board_fixture.h"
#include "ui/game_ui_service.h"

namespace hollin {
namespace {

using BoardScreen = testing::BoardFixture;

TEST_F(BoardScreen, MainIsShownAsSevenByNineNamedViews) {
  BootToBoard();
  const std::vector<MergeSlotView*> views = Board().GetAllSlotViews();
  ASSERT_EQ(views.size(), 63u);
  // A name holds the index, then column x row. Index 9 is 1 * 7 + 2, hence [2x1], and 62 is 8 * 7
  // + 6, hence [6x8].
  EXPECT_EQ(views[0]->gameObject().name(), "SlotView_0_[0x0]");
  EXPECT_EQ(views[9]->gameObject().name(), "SlotView_9_[2x1]");
  EXPECT_EQ(views[62]->gameObject().name(), "SlotView_62_[6x8]");
  EXPECT_EQ(Board().View()->gridView->transform().localScale(), (platform::Vector3{1, 1, 1}));
  EXPECT_EQ(Board().UIState(), UIState::Merge);
  // Centres one slot apart.
  EXPECT_NEAR(Centre(1).x - Centre(0).x, 140, 0.01);
  // Slot 7 starts the second row. Rows run down the screen while y grows upwards, so the first row
  // has the larger y and the subtraction is the other way round than for columns.
  EXPECT_NEAR(Centre(0).y - Centre(7).y, 140, 0.01);
}

// Boards of other sizes, through the board-building command on grids made for the case.
TEST_F(BoardScreen, TheLayoutFollowsTheBoardsSize) {
  BootToBoard();
  // One board to build and what the layout must look like after it: active counts the views in
  // use, made counts the layout's children including hidden ones left by earlier boards.
  struct Size {
    int slots;
    int columns;
    float scale;
    const char* lastName;
    int active;
    int made;
  };
  // Views hidden by a smaller board are never used again: a larger board after it makes new ones.
  const std::vector<Size> sizes = {
      {72, 8, 7.0f / 8.0f, "SlotView_71_[7x8]", 72, 72},
      {50, 7, 1, "SlotView_49_[0x7]", 50, 72},
      {20, 5, 7.0f / 5.0f, "SlotView_19_[4x3]", 20, 72},
      {63, 7, 1, "SlotView_62_[6x8]", 63, 115},
  };
  MergeGrid& main = Main();
  platform::Transform& layout = Board().View()->gridView->transform();
  // The order of the sizes matters, because hidden views pile up from one pass to the next and the
  // expected numbers of children build on each other.
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.slots);
    auto grid =
        MergeGrid::Make("case", std::make_unique<Inventory>(size.slots, size.columns),
                        std::make_unique<ItemQueue>(), MergeItemService::Get().ItemFactory(),
                        main.GetMergeEngine().GetEnergyManager(), SignalBusService::Get().SignalBus());
    InitInventoryCommand(Board(), grid).Execute();
    const std::vector<MergeSlotView*> views = Board().GetAllSlotViews();
    ASSERT_EQ(views.size(), static_cast<std::size_t>(size.slots));
    EXPECT_EQ(views.back()->gameObject().name(), size.lastName);
    // The layout is scaled by 7 / columns, so a row keeps the width of seven slots: eight columns
    // give 0.875, five give 1.4.
    EXPECT_FLOAT_EQ(layout.localScale().x, size.scale);
    int active = 0;
    for (int i = 0; i < layout.childCount(); ++i) {
      platform::GameObject& child = layout.GetChild(i)->gameObject();
      MergeSlotInput* input = child.GetComponent<MergeSlotInput>();
      ASSERT_NE(input, nullptr);
      // A hidden view stays a child of the layout, so its input handlers must be cleared;
      // otherwise a view of an earlier board could still answer a click or a drag.
      if (child.activeSelf()) {
        ++active;
        EXPECT_TRUE(input->handleSlotClicked);
      } else {
        EXPECT_FALSE(input->handleSlotClicked);
        EXPECT_FALSE(input->handleSlotDragBegin);
      }
    }
    EXPECT_EQ(active, size.active);
    // The boot leaves 63 views and the board of 72 adds 9. The boards of 50 and 20 only hide
    // views, so 72 remain. The last board keeps the 20 in use and makes 43 new ones: 72 + 43 =
    // 115.
    EXPECT_EQ(layout.childCount(), size.made);
    grid->Dispose();
  }
}

TEST_F(BoardScreen, TheStashSlidesInFromTheRightAndBackFromTheLeft) {
  BootToBoard();
  std::vector<std::string> opened;
  // Notes the name of each grid that is announced as opened; a signal without a grid is noted as
  // "none" instead of being dereferenced.
  struct Opened {
    std::vector<std::string>* names;
    void On(const MergeGridOpenedSignal& signal) {
      names->push_back(signal.Grid ? signal.Grid->Name() : "none");
    }
  } listener{&opened};
  // The bus is given the address of a local listener, so the test has to unsubscribe it before it
  // returns.
  SignalBusService::Get().SignalBus().Subscribe(&listener, &Opened::On, InvokeTime::Immediate);
  platform::ui::RectTransform& container = *Board().View()->slideContainer;
  const float width = container.rect().width;

  Board().OnExtraInventoryButtonClick();
  // A second call while the first runs is ignored.
  Board().OnExtraInventoryButtonClick();
  Step(3);
  // Three steps in, the slide is still under way, so the sign of x tells its direction: negative
  // on the way to the stash, positive on the way back.
  EXPECT_LT(container.localPosition().x, 0);
  ASSERT_TRUE(RunUntil([&] { return !Board().IsSwitchingGrids(); }, 120));
  // A single entry shows that the second click neither queued another switch nor turned the first
  // one round.
  EXPECT_EQ(opened, (std::vector<std::string>{"extra_inventory"}));
  EXPECT_EQ(Board().Grid()->Name(), "extra_inventory");
  Step(2);
  EXPECT_EQ(GameUIService::Get().CurrentUiState(), UIState::ExtraInventory);
  // The container must come to rest at exactly 0, or the next slide would start from a shifted
  // place.
  EXPECT_EQ(container.localPosition().x, 0);

  Board().OnExtraInventoryButtonClick();
  Step(3);
  EXPECT_GT(container.localPosition().x, 0);
  EXPECT_LE(container.localPosition().x, width);
  ASSERT_TRUE(RunUntil([&] { return !Board().IsSwitchingGrids(); }, 120));
  EXPECT_EQ(Board().Grid()->Name(), "main");
  Step(2);
  EXPECT_EQ(GameUIService::Get().CurrentUiState(), UIState::Merge);
  SignalBusService::Get().SignalBus().Unsubscribe(&listener, &Opened::On, InvokeTime::Immediate);
}

// Each case sets all the conditions of the prompt again, then merges two equal items and counts
// the prompts that this one merge caused.
TEST_F(BoardScreen, TheRatingPromptFollowsItsRules) {
  BootToBoard();
  struct Case {
    const char* name;
    const char* merged;
    bool tutorial;
    int ratingShown;
    bool feature;
    int expected;
  };
  // The tier is that of the merge's result: two wood_4 make wood_5, tier 5, which is not enough,
  // while two wood_5 make tier 6. The case that prompts comes after those that must not, because a
  // prompt shown once silences the rest of the run.
  const std::vector<Case> cases = {
      {"tier 5", "wood_4", false, 0, true, 0},
      {"during a tutorial", "wood_5", true, 0, true, 0},
      {"already rated", "wood_5", false, 1, true, 0},
      {"feature off", "wood_5", false, 0, false, 0},
      {"tier 6", "wood_5", false, 0, true, 1},
      {"tier 6 again in the same run", "wood_5", false, 0, true, 0},
  };
  InstallTutorial();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    prompts.ratings = 0;
    tutorial.running = each.tutorial;
    // Written anew for each case. The last case therefore has 0 saved and still expects no prompt,
    // which shows that the service also remembers a prompt within the run.
    platform::PlayerPrefs::SetInt(MergeSceneController::RATING_SHOWN_KEY, each.ratingShown);
    FeatureService::Get().SetFeatureEnabled(MergeSceneController::RATING_POPUP_FEATURE, each.feature);
    Put(28, each.merged);
    Put(29, each.merged);
    Drag(28, 29);
    EXPECT_EQ(prompts.ratings, each.expected);
  }
}

// The game's content, whose key family ends in "key_4", the piggy bank's key.
class BoardWithKeys : public testing::BoardFixture {};

TEST_F(BoardWithKeys, AKey4SchedulesTheKeyPopupOnlyWhileThePerkIsUnlocked) {
  BootToBoard();
  struct Case {
    const char* merged;
    bool perk;
    const char* result;
    int expected;
  };
  // The first two cases differ only in the perk; the third has the perk but makes no key_4. Only
  // both conditions together schedule the popup.
  const std::vector<Case> cases = {
      {"key_3", false, "key_4", 0},
      {"key_3", true, "key_4", 1},
      {"wood_0", true, "wood_1", 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.merged) + (each.perk ? " with the perk" : " without the perk"));
    perks.piggyBank = each.perk;
    prompts.piggyKeys = 0;
    Put(28, each.merged);
    Put(29, each.merged);
    Drag(28, 29);
    // Proves that the merge took place, so an expected count of 0 cannot come from a drag that did
    // nothing.
    EXPECT_EQ(At(29), each.result);
    EXPECT_EQ(prompts.piggyKeys, each.expected);
  }
}

// In spawnMoveDuration x is the shortest time and y the longest. Distance 0 and a distance far
// beyond the board try both ends of the range.
TEST_F(BoardScreen, SpawnFlightsLastBetweenTheShortestAndTheLongestTime) {
  BootToBoard();
  const MergeItemAnimationConfiguration& config = *Board().View()->config;
  for (float distance : {0.0f, 100.0f, 1000.0f, 1e6f}) {
    const float duration = Board().MergeSceneHelper().SpawnDuration(distance);
    EXPECT_GE(duration, config.spawnMoveDuration.x) << distance;
    EXPECT_LE(duration, config.spawnMoveDuration.y) << distance;
  }
  // At a huge distance the duration must sit exactly on the upper limit, not merely below it.
  EXPECT_FLOAT_EQ(Board().MergeSceneHelper().SpawnDuration(1e6f), config.spawnMoveDuration.y);
}

// The landed counter follows the flight's callback, which must run exactly once even though the
// easing cuts the flight short.
TEST_F(BoardScreen, AnEasingDuringAFlightFinishesTheFlightFirst) {
  BootToBoard();
  int landed = 0;
  Board().MergeSceneHelper().DoSpawnAnimation(SlotAt(0), SlotAt(62), [&] { ++landed; });
  Step(2);
  MergeSlotView& view = ViewAt(62);
  EXPECT_TRUE(view.IsItemMoving());
  EXPECT_TRUE(view.IsDrawnAboveOthers());
  view.DoItemEasing(nullptr);
  // No step lies between the easing and this check: the easing itself ends the flight and runs the
  // callback before it returns.
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(view.IsDrawnAboveOthers());
  Step(30);
  // Thirty more steps would bring the flight past its own end; the count staying at 1 shows that
  // the finished flight does not call back again.
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(view.ItemRoot()->localPosition(), (platform::Vector3{0, 0, 0}));
  // No live view: nothing flies and nothing calls back.
  Board().MergeSceneHelper().DoSpawnAnimation(SlotAt(0), nullptr, [&] { ++landed; });
  EXPECT_EQ(landed, 1);
}

TEST_F(BoardScreen, TheMipLevelFollowsMemoryAndCanvasScale) {
  struct Case {
    int memory;
    float scale;
    float expected;
  };
  // With 1024 MB the level stays at -1. With 2048 MB the canvas scale decides: 0.8 gives level 1
  // and 0.9 gives level 0.
  const std::vector<Case> cases = {{1024, 0.8f, -1}, {2048, 0.8f, 1}, {2048, 0.9f, 0}};
  BootToBoard();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.memory * 10 + each.scale);
    // Starts from the current profile and changes only the memory, so the other device values stay
    // as they were.
    platform::DeviceProfile profile = platform::Device::profile();
    profile.systemMemoryMB = each.memory;
    platform::Device::Set(profile);
    Board().View()->canvas->set_scaleFactor(each.scale);
    // Put back to -1 so that a level left by the case before cannot satisfy the check.
    Board().View()->mergeItemMaterialMipLevel = -1;
    // Hiding and showing the board again makes it choose the level for the new memory and scale.
    Board().Hide();
    Step(2);
    Board().Show();
    Step(3);
    EXPECT_EQ(Board().View()->mergeItemMaterialMipLevel, each.expected);
  }
  Board().View()->canvas->set_scaleFactor(1);
}

}  // namespace
}  // namespace hollin
