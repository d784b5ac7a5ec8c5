/*
 * Drives the HUD of a booted board with taps, signals and hook calls, then checks what comes out:
 * entries in the fixture's `calls` list, sounds, logged errors and the state of the views. Taking
 * the calls or sounds also empties their record, so a check sees only what happened since the last
 * take. HUD actions run over later frames, which is why a `Step` stands between most triggers and
 * their checks. Tests on `HudOnBoard` start after the boot with empty records, while those on
 * `HudLoading` boot by themselves and so can watch or alter the startup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/pools/game_object_pool.h"
#include "frame/services/application_lifecycle.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/utils/task_extensions.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/transformer_action_button.h"
#include "merge_board/item_queue/item_queue_view.h"
#include "merge_board/stash/player_inventory_drop_slot.h"
#include "missions/model/mission.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/device.h"
#include "platform/engine/time.h"
#include "tests/app/hud_fixture.h"
#include "ui/notifications/notification_flag_service.h"
#include "ui/states/ui_group_name.h"
#include "ui/xp/player_level_view.h"

namespace hollin {
namespace {

using testing::HudFixture;

// A mission of a kind the HUD does not know.
class OtherMission final : public IMission {
 public:
  MissionPhase GetMissionPhase() const override { return {}; }
  void SetMissionPhase(MissionPhase) override {}
  MissionPhaseState GetMissionPhaseState() const override { return {}; }
  void SetMissionPhaseState(MissionPhaseState) override {}
  // The return type is a reference and there is no config to refer to, so code that asks this
  // mission for one gets an exception.
  const IMissionConfig& MissionConfig() const override { throw std::logic_error("no config"); }
  const std::string& Id() const override { return id_; }
  bool ShowMissionWidget() const override { return false; }
  bool MainProgressionMission() const override { return false; }
  bool IsBookmarkedMission() const override { return false; }
  MissionProgress Progress() const override { return {}; }
  bool IsCompletable() const override { return false; }
  void UpdateMissionProgress() override {}
  std::vector<IMissionObjective*> GetActiveObjectives() const override { return {}; }
  MissionPhase GetNextMissionPhase() const override { return {}; }

 private:
  std::string id_ = "other";
};

// Counts whole-string matches, so "run settings" does not count as "run". The result is an int to
// compare with plain int literals without a signedness warning.
int Count(const std::vector<std::string>& list, const std::string& value) {
  return static_cast<int>(std::count(list.begin(), list.end(), value));
}

// Boots to the board and lets five frames pass, then throws away the calls and sounds of the
// startup. Without that, the exact comparisons of `calls.Take()` in the tests would also see the
// boot's own entries.
class HudOnBoard : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    BootToBoard();
    Step(5);
    calls.Take();
    TakeSounds();
  }
  // The first graph mission: the daily mission listed before it is not one.
  std::shared_ptr<IMission> FirstMission() const {
    for (const MissionService::MissionPtr& mission : MissionService::Get().Missions()) {
      // The service hands out the interface type, so the cast is what tells a graph mission from
      // the others.
      if (dynamic_cast<const Mission*>(mission.get()) != nullptr) return mission;
    }
    // Callers assert on the result before they use it.
    return nullptr;
  }
};

// Taps one button per row and compares the complete list of calls, so an extra, missing or
// reordered call fails as well as a wrong one.
TEST_F(HudOnBoard, EveryHudElementRunsItsAction) {
  struct Row {
    const char* element;
    // Looks the button up in the view when the row runs; the level button needs a cast because the
    // function returns the base type.
    std::function<ClickableButton*(GameUiSceneView&)> button;
    std::vector<std::string> calls;
    bool sound;
  };
  // The rows share one HUD and run in order. The text of `element` is also an input: a name
  // containing "shop open" makes the loop open the fake shop for that row, so renaming a row can
  // change what it tests.
  const std::vector<Row> rows = {
      {"settings button", [](GameUiSceneView& v) { return v.settingsButton.get(); }, {"run settings"}, false},
      {"energy purchase button",
       [](GameUiSceneView& v) { return v.energyPurchaseButton.get(); },
       {"run check energy purchase reset", "run energy popup"},
       true},
      {"gem shop button",
       [](GameUiSceneView& v) { return v.gemShopButton.get(); },
       {"open shop 2 hardcurrency 1"},
       true},
      {"coin shop button",
       [](GameUiSceneView& v) { return v.coinShopButton.get(); },
       {"open shop 2 softcurrency 8"},
       true},
      {"HUD shop button",
       [](GameUiSceneView& v) { return v.hudShopButton.get(); },
       {"open shop 2 main 0"},
       true},
      {"gem shop button, shop open",
       [](GameUiSceneView& v) { return v.gemShopButton.get(); },
       {"dismiss shop"},
       true},
      {"level button",
       [](GameUiSceneView& v) { return static_cast<ClickableButton*>(v.playerLevelView->levelButton.get()); },
       {"run player level popup"},
       true},
      {"area widget, no current area",
       [](GameUiSceneView& v) { return v.areaWidgetButton.get(); },
       {"area popup", "run refresh area popup area_intro", "run go to area_intro"},
       true},
      {"city points, shop open",
       [](GameUiSceneView& v) { return v.cityPointsOpenButton.get(); },
       {"hide shop", "city popup"},
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.element);
    // Set anew for each row, so an open shop does not leak into the next one. The gem button shows
    // the difference: "open shop 2 hardcurrency 1" when closed, "dismiss shop" when open.
    shop.open = std::string(row.element).find("shop open") != std::string::npos;
    ClickableButton* button = row.button(HudView());
    ASSERT_NE(button, nullptr);
    TapHud(*button);
    Step(2);
    EXPECT_EQ(calls.Take(), row.calls);
    // Taking the sounds here empties them for the next row, and a row without a sound must yield
    // exactly zero.
    EXPECT_EQ(Count(TakeSounds(), "btn_confirm"), row.sound ? 1 : 0);
  }
}

// Whatever a player aims at inside an element that has a button (its picture, its number, its bar)
// must reach a button: a picture or label over it that catches the ray swallows the tap.
TEST_F(HudOnBoard, APictureOrLabelInsideAHudButtonsElementPassesTheTapOn) {
  platform::ui::EventSystem* events = platform::ui::EventSystem::current();
  ASSERT_NE(events, nullptr);
  // Passing true includes inactive groups, so elements hidden at this moment are tested too.
  const std::vector<UIGroup*> groups = HudView().GetComponentsInChildren<UIGroup>(true);
  for (UIGroup* group : groups) {
    if (group->GetComponentsInChildren<platform::ui::Button>(true).empty()) continue;
    // Leaves only the group under test showing, so that a neighbour drawn over it cannot catch the
    // ray first.
    for (UIGroup* other : groups) other == group ? other->Show(false) : other->Hide(false);
    Step(1);
    for (const platform::ui::Graphic* graphic : group->GetComponentsInChildren<platform::ui::Graphic>()) {
      SCOPED_TRACE(group->gameObject().name() + " / " + graphic->gameObject().name());
      // The centre of each graphic stands for the spot a player aims at; its screen position is
      // used directly as the pointer position.
      const platform::Vector3 centre = graphic->transform().position();
      platform::ui::PointerEventData pointer(events);
      pointer.position = {centre.x, centre.y};
      std::vector<platform::ui::RaycastResult> hits;
      events->RaycastAll(pointer, hits);
      // Caught by nothing of this element: the tap goes on to what lies under it.
      if (hits.empty() || hits.front().gameObject->GetComponentInParent<UIGroup>(true) != group) continue;
      // The first hit is the one that receives the tap. It need not be a button itself: a button
      // on it or on a parent is enough, since the search goes upwards.
      EXPECT_NE(hits.front().gameObject->GetComponentInParent<platform::ui::Button>(), nullptr)
          << "the tap lands on " << hits.front().gameObject->name();
    }
  }
}

// Until the town exists the close button has no screen to leave for: the board closes and opens again.
TEST_F(HudOnBoard, TheCloseButtonComesBackToTheBoardAndTheBoardButtonOpensItOnMain) {
  // Taken before the tap because the board is open both before and after it; only a grown clear
  // count proves that it closed in between.
  const int clears = undo.clears;
  TapHud(*HudView().mergeCloseButton);
  Step(30);
  EXPECT_TRUE(Board().IsOpen());
  EXPECT_GT(undo.clears, clears) << "closed in between, so its undo steps went as at any close";
  // Closes the board directly, without the close button, so that it stays closed for the second
  // half of the test.
  Board().Hide();
  Step(30);
  ASSERT_FALSE(Board().IsOpen());
  // Drops the sounds made so far, so the single "btn_confirm" counted below belongs to the board
  // button.
  TakeSounds();
  TapHud(*HudView().inventoryButton);
  Step(30);
  EXPECT_TRUE(Board().IsOpen());
  EXPECT_EQ(Board().Grid().get(), &Main());
  EXPECT_EQ(Count(TakeSounds(), "btn_confirm"), 1);
}

TEST_F(HudOnBoard, TheStashSlotAndTheQueueButtonOfTheHudReachTheBoard) {
  PlayerInventoryDropSlot& slot = *HudView().playerInventoryDropSlot;
  EXPECT_EQ(slot.label->text(), "3/48");
  // The hook must give out the very slot of the HUD view, hence the comparison of addresses.
  EXPECT_EQ(Hook<IBoardHudHook>::Get().StashDropSlot(), &slot);
  // The same area toggles: the first tap switches to the extra inventory and the second returns to
  // the main grid, which the drag below needs.
  TapHud(*slot.droppableArea);
  Step(40);
  EXPECT_TRUE(InventoryService::Get().IsExtraInventoryActive());
  TapHud(*slot.droppableArea);
  Step(40);
  EXPECT_TRUE(InventoryService::Get().IsMainGridActive());

  // A wood dropped on the slot goes into the stash (axe_2 would fill the slot it frees with a coin).
  StartAxeWait();
  int wood = -1;
  // The loop condition ends the search at the first match, and `wood` stays -1 if there is none.
  for (int i = 0; i < static_cast<int>(Main().GetInventory().Slots().size()) && wood < 0; ++i) {
    // `rfind` with position 0 can match only at the start, so this is a prefix test: "wood_2"
    // passes, "axe_2" does not.
    if (At(i).rfind("wood_", 0) == 0) wood = i;
  }
  ASSERT_GE(wood, 0);
  const platform::Vector3 over = slot.transform().position();
  Drag(Centre(wood), {over.x, over.y});
  // "-" is how `At` reports an empty slot. The item has left the grid, and the label goes from 3
  // to 4 of 48.
  EXPECT_EQ(At(wood), "-");
  EXPECT_EQ(slot.label->text(), "4/48");

  // The freed slot takes the queued item when the queue button is tapped.
  ItemQueueView& queueView = *HudView().itemQueueView;
  // The drag above left a free slot, which gives the queued item somewhere to land. Without it the
  // tap could not be expected to empty the queue.
  Main().GetItemQueue().Add(MergeItemService::Get().Create("wood_0"));
  Step(30);
  ASSERT_TRUE(queueView.IsDisplayed());
  TapHud(*queueView.Button());
  Step(60);
  EXPECT_EQ(Main().GetItemQueue().Count(), 0);
  EXPECT_FALSE(queueView.IsDisplayed());
}

TEST_F(HudOnBoard, QueuedActionsRunOneAfterAnotherInClickOrder) {
  // Keeps the fake settings screen busy for 20 frames, so the second tap arrives while the first
  // action is still pending.
  screens.settingsFrames = 20;
  TapHud(*HudView().settingsButton);
  TapHud(*static_cast<ClickableButton*>(HudView().playerLevelView->levelButton.get()));
  EXPECT_TRUE(calls.list.empty()) << "the level popup waits for the settings screen";
  // 30 frames outlast the 20 of the settings screen and leave time for the level popup after it.
  Step(30);
  const std::vector<std::string> expected = {"run settings", "run player level popup"};
  EXPECT_EQ(calls.Take(), expected);
}

// Calls at 0, 0.5 and 1.2 seconds must open the info twice: the second falls inside the one-second
// window, the third outside. The round at time scale 0 would fail if the window were measured in
// scaled time, because that clock stands still.
TEST_F(HudOnBoard, OpenMissionInfoIgnoresCallsWithinASecondOfRealTimeAtAnyTimeScale) {
  std::shared_ptr<IMission> mission = FirstMission();
  ASSERT_NE(mission, nullptr);
  for (const float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    // 90 frames are 1.5 seconds at 60 frames a second, enough for the window left by the previous
    // round's last call to run out.
    Step(90);
    platform::Time::timeScale = timeScale;
    Hud().OpenMissionInfo(mission);  // 0 s
    Step(2);
    EXPECT_EQ(Count(TakeSounds(), "btn_confirm"), 1);
    Step(28);  // 0.5 s
    Hud().OpenMissionInfo(mission);
    Step(2);
    EXPECT_EQ(Count(TakeSounds(), "btn_confirm"), 0) << "a dropped call plays no sound";
    Step(40);  // 1.2 s
    Hud().OpenMissionInfo(mission);
    Step(2);
    // The time scale is global, so it goes back to 1 before the next round and before later tests.
    platform::Time::timeScale = 1;
    EXPECT_EQ(Count(calls.Take(), "run mission info " + mission->Id()), 2);
  }
}

TEST_F(HudOnBoard, StoryNormalAndDailyMissionsTakeTheirPathsAndOtherKindsOpenNothing) {
  std::shared_ptr<IMission> mission = FirstMission();
  ASSERT_NE(mission, nullptr);
  struct Case {
    const char* kind;
    std::vector<std::string> calls;
  };
  const std::string id = mission->Id();
  const std::vector<Case> cases = {{"story", {"run story " + id}},
                                   {"normal", {"run mission info " + id}},
                                   {"daily", {"run mission info " + id}},
                                   {"other", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string kind = c.kind;
    // One mission plays three kinds: the fake service calls it story or daily when the matching
    // pointer is set, and it counts as normal when both are null.
    missions.story = kind == "story" ? mission.get() : nullptr;
    missions.daily = kind == "daily" ? mission.get() : nullptr;
    // Drops the errors of earlier rounds, so the count below covers this kind only.
    ClearLogs();
    Hud().OpenMissionInfo(kind == "other" ? std::make_shared<OtherMission>() : mission);
    Step(2);
    EXPECT_EQ(calls.Take(), c.calls);
    const std::vector<std::string> errors = loggedErrors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Mission type OtherMission is not supported."),
              kind == "other" ? 1 : 0);
    // Together with the two frames above this makes 72, or 1.2 seconds, so the repeat-call window
    // does not swallow the next case.
    Step(70);
  }
}

// The list must equal this one entry, so the event may not set off anything else.
TEST_F(HudOnBoard, TheApplicationBecomingActiveQueuesTheOfferCheck) {
  ApplicationLifecycle::OnApplicationBecomesActive.Invoke();
  Step();
  EXPECT_EQ(calls.Take(), std::vector<std::string>{"run offer check"});
}

TEST_F(HudOnBoard, ALiveOpsUpdateSchedulesThePopupOnlyWhenTheActivityChangedAndAlwaysUpdatesTheIcons) {
  struct Case {
    LiveOpsActivityUpdatedSignal signal;
    std::vector<std::string> calls;
  };
  // The first flag decides whether a popup is scheduled and the second whether it is the "ended"
  // one. "run live-ops icons" stands in every row because the icons update regardless.
  const std::vector<Case> cases = {
      {{"harvest", true, false},
       {"activity popup for harvest", "run live-ops icons", "activity popup shown"}},
      {{"harvest", true, true},
       {"activity popup for harvest ended", "run live-ops icons", "activity popup shown"}},
      {{"harvest", false, false}, {"run live-ops icons"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal.IsActivityChanged);
    SignalBusService::Get().SignalBus().Fire(c.signal);
    Step(5);
    // The popup is not awaited: it may show before or after the icons update.
    std::vector<std::string> heard = calls.Take();
    std::vector<std::string> expected = c.calls;
    // Sorting both lists ignores order only; a missing or doubled entry still fails.
    std::sort(heard.begin(), heard.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(heard, expected);
  }
}

TEST_F(HudOnBoard, OpeningTheMissionsPanelChecksTheEndOfContentAndClosingDoesNot) {
  NotificationFlagService& flags = NotificationFlagService::Get();
  // These are the callbacks registered with the fake missions service. Calling an empty one would
  // throw, so they are checked first.
  ASSERT_TRUE(missions.onOpen && missions.onClose);
  struct Case {
    bool open;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {true, {"run update missions view", "run end of content", "scroll to bottom"}},
      {false, {"run update missions view"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    // Raised again for each case, because opening and closing must each clear it.
    flags.SetFlag(MissionService::DAILYMISSION_REFRESHED_NOTIFICATION);
    c.open ? missions.onOpen() : missions.onClose();
    Step(2);
    EXPECT_EQ(calls.Take(), c.calls);
    EXPECT_EQ(Hud().IsMissionUIOpen(), c.open);
    // The board asks through its hook, so the hook has to agree with the HUD itself.
    EXPECT_EQ(Hook<IBoardHudHook>::Get().IsMissionUIOpen(), c.open);
    EXPECT_FALSE(flags.CheckFlag(MissionService::DAILYMISSION_REFRESHED_NOTIFICATION));
  }
  Hook<IBoardHudHook>::Get().CloseMissionsList();
  // No frame passes before this check: the close must go out immediately, not through the queue.
  EXPECT_EQ(calls.Take(), std::vector<std::string>{"close missions view"});
}

TEST_F(HudOnBoard, TheButtonPoolsLiveUnderTheHudPoolsRootNamedAfterTheBoardsTemplates) {
  const ActionToolView& tool = *Board().View()->actionToolView;
  ASSERT_TRUE(tool.actionButtonTemplate);
  ASSERT_TRUE(tool.transformerButtonTemplate);
  GameObjectPool<ActionButton>* actions = Hud().ActionButtonsPool();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->Parent().parent(), HudView().poolsRoot.get());
  EXPECT_EQ(actions->Parent().gameObject().name(), tool.actionButtonTemplate->gameObject().name());
  // Lent and parked instances are added up because it does not matter whether the board is using
  // one now, only that the pool already holds at least one.
  EXPECT_GE(actions->LentCount() + actions->ParkedCount(), 1);
  GameObjectPool<TransformerActionButton>* transformers = Hud().TransformerButtonsPool();
  ASSERT_NE(transformers, nullptr);
  // The panel and the HUD must share one pool object; two equal pools would not do.
  EXPECT_EQ(tool.TransformerButtonsPool(), transformers);
  EXPECT_EQ(transformers->Parent().parent(), HudView().poolsRoot.get());
  EXPECT_EQ(transformers->Parent().gameObject().name(), tool.transformerButtonTemplate->gameObject().name());
  EXPECT_GE(transformers->LentCount() + transformers->ParkedCount(), 1);
}

TEST_F(HudOnBoard, TheBoardsInfoRefreshThroughTheHudReachesThePanel) {
  Tap(11);  // a wood item
  Step(3);
  ActionToolView& panel = *Board().View()->actionToolView;
  ASSERT_EQ(panel.CurrentState(), ActionToolView::State::RegularItem);
  // Clears the panel while the item stays selected, so only the refresh can bring the item's state
  // back.
  panel.SetState(ActionToolView::State::None);
  Hook<IBoardHudHook>::Get().RefreshMergeItemInfo();
  Step(2);
  EXPECT_EQ(panel.CurrentState(), ActionToolView::State::RegularItem);
}

TEST_F(HudOnBoard, TheBoardSwitchesTheInventoryButtonThroughTheHudHook) {
  ClickableButton& button = *HudView().inventoryButton;
  Hook<IBoardHudHook>::Get().SetInventoryButtonInteractable(false);
  EXPECT_FALSE(button.IsEnabled());
  Hook<IBoardHudHook>::Get().SetInventoryButtonInteractable(true);
  EXPECT_TRUE(button.IsEnabled());
}

TEST_F(HudOnBoard, EveryHudGroupExistsOnceAndEveryElementHasItsPlace) {
  // A multiset keeps duplicates, so a group placed twice counts 2 and fails, where a set would
  // hide it.
  std::multiset<std::string> names;
  for (UIGroup* group : HudView().GetComponentsInChildren<UIGroup>(true)) names.insert(group->groupName);
  // Values 1 to 20 without 13 give 19 names, each expected once. The total of 19 below then rules
  // out a group with any other name.
  for (int value = 1; value <= 20; ++value) {
    if (value == 13) continue;
    const std::string name(platform::EnumName(static_cast<UIGroupName>(value)));
    EXPECT_EQ(names.count(name), 1u) << name;
  }
  EXPECT_EQ(names.size(), 19u);
  for (const std::string& error : loggedErrors())
    EXPECT_EQ(error.find("has no place"), std::string::npos) << error;
}

TEST_F(HudOnBoard, CinematicBarsCoverAFifthOfTheScreenAndOutDuringInEndsAtHome) {
  GameUiSceneView& view = HudView();
  const float height = 0.2f * static_cast<float>(platform::Screen::height());
  // Pins the screen height at 2340, since 0.2 * 2340 = 468. The later checks then compare against
  // a known, nonzero height.
  ASSERT_FLOAT_EQ(height, 468);
  Hud().MoveCinematicBarsIn();
  Step(40);
  EXPECT_TRUE(view.barsContainer->activeSelf());
  EXPECT_FLOAT_EQ(view.topCinematicBar->sizeDelta().y, height);
  EXPECT_FLOAT_EQ(view.bottomCinematicBar->sizeDelta().y, height);
  // An offset of 0 is the shown position. At home the top bar sits at +468 and the bottom bar at
  // -468, each moved away by its own height.
  EXPECT_FLOAT_EQ(view.topCinematicBar->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(view.bottomCinematicBar->anchoredPosition().y, 0);

  Hud().MoveCinematicBarsOut();
  Step(40);
  EXPECT_FALSE(view.barsContainer->activeSelf());
  // Out during In, at once and half way: the bars still end at home and hidden.
  for (const int framesOfIn : {0, 15}) {
    SCOPED_TRACE(framesOfIn);
    Hud().MoveCinematicBarsIn();
    Step(framesOfIn);
    Hud().MoveCinematicBarsOut();
    Step(40);
    EXPECT_FLOAT_EQ(view.topCinematicBar->anchoredPosition().y, height);
    EXPECT_FLOAT_EQ(view.bottomCinematicBar->anchoredPosition().y, -height);
    EXPECT_FALSE(view.barsContainer->activeSelf());
  }
}

using HudLoading = HudFixture;

TEST_F(HudLoading, InitialisationQueuesTheMissionsViewAndIconsThenBindsTheRest) {
  BootToBoard();
  // Guards the range below, which takes the first five entries and would run past the end of a
  // shorter list. Later startup calls are left out of the comparison.
  ASSERT_GE(calls.list.size(), 5u);
  const std::vector<std::string> init(calls.list.begin(), calls.list.begin() + 5);
  const std::vector<std::string> expected = {"run setup missions view", "run update missions view",
                                             "run live-ops icons", "merge event level view", "area widget"};
  EXPECT_EQ(init, expected);
  // The cast yields the address of the HUD's hook base, which can differ from the address of the
  // HUD object itself.
  EXPECT_EQ(&Hook<IGameUiSceneHook>::Get(), static_cast<IGameUiSceneHook*>(&Hud()));
}

// If purchasing is ready at boot, the check runs then and later success events add nothing. If
// not, nothing runs until the first event, and the second adds nothing. Either way the total is 1.
TEST_F(HudLoading, WithPurchasingNotInitialisedTheOfferCheckRunsOnceAtItsFirstSuccess) {
  for (const bool initialised : {true, false}) {
    SCOPED_TRACE(initialised);
    shop.initialized = initialised;
    initialised ? BootToBoard() : Restart();
    Step(5);
    // Reads the list without emptying it, so the final count covers the boot and both events
    // together.
    EXPECT_EQ(Count(calls.list, "run offer check"), initialised ? 1 : 0);
    shop.initializeSuccess.Invoke();
    shop.initializeSuccess.Invoke();
    Step(2);
    EXPECT_EQ(Count(calls.Take(), "run offer check"), 1);
  }
}

TEST_F(HudLoading, AfterCloseNoSubscribedEventReachesTheHudAndItsHooksAreTheDefaults) {
  BootToBoard();
  Step(5);
  ASSERT_TRUE(Hook<IGameUiSceneHook>::IsSet());
  ASSERT_TRUE(Hook<IBoardHudHook>::IsSet());
  // Starts the asynchronous close without waiting for it; the frames after it let it finish.
  SafeFireAndForget(Hud().Close());
  Step(3);
  EXPECT_FALSE(Hook<IGameUiSceneHook>::IsSet());
  EXPECT_FALSE(Hook<IBoardHudHook>::IsSet());
  // Drops what the boot and the close recorded, so anything found at the end came from the events
  // fired below.
  calls.Take();

  ApplicationLifecycle::OnApplicationBecomesActive.Invoke();
  shop.initializeSuccess.Invoke();
  notifications.changed.Invoke();
  SignalBusService::Get().SignalBus().Fire(LiveOpsActivityUpdatedSignal{"harvest", true, false});
  // The missions callback cannot be fired like the others, so the test checks that it has been
  // taken away.
  EXPECT_FALSE(missions.onOpen);
  Step(3);
  // The message is evaluated only when the check fails, so `front()` is never called on an empty
  // list.
  EXPECT_TRUE(calls.list.empty()) << calls.list.front();
}

TEST_F(HudLoading, InGameNotificationChangesQueueTheirUpdate) {
  BootToBoard();
  calls.Take();
  notifications.changed.Invoke();
  Step();
  EXPECT_EQ(calls.Take(), std::vector<std::string>{"run in-game notifications"});
}

}  // namespace
}  // namespace hollin
