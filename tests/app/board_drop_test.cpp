// Drops on the booted board through the input simulation: what each kind of drop does to the board,
// the selection, the toasts and the counters.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "messaging/tracking_meta_data.h"
#include "tests/app/board_fixture.h"
#include "tests/ui/popup_buttons.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

using BoardDrop = testing::BoardFixture;

// Slot indices: row x 7 + column. The fixture's board is "main" as the content starts it.
struct DropCase {
  const char* name;
  // Items put before the drop ("" empties the slot; null leaves the content's item).
  const char* from;
  const char* onto;
  std::function<void(MergeItem& target, MergeSlotView& targetView)> prepare;
  const char* expectedFrom;
  const char* expectedOnto;
  std::vector<std::string> expectedToasts;
  bool targetSelected;
};

TEST_F(BoardDrop, EachKindOfDrop) {
  BootToBoard();
  // A merge may drop a bonus item or a bubble into the slot it frees; a fixed seed makes that the same
  // on every run (this one drops none).
  Main().GetMergeEngine().SeedRandom(1);
  const int A = 28;  // row 4
  const int B = 29;
  const std::vector<DropCase> cases = {
      {"merge", "wood_0", "wood_0", nullptr, "-", "wood_1", {}, true},
      {"charges stack", "scissors_0", "scissors_0", nullptr, "-", "scissors_0", {}, false},
      {"charges over the limit",
       "scissors_0",
       "scissors_0",
       [](MergeItem& target, MergeSlotView&) {
         target.GetComponent<ItemWithChargesComponent>()->chargesLeft = 4;
       },
       "scissors_0",
       "scissors_0",
       {"No room for more charges"},
       false},
      {"swap of equal top tiers",
       "chili_1",
       "chili_1",
       nullptr,
       "chili_1",
       "chili_1",
       {"This is as good as it gets!"},
       true},
      {"move into an empty slot", "wood_3", "", nullptr, "-", "wood_3", {}, true},
      {"swap of different items", "wood_3", "axe_0", nullptr, "axe_0", "wood_3", {}, true},
      {"locked twin",
       "wood_0",
       "wood_0",
       [](MergeItem& target, MergeSlotView&) { target.AddComponent<LockedComponent>(); },
       "-",
       "wood_1",
       {},
       true},
      {"locked target of another template",
       "wood_0",
       "wood_2",
       [](MergeItem& target, MergeSlotView&) { target.AddComponent<LockedComponent>(); },
       "wood_0",
       "wood_2",
       {},
       false},
      {"blocked target",
       "wood_0",
       "wood_0",
       [](MergeItem& target, MergeSlotView&) { target.AddComponent<BlockedComponent>(); },
       "wood_0",
       "wood_0",
       {},
       false},
      {"target view disabled by the tutorial",
       "wood_0",
       "wood_0",
       [](MergeItem&, MergeSlotView& view) { view.Disable(); },
       "wood_0",
       "wood_0",
       {},
       false},
      {"unmerge on tier 0",
       "scissors_0",
       "wood_0",
       nullptr,
       "scissors_0",
       "wood_0",
       {"This can't be split"},
       false},
      {"unmerge on an excluded family",
       "scissors_0",
       "chest_1",
       nullptr,
       "scissors_0",
       "chest_1",
       {"This can't be split"},
       false},
  };
  for (const DropCase& drop : cases) {
    SCOPED_TRACE(drop.name);
    toasts.shown.clear();
    ViewAt(B).Enable();
    Put(A, drop.from);
    MergeItemPtr target = Put(B, drop.onto);
    if (drop.prepare && target) drop.prepare(*target, ViewAt(B));
    Board().SetSelectedMergeSlotView(nullptr);
    const int merges = TrackingMetaData::Current()->MergesDone;
    TakeSounds();
    Drag(A, B);
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_EQ(At(A), drop.expectedFrom);
    EXPECT_EQ(At(B), drop.expectedOnto);
    EXPECT_EQ(ToastMessages(), drop.expectedToasts);
    EXPECT_EQ(Board().SelectedMergeSlotView() == &ViewAt(B), drop.targetSelected);
    const bool merged = std::string(drop.name) == "merge" || std::string(drop.name) == "locked twin";
    EXPECT_EQ(TrackingMetaData::Current()->MergesDone - merges, merged ? 1 : 0);
    if (merged) {
      EXPECT_FALSE(SlotAt(B)->Item()->HasComponent<LockedComponent>());
    }
    // A wood_1 made sounds five steps above the first merge sound; a charge stack sounds the first.
    const auto played = [&](const char* group) { return std::count(sounds.begin(), sounds.end(), group); };
    EXPECT_EQ(played("tile_merge_t06"), merged ? 1 : 0);
    EXPECT_EQ(played("tile_merge_t01"), std::string(drop.name) == "charges stack" ? 1 : 0);
    // A slot emptied by a merge keeps its root where the item was dropped.
    if (At(A) != "-") {
      EXPECT_EQ(ViewAt(A).ItemRoot()->localPosition(), (platform::Vector3{0, 0, 0}));
    }
  }
}

TEST_F(BoardDrop, AnUnmergeWithoutRoomSaysSo) {
  BootToBoard();
  for (int i = 28; i < 63; ++i) {
    if (SlotAt(i)->IsEmpty()) Put(i, "wood_0");
  }
  Put(28, "scissors_0");
  Put(29, "wood_3");
  Drag(28, 29);
  EXPECT_EQ(ToastMessages(), (std::vector<std::string>{"No free space to split this"}));
  EXPECT_EQ(At(28), "scissors_0");
  EXPECT_EQ(At(29), "wood_3");
}

TEST_F(BoardDrop, TheScissorsAskFirstAndSplitOnlyWhenConfirmed) {
  BootToBoard();
  Put(28, "scissors_0");
  Put(29, "wood_3");
  Drag(28, 29);
  // Nothing happens before the answer.
  EXPECT_EQ(At(29), "wood_3");
  PopupsSceneController* popups = PopupsSceneController::Get();
  ASSERT_NE(popups, nullptr);
  ASSERT_NE(popups->PopupConfig(), nullptr);
  ASSERT_EQ(popups->PopupConfig()->buttonConfigs.size(), 2u);
  EXPECT_EQ(popups->PopupConfig()->titleText, "Use booster?");
  // "No" puts the scissors back.
  testing::PressPopupButton(1);
  Step(30);
  EXPECT_EQ(At(28), "scissors_0");
  EXPECT_EQ(At(29), "wood_3");

  Drag(28, 29);
  ASSERT_NE(popups->PopupConfig(), nullptr) << "asked again";
  testing::PressPopupButton(0);
  Step(60);
  EXPECT_EQ(At(29), "wood_2");
  EXPECT_EQ(Board().SelectedMergeSlotView(), &ViewAt(29));
}

TEST_F(BoardDrop, AConfirmedSplitWhoseFreeSlotFilledMeanwhileDoesNothing) {
  BootToBoard();
  for (int i = 28; i < 63; ++i) {
    if (SlotAt(i)->IsEmpty() && i != 30) Put(i, "wood_0");
  }
  Put(28, "scissors_0");
  Put(29, "wood_3");
  Drag(28, 29);
  PopupsSceneController* popups = PopupsSceneController::Get();
  ASSERT_NE(popups->PopupConfig(), nullptr);
  auto yes = popups->PopupConfig()->buttonConfigs[0].postCloseAction;
  // The one free slot fills before the player says yes.
  Put(30, "axe_0");
  yes();
  Step(30);
  EXPECT_EQ(At(29), "wood_3");
  EXPECT_EQ(At(30), "axe_0");
  EXPECT_EQ(At(28), "scissors_0");
}

}  // namespace
}  // namespace hollin
