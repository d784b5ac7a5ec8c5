// The stash drop slot over the booted board: its fill label and mode, items dragged onto it, its tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "merge_board/stash/transfer_item_to_grid_command.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "platform/canvas/image.h"
#include "tests/app/board_controls_fixture.h"

namespace hollin {
namespace {

// The transfer events only; the board tracks other things too.
struct TrackingRecorder final : ITrackingHook {
  std::vector<std::pair<std::string, Parameters>> events;
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    // The prefix covers both directions, "transferintoinventory" and "transferfrominventory", and
    // lets the tests expect exactly one event for a move.
    if (name.starts_with("transfer")) events.emplace_back(std::string(name), parameters);
  }
};

// Names of the grids of every MergeGridUpdatedSignal and MergeGridOpenedSignal while it lives.
struct GridSignals {
  // Create it after the boot, since the constructor needs the signal bus service, and keep it in
  // place: the bus knows it by its address.
  std::vector<std::string> updated;
  std::vector<std::string> opened;
  GridSignals() {
    SignalBus& bus = SignalBusService::Get().SignalBus();
    bus.Subscribe(this, &GridSignals::OnUpdated, InvokeTime::Immediate);
    bus.Subscribe(this, &GridSignals::OnOpened, InvokeTime::Immediate);
  }
  // Without this the bus would go on calling a dead object. That matters in the test with several
  // cases, which makes a new recorder for each one on the same bus.
  ~GridSignals() {
    SignalBus& bus = SignalBusService::Get().SignalBus();
    bus.Unsubscribe(this, &GridSignals::OnUpdated, InvokeTime::Immediate);
    bus.Unsubscribe(this, &GridSignals::OnOpened, InvokeTime::Immediate);
  }
  void OnUpdated(const MergeGridUpdatedSignal& signal) { updated.push_back(signal.Grid->Name()); }
  void OnOpened(const MergeGridOpenedSignal& signal) { opened.push_back(signal.Grid->Name()); }
  int UpdatesOf(const std::string& name) const {
    return static_cast<int>(std::count(updated.begin(), updated.end(), name));
  }
};

// Runs the drop slot through simulated taps and drags on the booted board. The tracking hook
// points at a member, so TearDown() removes it before the fixture goes.
class StashDropSlot : public testing::BoardControlsFixture {
 protected:
  void SetUp() override {
    BoardControlsFixture::SetUp();
    Hook<ITrackingHook>::Set(&tracking);
  }
  void TearDown() override {
    Hook<ITrackingHook>::Reset();
    BoardControlsFixture::TearDown();
  }
  // `from` is a slot index on the main board, which has to be the board on screen.
  void DragOntoDropSlot(int from) { Drag(Centre(from), DropSlotCentre()); }
  // Call it right after the tap that starts the switch; with no switch under way it returns almost
  // at once. A failed ASSERT in here ends only this helper, not the test that called it.
  void WaitForSwitch() {
    ASSERT_TRUE(RunUntil([&] { return !Board().IsSwitchingGrids(); }, 120));
    Step(2);
  }
  // The stash slot that holds the item, or -1.
  int StashIndexOf(const MergeItemPtr& item) const {
    const InventorySlotPtr slot = Stash().GetInventory().GetItemSlot(item);
    return slot ? slot->Index() : -1;
  }

  TrackingRecorder tracking;
};

TEST_F(StashDropSlot, TheLabelCountsActiveSlotsAndSkipsLockedItems) {
  BootWithControls();
  // The content's stash: 49 active slots of 63, four items of which one is locked.
  EXPECT_EQ(Label(), "3/48");
  const std::vector<InventorySlotPtr>& slots = Stash().GetInventory().Slots();
  for (int index : {10, 11, 12, 13, 14, 15}) slots[index]->SetItem(MergeItemService::Get().Create("wood_0"));
  slots[15]->Item()->AddComponent<LockedComponent>();
  // Items in inactive slots count nowhere.
  slots[55]->SetItem(MergeItemService::Get().Create("wood_1"));
  // Items set straight into slots do not reach the label by themselves, so the update is announced
  // by hand and given two frames to arrive.
  SignalBusService::Get().SignalBus().Fire(
      MergeGridUpdatedSignal{InventoryService::Get().GetExtraInventoryMergeGrid()});
  Step(2);
  // Six more items make ten in active slots, two of them locked: 10 - 2 = 8 and 49 - 2 = 47. The
  // item in slot 55 adds nothing.
  EXPECT_EQ(Label(), "8/47");
}

TEST_F(StashDropSlot, TheModeFollowsTheBoardOnScreen) {
  BootWithControls();
  EXPECT_EQ(DropSlot().icon->sprite(), "icon_stash_slot");
  EXPECT_TRUE(DropSlot().labelContainer->activeSelf());
  Tap(DropSlotCentre());
  WaitForSwitch();
  EXPECT_EQ(Board().Grid()->Name(), "extra_inventory");
  EXPECT_EQ(DropSlot().icon->sprite(), "icon_stash_slot_back");
  EXPECT_FALSE(DropSlot().labelContainer->activeSelf());
  Tap(DropSlotCentre());
  WaitForSwitch();
  EXPECT_EQ(Board().Grid()->Name(), "main");
  EXPECT_EQ(DropSlot().icon->sprite(), "icon_stash_slot");
  EXPECT_TRUE(DropSlot().labelContainer->activeSelf());
}

TEST_F(StashDropSlot, ADestroyedSlotLeavesTheSignals) {
  BootWithControls();
  SignalBus& bus = SignalBusService::Get().SignalBus();
  // Others listen to these signals too, so the counts are compared with those from before the slot
  // was destroyed.
  const std::size_t opened = bus.SubscriberCount<MergeGridOpenedSignal>();
  const std::size_t updated = bus.SubscriberCount<MergeGridUpdatedCumulativeSignal>();
  platform::Object::Destroy(&DropSlot().gameObject());
  Step();
  EXPECT_EQ(bus.SubscriberCount<MergeGridOpenedSignal>(), opened - 1);
  EXPECT_EQ(bus.SubscriberCount<MergeGridUpdatedCumulativeSignal>(), updated - 1);
  Tap(Centre(11));
  // The slot can no longer be tapped, so the board is switched directly. That sends the signals
  // the slot used to hear, and a subscription left behind would run into the destroyed object.
  Board().OnExtraInventoryButtonClick();
  WaitForSwitch();
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(StashDropSlot, DraggedItemsMoveToTheStashWithTheirStatesOrAreRefused) {
  BootWithControls();
  // The cases share one board and run in order, so each label builds on the one before: three
  // moves raise 3/48 to 6/48, the refused item leaves it there, and the last case fills the rest.
  // `toast` is read only for refused items and is null for the others.
  struct Case {
    const char* name;
    int from;
    bool fillStash;
    bool moves;
    const char* toast;
    const char* label;
  };
  const std::vector<Case> cases = {
      {"a plain wood item", 11, false, true, nullptr, "4/48"},
      {"a time-locked chest keeps its lock", 6, false, true, nullptr, "5/48"},
      {"a bubbled item keeps its bubble", 25, false, true, nullptr, "6/48"},
      {"an item that may not move", 5, false, false, "This item can't go into the stash.", "6/48"},
      {"a full stash", 10, true, false, "No free space there!", "48/48"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fillStash) {
      // From 6/48 this fills the 42 slots that are left.
      for (const InventorySlotPtr& slot : Stash().GetInventory().GetAllAvailableSlots()) {
        slot->SetItem(MergeItemService::Get().Create("wood_0"));
      }
      SignalBusService::Get().SignalBus().Fire(
          MergeGridUpdatedSignal{InventoryService::Get().GetExtraInventoryMergeGrid()});
      Step(2);
    }
    // Holding the pointer keeps the item alive while it changes slots, so the same object can be
    // looked for on both boards afterwards.
    const MergeItemPtr item = SlotAt(c.from)->Item();
    ASSERT_NE(item, nullptr);
    const std::string uid = item->Uid();
    const std::size_t componentCount = item->Components().size();
    toasts.shown.clear();
    tracking.events.clear();
    // Called only to empty the records, so that the checks below see nothing but this drag.
    TakeSounds();
    TakeTrace();
    // Created after the filling above has announced its own update, which would otherwise be
    // counted as a second one.
    GridSignals signals;

    DragOntoDropSlot(c.from);

    EXPECT_GT(dragActionsCompleted, 0);
    if (c.moves) {
      EXPECT_TRUE(SlotAt(c.from)->IsEmpty());
      const int at = StashIndexOf(item);
      ASSERT_GE(at, 0);
      EXPECT_EQ(Stash().GetInventory().Slots()[static_cast<std::size_t>(at)]->Item()->Uid(), uid);
      // Together with the uid this shows that the item itself moved, with its lock or bubble, and
      // was not made anew from its template.
      EXPECT_EQ(item->Components().size(), componentCount);
      EXPECT_TRUE(toasts.shown.empty());
      const std::vector<std::string> sounds = TakeSounds();
      EXPECT_NE(std::find(sounds.begin(), sounds.end(), "tile_stash"), sounds.end());
      ASSERT_EQ(tracking.events.size(), 1u);
      EXPECT_EQ(tracking.events[0].first, "transferintoinventory");
      EXPECT_EQ(tracking.events[0].second, (ITrackingHook::Parameters{{"itemid", item->TemplateId()}}));
      EXPECT_EQ(signals.UpdatesOf("extra_inventory"), 1);
      EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"stored"}));
    } else {
      EXPECT_EQ(SlotAt(c.from)->Item(), item);
      EXPECT_EQ(StashIndexOf(item), -1);
      ASSERT_EQ(toasts.shown.size(), 1u);
      EXPECT_EQ(toasts.shown[0].message, c.toast);
      EXPECT_EQ(toasts.shown[0].anchor, static_cast<platform::Transform*>(DropSlot().NotificationAnchor()));
      EXPECT_FALSE(toasts.shown[0].background);
      EXPECT_TRUE(tracking.events.empty());
      // Nothing is refreshed: the stash hears nothing.
      EXPECT_EQ(signals.UpdatesOf("extra_inventory"), 0);
      EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"store failed"}));
      // Eased home.
      const platform::Vector3 root = ViewAt(c.from).ItemRoot()->position();
      EXPECT_NEAR(root.x, Centre(c.from).x, 0.5);
      EXPECT_NEAR(root.y, Centre(c.from).y, 0.5);
    }
    EXPECT_EQ(Label(), c.label);
  }
}

TEST_F(StashDropSlot, TheStashGivesItemsBackToTheMainBoard) {
  BootWithControls();
  Tap(DropSlotCentre());
  WaitForSwitch();
  ASSERT_EQ(Board().Grid()->Name(), "extra_inventory");
  const MergeItemPtr item = Stash().GetInventory().Slots()[0]->Item();
  ASSERT_EQ(item->TemplateId(), "wood_3");
  const platform::Vector3 p = Board().GetSlotViewForSlot(Stash().GetInventory().Slots()[0])->Position();
  // With the stash on screen the same drop slot works the other way and sends items to the main
  // board.
  Drag({p.x, p.y}, DropSlotCentre());
  EXPECT_TRUE(Stash().GetInventory().Slots()[0]->IsEmpty());
  // The test leaves open which slot of the main board the item gets.
  EXPECT_NE(Main().GetInventory().GetItemSlot(item), nullptr);
  ASSERT_EQ(tracking.events.size(), 1u);
  EXPECT_EQ(tracking.events[0].first, "transferfrominventory");
}

TEST_F(StashDropSlot, AnItemFromAnEventBoardGoesToTheMainBoardUntracked) {
  BootWithControls();
  // This grid is never shown on the board, so nothing can be dragged from it and the command is
  // run directly.
  auto event =
      MergeGrid::Make("harvest_event", std::make_unique<Inventory>(20, 5), std::make_unique<ItemQueue>(),
                      MergeItemService::Get().ItemFactory(), Main().GetMergeEngine().GetEnergyManager(),
                      SignalBusService::Get().SignalBus());
  const InventorySlotPtr source = event->GetInventory().Slots()[3];
  const MergeItemPtr item = MergeItemService::Get().Create("wood_1");
  source->SetItem(item);
  int transferred = 0;
  TransferItemToGridCommand(
      source, event, InventoryService::Get().GetMainMergeGrid(), [&] { ++transferred; }, &DropSlot())
      .Execute();
  EXPECT_TRUE(source->IsEmpty());
  EXPECT_NE(Main().GetInventory().GetItemSlot(item), nullptr);
  EXPECT_EQ(transferred, 1);
  // Neither of the two grids is the stash, so no transfer event is expected in either direction.
  EXPECT_TRUE(tracking.events.empty());
  // The test made the grid itself, so it also has to dispose of it.
  event->Dispose();
}

TEST_F(StashDropSlot, ADropOnTheAreaATutorialDisabledIsANormalDrop) {
  BootWithControls();
  // With the area disabled the drop is left to the board, so the item stays in slot 11 and there
  // is neither a toast nor a "store failed" in the trace.
  DropSlot().droppableArea->Disable();
  const MergeItemPtr item = SlotAt(11)->Item();
  DragOntoDropSlot(11);
  EXPECT_EQ(SlotAt(11)->Item(), item);
  EXPECT_EQ(StashIndexOf(item), -1);
  EXPECT_TRUE(toasts.shown.empty());
  EXPECT_TRUE(TakeTrace().empty());
  EXPECT_EQ(dragActionsCompleted, 0);
}

TEST_F(StashDropSlot, ASecondTapDuringTheSlideIsIgnored) {
  BootWithControls();
  GridSignals signals;
  Tap(DropSlotCentre());
  // Makes sure the second tap really falls into the slide; after its end the tap would be a proper
  // request to go back.
  ASSERT_TRUE(Board().IsSwitchingGrids());
  Tap(DropSlotCentre());
  WaitForSwitch();
  // A second tap that got through would add another opened grid to this list.
  EXPECT_EQ(signals.opened, (std::vector<std::string>{"extra_inventory"}));
  EXPECT_EQ(Board().Grid()->Name(), "extra_inventory");
}

}  // namespace
}  // namespace hollin
