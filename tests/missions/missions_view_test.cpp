// The HUD's missions panel on its own: the counter and its highlight, the card effect by a card's
// height in the list, the badge, the drag hand-off to the town's camera, the scroll to the bottom, the
// order of the cards and the common part every card shares.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "city/i_mission_card_world_hook.h"
#include "city/missions/city_mission_properties.h"
#include "frame/configs/color_value.h"
#include "frame/configs/interface_config.h"
#include "frame/configs/string_value.h"
#include "frame/hooks/frame_hooks.h"
#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/background_mission_card_controller.h"
#include "missions/cards/icon_and_title_mission_card_controller.h"
#include "missions/cards/mission_card_container_button_controller.h"
#include "missions/cards/missions_view.h"
#include "missions/cards/setup_missions_view_command.h"
#include "missions/cards/update_missions_view_command.h"
#include "missions/configs/mission_config.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/model/i_time_objective.h"
#include "missions/model/mission.h"
#include "missions/model/mission_game_data.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/pins/mission_pin_key.h"
#include "missions/properties/mission_custom_properties.h"
#include "missions/story/story_mission.h"
#include "missions/story/story_mission_config.h"
#include "missions/toggles/toggling_step.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/transform.h"
#include "tests/missions/missions_test_support.h"
#include "tests/ui/audio_service_fixture.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/links/game_object_service.h"
#include "ui/notifications/notification_flag_service.h"

namespace hollin {
namespace {

namespace ui = platform::ui;
using platform::GameObject;

// A mission whose completability, progress and config a test sets.
class FakeMission final : public IMission {
 public:
  // The id is stored in the config alone, so Id() and MissionConfig().Id() cannot differ.
  explicit FakeMission(std::string id) { config.id = std::move(id); }
  MissionPhase GetMissionPhase() const override { return MissionPhase::Resources; }
  void SetMissionPhase(MissionPhase) override {}
  // Derived from `completable`, so it agrees with IsCompletable(); the setters do nothing, and
  // code under test cannot overwrite what the test chose.
  MissionPhaseState GetMissionPhaseState() const override {
    return completable ? MissionPhaseState::Completable : MissionPhaseState::InProgress;
  }
  void SetMissionPhaseState(MissionPhaseState) override {}
  const IMissionConfig& MissionConfig() const override { return config; }
  const std::string& Id() const override { return config.id; }
  bool ShowMissionWidget() const override { return true; }
  bool MainProgressionMission() const override { return true; }
  bool IsBookmarkedMission() const override { return false; }
  MissionProgress Progress() const override { return {progress, 1}; }
  bool IsCompletable() const override { return completable; }
  void UpdateMissionProgress() override {}
  std::vector<IMissionObjective*> GetActiveObjectives() const override {
    std::vector<IMissionObjective*> active;
    for (const auto& objective : objectives) active.push_back(objective.get());
    return active;
  }
  MissionPhase GetNextMissionPhase() const override { return MissionPhase::Completed; }

  // Qualified because the member function MissionConfig() hides the type's name inside this class.
  hollin::MissionConfig config;
  bool completable = false;
  double progress = 0;
  std::vector<std::shared_ptr<IMissionObjective>> objectives;
};

// A wait with a minute left, half done.
class FakeWait final : public IMissionObjective, public ITimeObjective {
 public:
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Resources; }
  // Stays unfulfilled whatever the provider says, so a test ends the wait through
  // FakeMission::completable and not through this objective.
  bool IsFulfilled(const IMissionsDataProvider&, void*) const override { return false; }
  MissionProgress GetProgress(const IMissionsDataProvider&, void*) const override { return {30, 60}; }
  int64_t GetTimeLeftToCompletion(MissionProgressData*) const override { return 60; }
};

// The base controller with nothing added, so the panel is tested apart from any one card's look.
class PlainCard final : public AMissionCardController {};

// Kinds go by exact id: "story2" is neither a story nor a daily mission.
class KindsDouble final : public IHudMissionsHook {
 public:
  bool IsStoryMission(const IMission& mission) const override { return mission.Id() == "story"; }
  bool IsDailyMission(const IMission& mission) const override { return mission.Id() == "daily"; }
};

// Writes down each switch of the camera input in order. Until a test sets `lookAt`, the camera
// reports no position.
class CameraDouble final : public IMissionCardWorldHook {
 public:
  void SetCameraInputAllowed(bool allowed) override { calls.push_back(allowed); }
  std::optional<platform::Vector3> CameraLookAtPosition() const override { return lookAt; }
  // The limit itself is outside: with the pin at x = 100, a camera at 98 is 2 away and in range,
  // one at 0 is 100 away and out of range.
  bool IsWithinFocusRange(const platform::Vector3& at, const platform::Vector3& position) const override {
    return platform::Vector3::Distance(at, position) < 10;
  }
  std::optional<platform::Vector3> StepPinLocation(const TogglingStep& /*step*/) const override {
    return platform::Vector3{100, 0, 0};
  }
  std::vector<bool> calls;
  std::optional<platform::Vector3> lookAt;
};

class MissionsViewTest : public testing::AudioServiceFixture {
 protected:
  void SetUp() override {
    AudioServiceFixture::SetUp();
    StartAudio();
    // The icon's name is in place before the view gets the interface config, as the highlighted
    // counter text shows that icon. The pointers lead to fixture members, so they last as long as
    // the test.
    checkmark_.value = "checkmark";
    interface_.checkmarkSpriteName = &checkmark_;
    GameObject& place = ui::CreateUiObject("Missions");
    ui::RectOf(place).set_sizeDelta({300, 120});
    view_ = &BuildMissionsView(place);
    view_->interfaceConfig = &interface_;
    pulses_ = 0;
    view_->pulseAnimation.Add(platform::Event<>::Handler::FromLambda([this] { ++pulses_; }));
    Step();
  }

  MissionsView& View() { return *view_; }
  ui::RectTransform& Viewport() { return View().scrollRect->viewRect(); }

  // A card in the list whose object sits at the given share of the viewport's height.
  AMissionCardController& CardAt(const std::string& id, float ratio) {
    // The bend, scale and offset are applied to Root, a child of the card object. The card's own
    // position, which Place sets to choose its height, is therefore not moved by them.
    GameObject& object = ui::CreateUiObject(id, &Viewport().transform());
    auto& commons = object.AddComponent<MissionCardControllerCommons>();
    GameObject& root = ui::CreateUiObject("Root", &object.transform());
    commons.rootTransform = &ui::RectOf(root);
    commons.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
    auto& card = object.AddComponent<PlainCard>();
    View().Cards()[id] = &card;
    Place(card, ratio);
    return card;
  }
  void Place(AMissionCardController& card, float ratio) {
    // Takes the viewport's position as its bottom edge: with a height of 200, ratio 0.5 puts the
    // card 100 above it and ratio 1 at the top.
    const platform::Vector3 bottom = Viewport().position();
    card.transform().set_position({bottom.x, bottom.y + ratio * Viewport().rect().height, 0});
  }
  int Snaps() {
    int snaps = 0;
    for (const std::string& group : TakePlaying()) snaps += group == "btn_snap" ? 1 : 0;
    return snaps;
  }

  StringValue checkmark_;
  InterfaceConfig interface_;
  MissionsView* view_ = nullptr;
  int pulses_ = 0;
};

// The count and the highlight come in separate calls, and the test makes them in both orders. The
// highlight decides the colours, and the pulse belongs to its change from off to on, not to the
// number shown.
TEST_F(MissionsViewTest, TheCounterShowsTheMissionsOrTheCompletableOnesWithACheckmarkAndPulsesOnce) {
  View().SetMissionsCount(3, 0);
  View().ToggleCounterHighlight(false);
  EXPECT_EQ(View().counterLabel->text(), "3");
  EXPECT_EQ(View().counterLabel->color(), View().counterLabelColorDefault);
  EXPECT_EQ(View().counterBackground->color(), View().counterBackgroundColorDefault);
  EXPECT_EQ(pulses_, 0);

  View().ToggleCounterHighlight(true);
  // One of three missions is completable, so the text turns from "3" to "1" followed by the
  // checkmark icon.
  View().SetMissionsCount(3, 1);
  EXPECT_EQ(View().counterLabel->text(), "1" + UiViewHelper::FormatIcon("checkmark", true, false));
  EXPECT_EQ(View().counterLabel->color(), View().counterLabelColorHighlight);
  EXPECT_EQ(View().counterBackground->color(), View().counterBackgroundColorHighlight);
  EXPECT_EQ(pulses_, 1);

  View().ToggleCounterHighlight(true);
  View().SetMissionsCount(3, 2);
  EXPECT_EQ(pulses_, 1) << "a second completable mission keeps the highlight without a pulse";
  View().ToggleCounterHighlight(false);
  View().ToggleCounterHighlight(true);
  EXPECT_EQ(pulses_, 2);
}

// Ratios 0, 0.5 and 1 are the bottom edge, the middle and the top edge. The tilt changes sign
// across the middle, while scale, offset and alpha are the same at both edges.
TEST_F(MissionsViewTest, CardsBendShrinkAndFadeTowardsTheEdgesOnlyWhileUnfolded) {
  AMissionCardController& low = CardAt("low", 0);
  AMissionCardController& middle = CardAt("middle", 0.5f);
  AMissionCardController& high = CardAt("high", 1);
  // A frame runs before Open() to show that the effect is tied to unfolding: the low card would be
  // at 0.85 if the folded panel shrank it too.
  Step();
  EXPECT_FLOAT_EQ(low.RootTransform()->localScale().x, 1) << "folded, no card is touched";

  View().Open();
  Step();
  struct Case {
    AMissionCardController* card;
    float degrees, scale, offset, alpha;
  };
  for (const Case& c :
       {Case{&low, -6, 0.85f, -24, 0.3f}, Case{&middle, 0, 1, 0, 1}, Case{&high, 6, 0.85f, -24, 0.3f}}) {
    SCOPED_TRACE(c.card->gameObject().name());
    ui::RectTransform& root = *c.card->RootTransform();
    float z = root.localRotation().eulerAngles().z;
    // Euler angles may be reported between 0 and 360, where a tilt of -6 reads 354; taking off 360
    // makes it -6 again.
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, c.degrees, 1e-3);
    EXPECT_NEAR(root.localScale().x, c.scale, 1e-4);
    EXPECT_NEAR(root.localScale().z, c.scale, 1e-4);
    EXPECT_NEAR(root.anchoredPosition().x, c.offset, 1e-3);
    EXPECT_NEAR(c.card->CanvasGroup()->alpha, c.alpha, 1e-4);
  }
}

// Arrival is a change between two frames, so each Place is followed by a Step that lets the view
// see the new height.
TEST_F(MissionsViewTest, ACardDraggedThroughTheMiddleSnapsOnceOnArrival) {
  AMissionCardController& card = CardAt("card", 0.2f);
  View().Open();
  Step();
  // Throws away what was played up to here, so the first Snaps() counts the arrival alone.
  TakePlaying();
  Place(card, 0.5f);
  Step();
  EXPECT_EQ(Snaps(), 1);
  Step(3);
  EXPECT_EQ(Snaps(), 0) << "staying in the middle plays nothing more";
  // The card has to be seen outside the middle for a frame before its return can count as a new
  // arrival.
  Place(card, 0.8f);
  Step();
  Place(card, 0.5f);
  Step();
  EXPECT_EQ(Snaps(), 1);
}

TEST_F(MissionsViewTest, TheBadgeFollowsOnlyTheDailyRefreshFlag) {
  ASSERT_FALSE(View().notificationBadge->activeSelf());
  View().OnNotificationFlagChanged(NotificationFlagService::PIGGY_BANK_NOTIFICATION, true);
  EXPECT_FALSE(View().notificationBadge->activeSelf());
  View().OnNotificationFlagChanged(NotificationFlagService::DAILY_MISSION_REFRESHED_NOTIFICATION, true);
  EXPECT_TRUE(View().notificationBadge->activeSelf());
  View().OnNotificationFlagChanged(NotificationFlagService::DAILY_MISSION_REFRESHED_NOTIFICATION, false);
  EXPECT_FALSE(View().notificationBadge->activeSelf());
}

TEST_F(MissionsViewTest, DraggingTheListSwitchesTheTownCameraOffUntilTheDragEnds) {
  ui::PointerEventData data;
  auto* relay = View().scrollRect->gameObject().GetComponent<MissionsListDragRelay>();
  ASSERT_NE(relay, nullptr);
  relay->OnBeginDrag(data);  // before the set-up and without the town: nothing to switch
  SetupMissionsViewCommand(&View()).Execute();
  relay->OnBeginDrag(data);
  relay->OnEndDrag(data);

  CameraDouble camera;
  // The hook is set after the command has run, so the relay must reach it at the time of the drag
  // and not depend on what was there at set-up.
  Hook<IMissionCardWorldHook>::Set(&camera);
  relay->OnBeginDrag(data);
  EXPECT_EQ(camera.calls, std::vector<bool>{false});
  relay->OnEndDrag(data);
  EXPECT_EQ(camera.calls, (std::vector<bool>{false, true}));
  // The hook points at a local double, so it is cleared before the double goes out of scope.
  Hook<IMissionCardWorldHook>::ResetIf(&camera);
}

TEST_F(MissionsViewTest, ScrollingToTheBottomWaitsOneFrame) {
  for (int i = 0; i < 12; ++i) CardAt("card" + std::to_string(i), 0);
  ui::RectOf(View().MissionsContainer()->gameObject()).set_sizeDelta({0, 4000});
  View().scrollRect->set_verticalNormalizedPosition(1);
  // The returned task is kept in a variable because the scroll finishes in a later frame; right
  // after the call the position is still 1, the top.
  auto scroll = View().ScrollToBottom();
  EXPECT_NEAR(View().scrollRect->verticalNormalizedPosition(), 1, 1e-4);
  Step();
  EXPECT_NEAR(View().scrollRect->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(MissionsViewTest, CardsAreSortedSoTheBestEndsAtTheBottom) {
  KindsDouble kinds;
  Hook<IHudMissionsHook>::Set(&kinds);
  std::vector<std::shared_ptr<FakeMission>> missions;
  auto add = [&](const std::string& id, bool completable, double progress, bool landmark = false) {
    auto mission = std::make_shared<FakeMission>(id);
    mission->completable = completable;
    mission->progress = progress;
    // A landmark is told by this property, not by its id.
    if (landmark) mission->config.AddCustomProperty(std::make_shared<LandmarkMissionProperties>());
    AMissionCardController& card = CardAt(id, 0);
    card.Setup(mission, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, false);
    // Keeps the missions alive until the order has been read, whatever the cards themselves hold.
    missions.push_back(mission);
  };
  add("daily", true, 0.1);
  add("landmark", true, 0.2, true);
  add("story", false, 0.9);
  add("other", false, 0.5);
  add("story2", false, 0.1);  // not a story by the double: -1
  // Completable missions go after the unfinished ones, so "daily" with priority 1 ends below
  // "story" with 3. Among the unfinished, "other" and "story2" share -1 and progress decides, 0.1
  // before 0.5, and "story" follows them. Of the two completable ones, the landmark's 4 puts it
  // after the daily mission's 1.
  UpdateMissionsViewCommand::SortMissionViews(View().Cards());
  std::vector<std::string> order;
  // The order is read from the siblings in the viewport, where CardAt puts the cards; children
  // that are not cards are passed over.
  for (int i = 0; i < Viewport().childCount(); ++i) {
    const std::string& name = Viewport().GetChild(i)->gameObject().name();
    if (View().Cards().count(name) != 0) order.push_back(name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"story2", "other", "story", "daily", "landmark"}));
  Hook<IHudMissionsHook>::ResetIf(&kinds);
}

// Together the checks fix the whole scale: landmark 4, story 3, items first or no objective 2,
// daily 1, level first 0, anything else -1. The kinds hook is set because story and daily come
// from it.
TEST_F(MissionsViewTest, OrderPriorityByMissionKind) {
  KindsDouble kinds;
  Hook<IHudMissionsHook>::Set(&kinds);
  testing::FakeMissionsProvider provider;
  MissionGameData record;
  auto ordinary = [&](std::vector<std::shared_ptr<IMissionObjective>> objectives, bool landmark) {
    auto config = std::make_shared<MissionConfig>();
    config->id = "ordinary";
    config->missionObjectives = std::move(objectives);
    if (landmark) config->AddCustomProperty(std::make_shared<LandmarkMissionProperties>());
    return config;
  };
  const auto items = std::make_shared<ItemMissionObjective>();
  const auto level = std::make_shared<LevelMissionObjective>();
  struct Case {
    const char* name;
    std::shared_ptr<MissionConfig> config;
    int priority;
  };
  // The landmark case has a level objective, which alone would give 0, so its 4 shows that the
  // landmark property outranks the objectives. An empty objective list ranks like items first.
  const std::vector<Case> cases = {
      {"landmark", ordinary({level}, true), 4},
      {"items first", ordinary({items, level}, false), 2},
      {"no objective", ordinary({}, false), 2},
      {"level first", ordinary({level, items}, false), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mission mission(*c.config, provider, record);
    EXPECT_EQ(UpdateMissionsViewCommand::GetMissionOrderPriority(mission), c.priority);
  }
  EXPECT_EQ(UpdateMissionsViewCommand::GetMissionOrderPriority(FakeMission("story")), 3);
  EXPECT_EQ(UpdateMissionsViewCommand::GetMissionOrderPriority(FakeMission("daily")), 1);
  // This mission has no objectives either, yet the result is -1 and not the 2 of an empty Mission:
  // a FakeMission that the hook does not name gets no rank from its objectives.
  EXPECT_EQ(UpdateMissionsViewCommand::GetMissionOrderPriority(FakeMission("anything")), -1);
  Hook<IHudMissionsHook>::ResetIf(&kinds);
}

TEST_F(MissionsViewTest, ACardIsFramedByMissionTypeAndLinkedWhileSetUp) {
  // The service must run before the card is set up, because the links checked below are looked up
  // in it.
  StartService<GameObjectService>();
  KindsDouble kinds;
  Hook<IHudMissionsHook>::Set(&kinds);
  GameObject* object =
      platform::Object::Instantiate(*platform::Prefab::Find("ItemsMissionCard"), View().MissionsContainer());
  auto& card = *object->GetComponent<AMissionCardController>();
  MissionCardControllerCommons& commons = *card.CommonCardComponentsController();
  struct Case {
    const char* id;
    bool landmark;
    bool useFrame;
    bool framed;
    platform::Color tint;
  };
  // The first case is daily and landmark at once and expects the daily tint, so daily wins. The
  // last one is daily but with the frame turned off, so no frame shows.
  const std::vector<Case> cases = {
      {"daily", true, true, true, commons.DailyMissionFrameTint()},
      {"landmark", true, true, true, commons.LandmarkMissionFrameTint()},
      {"plain", false, true, false, {}},
      {"daily", false, false, false, {}},
  };
  // The full name ends in the mission id, as in "MissionInfoButton_MissionCardsScroller_daily".
  const std::string link = "MissionInfoButton_MissionCardsScroller_";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.landmark ? " landmark" : ""));
    auto mission = std::make_shared<FakeMission>(c.id);
    if (c.landmark) mission->config.AddCustomProperty(std::make_shared<LandmarkMissionProperties>());
    // One card object goes through all the cases, so each set-up also has to undo the frame and
    // the link of the one before.
    card.Setup(mission, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, c.useFrame);
    EXPECT_EQ(commons.genericMissionFrame->gameObject().activeSelf(), c.framed);
    if (c.framed) {
      EXPECT_EQ(commons.genericMissionFrame->color(), c.tint);
    }
    EXPECT_TRUE(GameObjectService::Get().GetGameObjectLink(link + c.id).IsSome());
  }
  // The loop ended on "daily", so that name is the one in use, and "plain" from the case before
  // must be gone.
  EXPECT_FALSE(GameObjectService::Get().GetGameObjectLink(link + "plain").IsSome())
      << "a card set up for another mission leaves its earlier name";
  card.Despawn();
  EXPECT_FALSE(GameObjectService::Get().GetGameObjectLink(link + "daily").IsSome());
  Hook<IHudMissionsHook>::ResetIf(&kinds);
}

TEST_F(MissionsViewTest, ATimeCardShowsItsBarWhileRunningAndItsButtonOnceCompletable) {
  GameObject* object = platform::Object::Instantiate(*platform::Prefab::Find("IconAndTitleMissionCard"),
                                                     View().MissionsContainer());
  auto& card = *object->GetComponent<IconAndTitleMissionCardController>();
  MissionCardContainerButtonController& button =
      *card.CommonCardComponentsController()->controllerContainerButton;
  auto mission = std::make_shared<FakeMission>("wait");
  mission->objectives = {std::make_shared<FakeWait>()};
  mission->config.AddCustomProperty(std::make_shared<LandmarkMissionProperties>());
  card.Setup(mission, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, true);
  EXPECT_TRUE(card.barProgressContainer->activeSelf());
  EXPECT_FALSE(button.buttonVisualsContainer->activeSelf()) << "a running wait hides the button";
  EXPECT_TRUE(card.IsCountdownRunning());
  EXPECT_EQ(card.missionTitle->text(), IconAndTitleMissionCardController::TIME_LEFT_KEY);

  // The fake reports no change by itself, so the card is given the new state through another
  // Setup.
  mission->completable = true;
  card.Setup(mission, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, true);
  EXPECT_FALSE(card.barProgressContainer->activeSelf());
  EXPECT_TRUE(button.buttonVisualsContainer->activeSelf());
  EXPECT_FALSE(card.IsCountdownRunning());
  EXPECT_EQ(card.missionTitle->text(), IconAndTitleMissionCardController::COMPLETED_KEY);

  // Set running again so that there is a countdown for OnDespawn to stop; in the completable state
  // it is already off.
  mission->completable = false;
  card.Setup(mission, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, true);
  // Stands for the shrink and shift the list leaves on a card near an edge. A pooled card must
  // shed them, or it would show up small and displaced at its next use.
  card.RootTransform()->set_localScale({0.5f, 0.5f, 0.5f});
  card.RootTransform()->set_anchoredPosition({-24, 0});
  card.OnDespawn();
  EXPECT_FALSE(card.IsCountdownRunning()) << "a despawned card keeps no countdown of its mission";
  EXPECT_EQ(card.RootTransform()->localScale(), (platform::Vector3{1, 1, 1}));
  EXPECT_EQ(card.RootTransform()->anchoredPosition(), (platform::Vector2{0, 0}));
}

TEST_F(MissionsViewTest, AnEmptyMissionsCardTakesItsColoursOrTheCardsDefaults) {
  GameObject* object = platform::Object::Instantiate(*platform::Prefab::Find("BackgroundMissionCard"),
                                                     View().MissionsContainer());
  auto& card = *object->GetComponent<BackgroundMissionCardController>();
  card.OnCreated();
  // Read before any Setup, so it is the card's own colour and can serve as the expected default
  // later.
  const platform::Color plate = card.containerBackground->color();
  ColorValue blue;
  blue.value = {0, 0, 1, 1};
  auto coloured = std::make_shared<FakeMission>("coloured");
  // Only the background is given; the icon colour stays unset, and the card has to fall back for
  // that part alone.
  auto property = std::make_shared<EmptyMissionColorProperties>();
  property->backgroundColor = &blue;
  coloured->config.AddCustomProperty(property);
  card.Setup(coloured, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, true);
  EXPECT_EQ(card.containerBackground->color(), blue.value);
  EXPECT_EQ(card.containerIcon->color(), card.defaultEmptyMissionIconColor) << "no icon colour: the default";

  // This mission has no colour property, so a blue left from the one before would show here.
  card.Setup(std::make_shared<FakeMission>("plain"), MissionCardIgnoreOptions::None,
             MissionCardContext::MissionCardsScroller, true);
  EXPECT_EQ(card.containerBackground->color(), plate) << "the next mission starts from the plate's colour";

  StoryMissionConfig storyConfig;
  storyConfig.id = "orchard_story";
  storyConfig.cardConfig.locaKey = "story_orchard_card";
  storyConfig.cardConfig.icon = {"icon_story"};
  storyConfig.cardConfig.backgroundColor = &blue;
  auto story = std::make_shared<StoryMission>(storyConfig);
  card.Setup(story, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, true);
  EXPECT_EQ(card.containerLabel->text(), "story_orchard_card");
  EXPECT_EQ(card.containerIcon->sprite(), "icon_story");
  EXPECT_EQ(card.containerBackground->color(), blue.value);
  EXPECT_EQ(card.containerIcon->color(), card.defaultEmptyMissionIconColor) << "no icon colour set: kept";
  // Copied before the next Setup, which is expected to change the sprite.
  const std::string storyIcon = card.containerIcon->sprite();

  card.Setup(story, MissionCardIgnoreOptionsHelper::GetLandmarkMissionIgnoreOptions(),
             MissionCardContext::MissionCardsScroller, true);
  EXPECT_EQ(card.containerBackground->color(), plate) << "the story look is ignored";
  EXPECT_NE(card.containerIcon->sprite(), storyIcon);
}

TEST_F(MissionsViewTest, TheButtonSaysOpenUnlessATapMovesTheCameraToTheMissionsPlace) {
  GameObject* object =
      platform::Object::Instantiate(*platform::Prefab::Find("ItemsMissionCard"), View().MissionsContainer());
  auto& card = *object->GetComponent<AMissionCardController>();
  MissionCardContainerButtonController& button =
      *card.CommonCardComponentsController()->controllerContainerButton;
  auto label = [&button] { return button.buttonVisualsLabel->text(); };
  auto plain = std::make_shared<FakeMission>("plain");
  card.Setup(plain, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, true);
  Step();
  EXPECT_EQ(label(), MissionCardContainerButtonController::OPEN_LABEL_KEY) << "no world step: it opens";

  // The config holds a bare pointer to the step, so the step must live as long as the mission is
  // shown.
  TogglingStep step;
  auto site = std::make_shared<FakeMission>("site");
  site->config.togglingStep = &step;
  CameraDouble camera;
  camera.lookAt = platform::Vector3{0, 0, 0};
  Hook<IMissionCardWorldHook>::Set(&camera);
  card.Setup(site, MissionCardIgnoreOptions::None, MissionCardContext::MissionCardsScroller, true);
  Step();
  EXPECT_EQ(label(), MissionCardContainerButtonController::GOTO_LABEL_KEY)
      << "the place is far from the camera";
  // Only the camera changes here, with no new Setup: from 98 to 100 is a distance of 2, under the
  // limit of 10, and the label follows within a frame.
  camera.lookAt = platform::Vector3{98, 0, 0};
  Step();
  EXPECT_EQ(label(), MissionCardContainerButtonController::OPEN_LABEL_KEY) << "the camera looks at the place";
  Hook<IMissionCardWorldHook>::ResetIf(&camera);
}

// The town as a card's button sees it: one far step, a camera move that takes a second, and pins.
class TownDouble final : public IMissionCardWorldHook {
 public:
  // The camera reports the origin even after a move, so the step at x = 100 stays far away for the
  // whole test.
  std::optional<platform::Vector3> CameraLookAtPosition() const override { return platform::Vector3{}; }
  bool IsWithinFocusRange(const platform::Vector3& at, const platform::Vector3& position) const override {
    return platform::Vector3::Distance(at, position) < 10;
  }
  std::optional<platform::Vector3> StepPinLocation(const TogglingStep& /*step*/) const override {
    return platform::Vector3{100, 0, 0};
  }
  bool IsScrollingToMission() const override { return scrolling; }
  platform::async::Task<> ScrollToMission(platform::Vector3 /*target*/,
                                          bool /*isAreaUnlockMission*/) override {
    // Counts the call and raises the flag before the wait, so a tap during that second finds
    // IsScrollingToMission() true.
    ++moves;
    scrolling = true;
    platform::async::Task<> move = platform::async::DelaySeconds(1);
    co_await move;
    scrolling = false;
  }
  // Every mission has a pin here, so opening by the pin is possible and shows in `punched`.
  bool HasMissionPin(int /*pinKey*/) const override { return true; }
  void PunchMissionPin(int pinKey) override { punched.push_back(pinKey); }

  int moves = 0;
  bool scrolling = false;
  std::vector<int> punched;
};

class CardButtonTest : public MissionsViewTest {
 protected:
  void SetUp() override {
    MissionsViewTest::SetUp();
    Hook<IMissionCardWorldHook>::Set(&town_);
    Hook<IHudMissionsHook>::Set(&kinds_);
    GameObject* object = platform::Object::Instantiate(*platform::Prefab::Find("ItemsMissionCard"),
                                                       View().MissionsContainer());
    card_ = object->GetComponent<AMissionCardController>();
  }
  void TearDown() override {
    // The hooks are cleared before the base fixture tears down, so nothing there reaches the
    // doubles through them.
    Hook<IHudMissionsHook>::ResetIf(&kinds_);
    Hook<IMissionCardWorldHook>::ResetIf(&town_);
    MissionsViewTest::TearDown();
  }
  MissionCardContainerButtonController& Button() {
    return *card_->CommonCardComponentsController()->controllerContainerButton;
  }
  void Show(const std::shared_ptr<IMission>& mission, MissionCardContext context) {
    card_->Setup(mission, MissionCardIgnoreOptions::None, context, true);
  }
  // A mission whose world step is far from the camera.
  std::shared_ptr<FakeMission> Far(const std::string& id) {
    auto mission = std::make_shared<FakeMission>(id);
    mission->config.togglingStep = &step_;
    return mission;
  }
  // Taps after the double-tap guard.
  void TapLater() {
    // 45 frames are 0.75 s at 60 frames a second. Without the wait, a tap soon after another could
    // be dropped by the guard, and the test would count too few.
    Step(45);
    Button().ButtonClicked();
  }

  TogglingStep step_;
  TownDouble town_;
  KindsDouble kinds_;
  AMissionCardController* card_ = nullptr;
};

TEST_F(CardButtonTest, APooledCardRebindsItsTapToTheContextItIsShownIn) {
  auto plain = std::make_shared<FakeMission>("plain");
  const int pin = MissionPinKey::For("plain");
  struct Shown {
    MissionCardContext context;
    bool punchesThePin;
  };
  // The scroller opens by the mission's pin; the area list opens the mission without it.
  for (const Shown shown : {Shown{MissionCardContext::MissionCardsScroller, true},
                            Shown{MissionCardContext::AreaListWidget, false},
                            Shown{MissionCardContext::MissionCardsScroller, true}}) {
    SCOPED_TRACE(static_cast<int>(shown.context));
    Show(plain, shown.context);
    town_.punched.clear();
    TapLater();
    EXPECT_EQ(town_.punched, shown.punchesThePin ? std::vector<int>{pin} : std::vector<int>{});
    Step(40);
  }
}

TEST_F(CardButtonTest, AFarStepMovesTheCameraOnceAndASecondMoveMeanwhileDoesNothing) {
  auto site = Far("site");
  Show(site, MissionCardContext::MissionCardsScroller);
  TapLater();
  EXPECT_EQ(town_.moves, 1);
  EXPECT_TRUE(town_.scrolling);
  TapLater();  // 0.75 s later, the camera still moving
  EXPECT_EQ(town_.moves, 1) << "a second move while one runs does nothing";
  // Cleared while the move still runs, so a punch found later comes from the arrival.
  town_.punched.clear();
  // The 45 frames since the first tap plus these 60 make 1.75 s, well past the one second the move
  // takes.
  Step(60);
  EXPECT_FALSE(town_.scrolling);
  EXPECT_EQ(town_.punched, std::vector<int>{MissionPinKey::For("site")}) << "the pin is punched on arrival";
}

TEST_F(CardButtonTest, AStoryMissionOpensAtOnceWithoutMovingTheCamera) {
  // Has the same far step as "site" above, so its kind is what keeps the camera still.
  auto story = Far("story");  // the kinds double calls "story" a story mission
  Show(story, MissionCardContext::MissionCardsScroller);
  TapLater();
  // No frame runs between the tap and these checks, so a punch that came only after a delay would
  // be missed.
  EXPECT_EQ(town_.moves, 0);
  EXPECT_EQ(town_.punched, std::vector<int>{MissionPinKey::For("story")}) << "it opens by its pin at once";
}

}  // namespace
}  // namespace hollin
