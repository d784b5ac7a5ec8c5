// Boosters behind taps, inactive slots and the slot look-ups of object links, on the booted board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge_board/commands/init_inventory_command.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "tests/app/board_fixture.h"
#include "tests/ui/popup_buttons.h"
#include "ui/links/game_object_link.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

using BoardActions = testing::BoardFixture;

// Covers the refusal path of a time skip: the booster stays in its slot, a toast gives the reason
// and no popup opens.
TEST_F(BoardActions, ATimeSkipWithNothingToSkipSaysSoAtOnce) {
  BootToBoard();
  // The chests are the only timers on the board.
  Put(6, "");
  Put(13, "");
  // The first tap selects the slot and the second uses the item in it, so a single tap would not
  // reach the booster.
  Tap(14);
  Tap(14);
  EXPECT_EQ(At(14), "timeskip_0");
  EXPECT_EQ(ToastMessages(), (std::vector<std::string>{"No timer to skip here."}));
  const PopupsSceneController* popups = PopupsSceneController::Get();
  // A null controller passes too, since without the popups scene no popup can be showing.
  EXPECT_TRUE(popups == nullptr || popups->PopupConfig() == nullptr);
}

// Goes through both answers in one run: No must leave the booster usable, which the later Yes then
// proves by spending it.
TEST_F(BoardActions, ABoosterWithTheConfirmationAsksFirstAndNoKeepsIt) {
  BootToBoard();
  // The golden hourglass asks before it is used; the unlocking chest gives it a timer to skip.
  Tap(15);
  Tap(15);
  EXPECT_EQ(At(15), "timeskip_1");
  PopupsSceneController* popups = PopupsSceneController::Get();
  // Asserted rather than expected, because the lines below dereference the controller and its
  // config.
  ASSERT_NE(popups, nullptr);
  ASSERT_NE(popups->PopupConfig(), nullptr);
  EXPECT_EQ(popups->PopupConfig()->titleText, "Use booster?");
  EXPECT_EQ(popups->PopupConfig()->buttonConfigs[0].text, "Yes");
  EXPECT_EQ(popups->PopupConfig()->buttonConfigs[1].text, "No");
  // Indices follow buttonConfigs, so 1 is No and 0 is Yes.
  testing::PressPopupButton(1);
  Step(30);
  EXPECT_EQ(At(15), "timeskip_1");

  // Still selected: the next tap asks again.
  Tap(15);
  ASSERT_NE(popups->PopupConfig(), nullptr);
  testing::PressPopupButton(0);
  Step(5);
  EXPECT_EQ(At(15), "-");
}

TEST_F(BoardActions, AnInactiveSlotIgnoresEveryInput) {
  BootToBoard();
  // The flag and the item are set on the slot directly, behind the view's back; the command below
  // then sets the board up again from the grid so that the views take them in.
  SlotAt(30)->isActive = false;
  SlotAt(30)->SetItem(MergeItemService::Get().Create("wood_0"));
  InitInventoryCommand(Board(), InventoryService::Get().GetMainMergeGrid()).Execute();
  Step(3);
  EXPECT_FALSE(ViewAt(30).IsSlotActive);
  // The view holds no item although the slot does, as the check on slot 30 further down shows.
  EXPECT_EQ(ViewAt(30).Item(), nullptr);
  Tap(30);
  EXPECT_EQ(Board().SelectedMergeSlotView(), nullptr);
  Drag(30, 31);
  // The drag moved nothing: the wood is still in its slot and the target is still empty.
  EXPECT_EQ(At(30), "wood_0");
  EXPECT_EQ(At(31), "-");
}

// Checks the filters of a dynamic link one at a time, then the tier order, then the two cases that
// must find nothing.
TEST_F(BoardActions, DynamicSlotLinksPickTheirSlotsLowestTierFirst) {
  BootToBoard();
  // The board reveals the content's blocked wood when it opens; blocked again for this case.
  SlotAt(41)->Item()->AddComponent<BlockedComponent>();
  Board().Refresh();
  Step(2);
  auto templates = [this](const std::vector<MergeSlotView*>& views) {
    std::vector<std::string> ids;
    for (MergeSlotView* view : views)
      ids.push_back(view->Slot()->IsEmpty() ? "-" : view->Slot()->Item()->TemplateId());
    return ids;
  };
  GameObjectLink wood;
  wood.IsDynamicSlot = true;
  wood.Id = "wood_1";
  // 10 plain; 41 blocked, 55 and 61 locked.
  EXPECT_EQ(Board().GetSlotByDynamicSlotGameObjectLink(wood, nullptr).size(), 1u);
  // The flags add to the plain matches instead of replacing them: 1 plain, plus 2 locked makes 3,
  // plus 1 blocked makes 4. Excluding slot 10 then takes the plain one away and leaves 3.
  wood.SelectLocked = true;
  EXPECT_EQ(Board().GetSlotByDynamicSlotGameObjectLink(wood, nullptr).size(), 3u);
  wood.SelectBlocked = true;
  EXPECT_EQ(Board().GetSlotByDynamicSlotGameObjectLink(wood, nullptr).size(), 4u);
  const std::vector<MergeSlotView*> exclude{&ViewAt(10)};
  EXPECT_EQ(Board().GetSlotByDynamicSlotGameObjectLink(wood, &exclude).size(), 3u);

  GameObjectLink any;
  any.IsDynamicSlot = true;
  any.IsAnyItem = true;
  const std::vector<std::string> sorted = templates(Board().GetSlotByDynamicSlotGameObjectLink(any, nullptr));
  // An empty result would skip the loop and let the order check pass without comparing anything.
  ASSERT_FALSE(sorted.empty());
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    // Tiers are read from new items made from the template ids. Equal tiers are allowed, so the
    // order within a tier is left open.
    const int before = MergeItemService::Get().Create(sorted[i - 1])->Tier();
    const int after = MergeItemService::Get().Create(sorted[i])->Tier();
    EXPECT_LE(before, after) << sorted[i - 1] << " before " << sorted[i];
  }

  // Copied from the link that has just matched four slots, so the grid name alone accounts for the
  // empty result. The same holds for IsDynamicSlot below.
  GameObjectLink otherGrid = wood;
  otherGrid.GridName = "extra_inventory";
  EXPECT_TRUE(Board().GetSlotByDynamicSlotGameObjectLink(otherGrid, nullptr).empty());
  GameObjectLink notDynamic = wood;
  notDynamic.IsDynamicSlot = false;
  EXPECT_TRUE(Board().GetSlotByDynamicSlotGameObjectLink(notDynamic, nullptr).empty());
}

}  // namespace
}  // namespace hollin

namespace hollin {
namespace {

// Records events as text, for example "consumeitem itemid=coin_0 amountgained=1", so that a test
// can compare name and parameters in one string. The parameters keep the order in which they are
// iterated.
struct TrackingDouble final : ITrackingHook {
  std::vector<std::string> events;
  // Only the board's own event.
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    if (name != "consumeitem") return;
    std::string line(name);
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    events.push_back(line);
  }
};

class BoardTracking : public testing::BoardFixture {
 protected:
  void TearDown() override {
    // The hook holds a pointer to a member of this fixture, so it is released before the board is
    // torn down and before the member is destroyed.
    Hook<ITrackingHook>::ResetIf(&tracking);
    BoardFixture::TearDown();
  }
  TrackingDouble tracking;
};

TEST_F(BoardTracking, UsedItemsAreTrackedOnlyWhenTheyDoSomething) {
  BootToBoard();
  // Installed after the boot, so that events sent while booting do not reach the list.
  Hook<ITrackingHook>::Set(&tracking);
  Tap(21);
  Tap(21);
  EXPECT_EQ(tracking.events, (std::vector<std::string>{"consumeitem itemid=coin_0 amountgained=1"}));
  tracking.events.clear();

  // The upgrade booster never asks; it is tracked when it changed something.
  Tap(17);
  Tap(17);
  // Either outcome is accepted: an empty slot means the booster was spent and must have left one
  // event, a full one means it must have left none.
  const bool applied = At(17) == "-";
  EXPECT_EQ(tracking.events.size(), applied ? 1u : 0u);
  if (applied) {
    EXPECT_EQ(tracking.events.front(), "consumeitem itemid=upgrade_0");
  }
  const PopupsSceneController* popups = PopupsSceneController::Get();
  EXPECT_TRUE(popups == nullptr || popups->PopupConfig() == nullptr);
  tracking.events.clear();

  // A time skip with nothing to skip is not tracked.
  Put(6, "");
  // With both chests gone the booster finds no timer, the same set-up as in the time skip test
  // above.
  Put(13, "");
  Tap(14);
  Tap(14);
  EXPECT_TRUE(tracking.events.empty());
}

}  // namespace
}  // namespace hollin
