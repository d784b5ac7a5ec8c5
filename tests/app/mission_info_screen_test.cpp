// The mission info screen in the booted game on the real content: what the controller writes (title,
// description, code, backgrounds, warning, UI state), which parts of the screen show for which mission,
// the speaker and the group line, and the paid skip of a time phase.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "city/i_mission_info_city_hook.h"
#include "city/missions/city_mission_properties.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_service.h"
#include "frame/configs/config_service.h"
#include "liveops/i_merge_events_service.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "missions/citizens/citizen_config.h"
#include "missions/configs/mission_config.h"
#include "missions/configs/skip_time_objective_cost_configuration.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_code.h"
#include "missions/info/mission_info_character_dialog_view.h"
#include "missions/info/mission_info_mission_group_view.h"
#include "missions/info/mission_info_objectives_view.h"
#include "missions/info/mission_info_rewards_view.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/info/mission_item.h"
#include "missions/info/update_mission_info_command.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/properties/character_speech_bubble.h"
#include "missions/properties/mission_custom_properties.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/json_record.h"
#include "platform/engine/poly_registry.h"
#include "shop/i_shop_scene_hook.h"
#include "tests/app/board_fixture.h"
#include "tests/app/graph_progress.h"
#include "tests/app/tracked_events.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/popups/popups_scene_controller.h"
#ifdef HOLLIN_HAS_DESKTOP
#include <iostream>

#include "tests/app/offscreen_capture.h"
#endif

namespace hollin {
namespace {

using Ids = std::vector<std::string>;

// The town's part: which screen counts as the area popup, and what the screen asked of the camera.
struct CityDouble final : IMissionInfoCityHook {
  // Two conditions must hold: the flag is set and the controller asked about is the merge board's.
  // A test can thus turn the board into the area popup and back without changing scenes.
  bool IsCityOrAreaPopup(const ISceneController& controller) const override {
    return boardIsAreaPopup && dynamic_cast<const MergeSceneController*>(&controller) != nullptr;
  }
  void StopWorldCameraMovement() override { calls.push_back("stop camera"); }
  void RunCameraAngleCommand(bool isLookingDown) override {
    // The calls are kept as words in the order they come in, so a test can compare the whole
    // sequence at once.
    calls.push_back(isLookingDown ? "look down" : "look ahead");
  }
  void ClearAreaLocator() override { calls.push_back("clear locator"); }
  bool boardIsAreaPopup = false;
  Ids calls;
};

struct EventsDouble final : IMergeEventsService {
  // An empty code stands for no event at all. Setting running to a code other than the mission's
  // own makes "another event is on".
  bool IsEventActive() const override { return !running.empty(); }
  bool IsEventCodeActive(const std::string& code) const override { return code == running; }
  std::string running;
};

struct ShopDouble final : IShopSceneHook {
  void OpenShop(ShopTapSource source, const std::string& detail, ShopSection section) override {
    // Both enums are written as numbers with the detail between them, as in "3 hardcurrency 1". An
    // empty detail leaves two spaces in a row, as in "4  7".
    opened.push_back(std::to_string(static_cast<int>(source)) + " " + detail + " " +
                     std::to_string(static_cast<int>(section)));
  }
  Ids opened;
};

// The town's objective of city points, known by its registered name: 40 of 250 points.
class CityPointMissionObjective final : public IMissionObjective {
 public:
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Resources; }
  bool IsFulfilled(const IMissionsDataProvider&, void*) const override { return false; }
  // The two numbers differ on purpose for the reader of the title test: 250 is the goal and 40 the
  // current points, so a title with 250 must have taken the goal.
  MissionProgress GetProgress(const IMissionsDataProvider&, void*) const override { return {40, 250}; }
  PLATFORM_RECORD(CityPointMissionObjective)
};

// Says which missions are daily ones, for as long as it is installed.
struct DailyDouble final : IHudMissionsHook {
  bool IsDailyMission(const IMission& mission) const override { return mission.Id() == dailyId; }
  std::string dailyId;
};

class MissionInfoScreenTest : public testing::BoardFixture {
 protected:
  // The base sets up first and the doubles are installed after it, yet still before the boot,
  // because each test boots the game in its own body. The hooks get the addresses of fixture
  // members, which is why TearDown has to take them out again before the fixture is destroyed.
  void SetUp() override {
    BoardFixture::SetUp();
    Hook<IMissionInfoCityHook>::Set(&city);
    Hook<IMergeEventsService>::Set(&events);
    Hook<IShopSceneHook>::Set(&shop);
    Hook<ITrackingHook>::Set(&tracked);
  }
  void TearDown() override {
    // The properties go back before anything else is torn down. The map keys are bare pointers to
    // the loaded configs, so those must still exist here.
    for (auto& [config, properties] : savedProperties) config->customMissionProperties = properties;
    Hook<IMissionInfoCityHook>::Reset();
    Hook<IMergeEventsService>::Reset();
    Hook<IShopSceneHook>::Reset();
    Hook<ITrackingHook>::ResetIf(&tracked);
    BoardFixture::TearDown();
  }

  MissionInfoSceneController& Screen() const { return *MissionInfoSceneController::Get(); }
  MissionInfoSceneView& View() const { return *Screen().View(); }
  // Gives null when no active mission has the id. The skip tests rely on this to see that a
  // mission is done.
  static std::shared_ptr<IMission> Mission(const std::string& id) {
    return MissionService::Get().GetActiveMissionById(id);
  }
  static std::shared_ptr<IMission> ActiveAfterTheOthers(const Ids& done, const std::string& id) {
    return testing::ActiveAfterTheOthers(done, id);
  }
  // The loaded config, changed for this test only: its properties come back at TearDown.
  MissionConfig& ConfigOf(const IMission& mission) {
    auto& config = const_cast<MissionConfig&>(dynamic_cast<const MissionConfig&>(mission.MissionConfig()));
    // emplace leaves an existing entry alone, so a second call for the same config keeps the
    // properties saved first. Overwriting them would store the test's own changes as the original
    // and bring those back at TearDown.
    savedProperties.emplace(&config, config.customMissionProperties);
    return config;
  }
  void Attach(const IMission& mission, std::shared_ptr<ICustomMissionProperties> property) {
    // Goes through ConfigOf and not the config directly, so the old properties are saved before
    // the new one is added.
    ConfigOf(mission).AddCustomProperty(std::move(property));
  }
  // On the board with no kindling anywhere: intro_01 is not met until a test puts one down.
  void BootWithoutKindling() {
    BootToBoard();
    // Has to follow the boot, since the board's items are there only then.
    RemoveAll("wood_2");
  }
  // Takes every item of the template off the board, so a mission asking for it is not met.
  void RemoveAll(const std::string& templateId) {
    // Looks through the slots of the main inventory only.
    for (int i = 0; i < static_cast<int>(Main().GetInventory().Slots().size()); ++i)
      if (At(i) == templateId) Put(i, "");
  }
  void Open(const std::shared_ptr<IMission>& mission) {
    // Fills the screen through the command and gives the game one step, but does not wait for it
    // to be open. Tests that need an open screen call Show or go through the HUD and then wait for
    // IsOpen.
    UpdateMissionInfoCommand(mission).Execute();
    Step(1);
  }
  // The mission moves to its time phase now, as a completed item phase would move it.
  static void StartTimePhase(const std::shared_ptr<IMission>& mission) {
    // The phase is kept in two places, the mission and the service's record, and both must say
    // Time. The new phase's objectives are set up next, and the progress is updated last so that
    // it is worked out from those and not from the finished item phase.
    mission->SetMissionPhase(MissionPhase::Time);
    MissionService::Get().SetSerializedMissionPhase(*mission, MissionPhase::Time);
    MissionService::Get().SetupMissionObjectivesForNewPhase(*mission, MissionPhase::Time);
    mission->UpdateMissionProgress();
  }
  static std::string Text(const platform::Ptr<platform::ui::Text>& label) { return label->text(); }
  std::string SpeakerName() const { return Text(View().characterDialogView->citizenName); }
  std::string Speech() const { return Text(View().characterDialogView->speechLabel); }
  int SpeakerModels() const { return View().characterDialogView->characterTemplateContainer->childCount(); }
  static int Balance(const char* id) { return CurrencyService::Get().GetBalance(id); }
  std::string PopupTitle() const {
    const PopupsSceneController* popups = PopupsSceneController::Get();
    // Without a popup controller or config the answer is an empty title and not a crash, so the
    // function can be polled before any popup has come up.
    return popups != nullptr && popups->PopupConfig() != nullptr ? popups->PopupConfig()->titleText : "";
  }

  // Which parts of the screen show: "dialog group objectives rewards warning daily code".
  std::string Shown() const {
    // Reads each part's own active flag, not whether its parents are active, so the answer does
    // not depend on the screen being open. The names come in a fixed order, which lets a test
    // compare one string such as "dialog rewards code".
    MissionInfoSceneView& view = View();
    std::string parts;
    auto add = [&parts](bool shown, const char* name) {
      if (!shown) return;
      if (!parts.empty()) parts += " ";
      parts += name;
    };
    add(view.characterDialogView->rootDialogContainer->activeSelf(), "dialog");
    add(view.missionGroupView->gameObject().activeSelf(), "group");
    add(view.objectivesView->gameObject().activeSelf(), "objectives");
    add(view.rewardsView->gameObject().activeSelf(), "rewards");
    add(view.warningDescriptionContainer->activeSelf(), "warning");
    // Both backgrounds must have switched: with the daily one on and the default one still on,
    // "daily" is left out and the comparison fails.
    add(view.dailyMissionBackground->activeSelf() && !view.defaultBackground->activeSelf(), "daily");
    // The code is judged by its text, so a label that is active but empty counts as not shown.
    add(!Text(view.missionCodeLabel).empty(), "code");
    return parts;
  }

  CityDouble city;
  EventsDouble events;
  ShopDouble shop;
  testing::TrackedEvents tracked{{"currencybalancechange"}};
  // Keyed by config, with the value optional, so that a config without any property list gets back
  // exactly that and not an empty list.
  std::map<MissionConfig*, std::optional<CustomMissionPropertyList>> savedProperties;
};

// The missions to be done before the one in the name is reached. Each list is the one before it
// with further missions added at its end, so a new mission in the middle of the content has to go
// into every later list too.
const Ids BEFORE_ORCHARD_02 = {"intro_01", "intro_02", "intro_03", "orchard_01"};
const Ids BEFORE_WORKSHOP_01 = {"intro_01", "intro_02", "intro_03", "orchard_01", "orchard_02", "orchard_03"};
const Ids BEFORE_WORKSHOP_03 = {"intro_01",   "intro_02",   "intro_03",    "orchard_01",
                                "orchard_02", "orchard_03", "workshop_01", "workshop_02"};
const Ids BEFORE_MARKET_02 = {"intro_01",   "intro_02",    "intro_03",    "orchard_01",  "orchard_02",
                              "orchard_03", "workshop_01", "workshop_02", "workshop_03", "market_01"};

TEST_F(MissionInfoScreenTest, TheFirstMissionShowsTheMayorItsGroupStepAndItsCode) {
  BootWithoutKindling();
  std::shared_ptr<IMission> intro = Mission("intro_01");
  ASSERT_NE(intro, nullptr);
  Open(intro);

  // The title and description come from the mission's texts, while the name and the speech come
  // from the default speaker, as intro_01 has no speaker of its own in this test.
  EXPECT_EQ(Text(View().titleLabel), "Gather kindling");
  EXPECT_EQ(Text(View().descriptionLabel), "Bring a bundle of kindling for the bakery's first fire.");
  EXPECT_EQ(SpeakerName(), "Mayor Alda");
  EXPECT_EQ(View().characterDialogView->citizenName->color(), CharacterSpeechBubble::DEFAULT_NAME_COLOR);
  EXPECT_EQ(Speech(), "Could you help the town with this?");
  EXPECT_EQ(SpeakerModels(), 1);
  EXPECT_EQ(Text(View().missionGroupView->missionGroupLabel), "Step 1 of 3");
  EXPECT_FALSE(View().missionGroupView->prellPointsContainer->activeSelf());
  EXPECT_EQ(Text(View().missionCodeLabel), MissionCode::GetMissionCode("intro_01"));
  // The line above takes its expected value from the same MissionCode function, so the length of
  // five is checked on its own.
  EXPECT_EQ(Text(View().missionCodeLabel).size(), 5u);
  EXPECT_EQ(Screen().UIState(), UIState::PopupDefault);
  EXPECT_TRUE(View().clipDecoration->activeSelf());

  // Once the kindling is there the mayor thanks the player; the model is made anew, not added.
  Put(0, "wood_2");
  // Filled a second time so that the speech is chosen from the mission's new state.
  Open(intro);
  EXPECT_EQ(Speech(), "That's everything we needed, thank you!");
  EXPECT_EQ(SpeakerModels(), 1);
}

TEST_F(MissionInfoScreenTest, EachKindOfMissionShowsItsOwnPartsOfTheScreen) {
  BootWithoutKindling();
  // make is called in the loop and not when the table is built, so each case finds the state the
  // cases before it left behind. The order therefore matters: the intro_01 cases stand before
  // those that finish the intro missions, after which intro_01 is no longer active.
  struct Case {
    const char* name;
    std::function<std::shared_ptr<IMission>()> make;
    std::string shown;
  };
  // Declared outside the table because a case captures it by reference and the loop compares its
  // address.
  DailyDouble daily;
  const std::vector<Case> cases = {
      {"resources phase, items missing", [] { return Mission("intro_01"); },
       "dialog group objectives rewards code"},
      {"resources phase, all met",
       [this] {
         // This kindling stays on the board for the later intro_01 cases, since nothing in the
         // loop takes it away.
         Put(0, "wood_2");
         return Mission("intro_01");
       },
       "dialog group objectives rewards code"},
      {"daily mission",
       [&daily] {
         daily.dailyId = "intro_01";
         Hook<IHudMissionsHook>::Set(&daily);
         return Mission("intro_01");
       },
       "dialog group objectives rewards daily"},
      {"area unlock in progress",
       [this] {
         auto intro = Mission("intro_01");
         Attach(*intro, std::make_shared<AreaUnlockMissionProperties>());
         return intro;
       },
       "group objectives rewards code"},
      {"landmark with its own speaker",
       [this] {
         auto intro = Mission("intro_01");
         // The mission has both a landmark property and a speaker of its own. The expected parts
         // lack "dialog", so the landmark decides.
         Attach(*intro, std::make_shared<LandmarkMissionProperties>());
         Attach(*intro, std::make_shared<CharacterSpeechBubble>(nullptr, "mission_info_default_speech"));
         return intro;
       },
       "group objectives rewards code"},
      {"house upgrade of an event without a character",
       [this] {
         auto intro = Mission("intro_01");
         // Static because the property holds a bare pointer to it, which is still used after this
         // function has returned.
         static MergeEventConfigEntry party;
         party.code = "bakery";
         auto house = std::make_shared<MergeEventHouseUpgradeMissionProperty>();
         house->eventConfig = &party;
         // Replaces the whole list so that the house upgrade is the mission's only property. The
         // event entry has no character set, and so the dialog stays hidden.
         ConfigOf(*intro).customMissionProperties = CustomMissionPropertyList{house};
         return intro;
       },
       "group objectives rewards code"},
      {"time phase",
       [] {
         // Time phases hide the objective list and this chain shows no group line, which leaves
         // the speaker, the rewards and the code.
         auto orchard = ActiveAfterTheOthers(BEFORE_ORCHARD_02, "orchard_02");
         StartTimePhase(orchard);
         return orchard;
       },
       "dialog rewards code"},
      {"only a currency objective short",
       [] { return ActiveAfterTheOthers(BEFORE_WORKSHOP_01, "workshop_01"); },
       "dialog objectives rewards code"},
      {"waiting phase",
       [] {
         // The level has to be reached before market_02 is asked for. The waiting phase then shows
         // the same parts as the time phase above.
         ReachLevel(5);
         return ActiveAfterTheOthers(BEFORE_MARKET_02, "market_02");
       },
       "dialog rewards code"},
  };
  // The booted game's own hook, remembered so that it can take over again once the daily case has
  // replaced it.
  IHudMissionsHook* hud = &Hook<IHudMissionsHook>::Get();
  for (const Case& c : cases) {
    std::shared_ptr<IMission> mission = c.make();
    ASSERT_NE(mission, nullptr) << c.name;
    Open(mission);
    EXPECT_EQ(Shown(), c.shown) << c.name;
    // True for the daily case alone, as it is the one that installs the double. IsSet comes first
    // so that Get is not called on an empty hook.
    if (Hook<IHudMissionsHook>::IsSet() && &Hook<IHudMissionsHook>::Get() == &daily) {
      EXPECT_EQ(Screen().UIState(), UIState::DailyMissionPopup) << c.name;
      // The double lives on this test's stack, so it must not stay installed after its case.
      Hook<IHudMissionsHook>::Set(hud);
      // The same mission as a normal one again: the backgrounds switch back and the code returns.
      Open(mission);
      EXPECT_EQ(Shown(), "dialog group objectives rewards code") << c.name;
      EXPECT_EQ(Screen().UIState(), UIState::PopupDefault) << c.name;
    }
    // Undoes the case's properties at once, since the next case may use the same config. Clearing
    // the map lets the next ConfigOf save afresh, and if an assertion ends the loop early,
    // TearDown does the restoring instead.
    for (auto& [config, properties] : savedProperties) config->customMissionProperties = properties;
    savedProperties.clear();
  }
}

TEST_F(MissionInfoScreenTest, TitlesTakeTheOverrideTheAreaUnlockOrTheConfigsOwnTextWithTheLevel) {
  BootWithoutKindling();
  std::shared_ptr<IMission> workshop = ActiveAfterTheOthers(BEFORE_WORKSHOP_03, "workshop_03");
  ASSERT_NE(workshop, nullptr);
  Open(workshop);
  const std::string title = Text(View().titleLabel);
  EXPECT_TRUE(title.starts_with("Reach level ")) << title;
  // A "{0}" left in the title would mean that the level was never put in.
  EXPECT_EQ(title.find("{0}"), std::string::npos) << title;
  // The level is cut out of the title and not written down here, so the content may change it. The
  // description must name the same one, and the space after it matters: level 1 would otherwise
  // also match a text with "Reach level 10".
  const std::string level = title.substr(std::string("Reach level ").size());
  EXPECT_TRUE(Text(View().descriptionLabel).starts_with("Reach level " + level + " "))
      << Text(View().descriptionLabel);

  // The town's city-point objective puts the points it asks for into the title.
  platform::PolyRegistry<IMissionObjective>::Get().Register<CityPointMissionObjective>(
      "CityPointMissionObjective");
  // The objectives are swapped in the loaded config itself, and the mission object stays the same.
  MissionConfig& config = ConfigOf(*workshop);
  const auto levelObjectives = config.missionObjectives;
  config.missionObjectives = {std::make_shared<CityPointMissionObjective>()};
  Open(workshop);
  EXPECT_EQ(Text(View().titleLabel), "Reach level 250");
  // Has to be done by hand: ConfigOf saves only the custom properties, so TearDown would not bring
  // the objectives back.
  config.missionObjectives = levelObjectives;

  // An override of white space falls back to the config's texts; a real one wins.
  Attach(*workshop, std::make_shared<MissionMainLocaOverrideProperty>(" \t", ""));
  Open(workshop);
  EXPECT_EQ(Text(View().titleLabel), title);
  Attach(*workshop, std::make_shared<MissionMainLocaOverrideProperty>("mission_intro_01_title", ""));
  // The override is the key of a text and not the text itself, so workshop_03 now shows the title
  // of intro_01.
  Open(workshop);
  EXPECT_EQ(Text(View().titleLabel), "Gather kindling");

  // Assigns a new list where the steps above added to the old one, so no override is left that
  // could win over the area unlock's texts.
  ConfigOf(*workshop).customMissionProperties =
      CustomMissionPropertyList{std::make_shared<AreaUnlockMissionProperties>()};
  Open(workshop);
  EXPECT_EQ(Text(View().titleLabel), "A new area");
  EXPECT_EQ(Text(View().descriptionLabel), "Clear the way to open a new part of town.");
}

TEST_F(MissionInfoScreenTest, ACompletedMissionIsRefusedAndTheScreenKeepsWhatItShowed) {
  BootWithoutKindling();
  std::shared_ptr<IMission> intro = Mission("intro_01");
  Open(intro);
  std::shared_ptr<IMission> workshop = ActiveAfterTheOthers(BEFORE_WORKSHOP_01, "workshop_01");
  // Only the phase is changed, which is enough for SetMission to refuse the mission.
  workshop->SetMissionPhase(MissionPhase::Completed);
  Screen().SetMission(workshop);
  // Compares pointers, so the very same mission object must still be the active one, even though
  // intro_01 has been finished in the meantime.
  EXPECT_EQ(Screen().ActiveMission(), intro);
  EXPECT_EQ(Text(View().titleLabel), "Gather kindling");
  ASSERT_FALSE(loggedErrors().empty());
  // Only the last error is compared, so earlier messages from the boot or the progress made do not
  // disturb the test.
  EXPECT_EQ(loggedErrors().back(),
            "Tried Setting mission with a completed mission state (mission id: workshop_01).");
}

TEST_F(MissionInfoScreenTest, OverTheAreaPopupTheClipGivesWayAndTheCameraIsStoppedAndReset) {
  BootWithoutKindling();
  // Set before the fill, because the back button and the clip are checked right after it, without
  // the screen being shown.
  city.boardIsAreaPopup = true;
  std::shared_ptr<IMission> intro = Mission("intro_01");
  Open(intro);
  EXPECT_TRUE(Screen().ShouldShowBackButton());
  EXPECT_FALSE(View().clipDecoration->activeSelf());

  Screen().Show();
  ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
  Screen().Hide();
  ASSERT_TRUE(RunUntil([this] { return !Screen().IsOpen(); }));
  // Covers the fill, the opening and the closing together, so an extra call or a different order
  // at any point fails here.
  EXPECT_EQ(city.calls, (Ids{"stop camera", "look ahead", "clear locator"}));

  // The same mission is filled again with the flag off, which shows that both changes are undone
  // and not just made once.
  city.boardIsAreaPopup = false;
  Open(intro);
  EXPECT_FALSE(Screen().ShouldShowBackButton());
  EXPECT_TRUE(View().clipDecoration->activeSelf());
}

TEST_F(MissionInfoScreenTest, AnotherEventsHouseUpgradeWarnsUntilItCanBeCompletedAndCountsItsStep) {
  BootWithoutKindling();
  std::shared_ptr<IMission> intro = Mission("intro_01");
  // The event's code is the bakery group's, so the mission keeps its place as the group's first.
  static CitizenConfig host;
  // The host and the event entry are static because the mission's property points to them until
  // TearDown puts the old properties back, and by then the locals of the test body are gone.
  host.id = "host";
  static MergeEventConfigEntry party;
  party.code = "bakery";
  party.characterConfig = &host;
  party.characterHouseMissionDialog = "mission_info_default_speech_done";
  auto house = std::make_shared<MergeEventHouseUpgradeMissionProperty>();
  house->eventConfig = &party;
  ConfigOf(*intro).customMissionProperties = CustomMissionPropertyList{house};
  // Some event is running, but its code is not the "bakery" of the house upgrade, and that is what
  // brings up the warning.
  events.running = "harvest";

  Open(intro);
  EXPECT_EQ(Shown(), "dialog group objectives rewards warning code");
  EXPECT_EQ(Text(View().warningDescriptionLabel), "Another party is on right now.");
  // The event's character, nameless here, speaks its line in the default colour.
  EXPECT_EQ(SpeakerName(), "Townsperson");
  EXPECT_EQ(Speech(), "That's everything we needed, thank you!");
  // The host has no model set, so none is made, and the mayor's does not stand in for it.
  EXPECT_EQ(SpeakerModels(), 0);
  // The first of the group: its level is 1 of the group's count + 1, and no points came before it.
  EXPECT_EQ(Text(View().missionGroupView->missionGroupLabel), "Level 1 of 4");
  EXPECT_FALSE(View().missionGroupView->prellPointsContainer->activeSelf());

  // Now the mission's own event is the running one, so there is nothing to warn about.
  events.running = "bakery";
  Open(intro);
  EXPECT_FALSE(View().warningDescriptionContainer->activeSelf());
  // Back to the other event before the kindling goes down, so that being completable is the only
  // reason left for the warning to go.
  events.running = "harvest";
  Put(0, "wood_2");
  Open(intro);
  ASSERT_EQ(intro->GetMissionPhaseState(), MissionPhaseState::Completable);
  EXPECT_FALSE(View().warningDescriptionContainer->activeSelf());
  // The text is cleared as well as the container hidden, so an old warning cannot turn up again
  // with the container.
  EXPECT_EQ(Text(View().warningDescriptionLabel), "");
}

TEST_F(MissionInfoScreenTest, AMissionsOwnSpeakerSaysItsLinesInItsColour) {
  BootWithoutKindling();
  std::shared_ptr<IMission> intro = Mission("intro_01");
  // The cast is there because the property takes a pointer to a config that is not const; the
  // mayor's config itself is not changed.
  auto& mayor = const_cast<CitizenConfig&>(ConfigService::Get().Load<CitizenConfig>("citizen_mayor"));
  auto speech =
      std::make_shared<CharacterSpeechBubble>(&mayor, "mission_intro_02_desc", "mission_intro_03_desc");
  // Differs from the default name colour, so the check below can pass only if the property's own
  // colour is used.
  speech->nameColor = platform::Color(0.1f, 0.2f, 0.3f, 1);
  Attach(*intro, speech);
  Open(intro);
  EXPECT_EQ(SpeakerName(), "Mayor Alda");
  EXPECT_EQ(View().characterDialogView->citizenName->color(), speech->nameColor);
  // The first key is spoken while the items are missing and the second once the phase is met. The
  // keys belong to other missions' descriptions, so neither line can be mistaken for the default
  // speech.
  EXPECT_EQ(Speech(), "Bring two logs to prop up the bakery's new walls.");
  Put(0, "wood_2");
  Open(intro);
  EXPECT_EQ(Speech(), "Bring a plank so the baker can put up a bread shelf.");
  EXPECT_EQ(SpeakerModels(), 1);
}

class MissionInfoSkipTest : public MissionInfoScreenTest {
 protected:
  // orchard_02 waiting 90 minutes at 10 gems an hour.
  std::shared_ptr<IMission> NinetyMinutesLeft() {
    auto& cost = const_cast<SkipTimeObjectiveCostConfiguration&>(
        ConfigService::Get().Load<SkipTimeObjectiveCostConfiguration>());
    cost.baseCostPerHour = 10;
    std::shared_ptr<IMission> orchard = ActiveAfterTheOthers(BEFORE_ORCHARD_02, "orchard_02");
    // Found in the loaded config and kept in time_, which does not own it, so that TearDown can
    // put its values back. The mission must have a time objective, because the next line
    // dereferences the result.
    time_ = const_cast<TimeMissionObjective*>(
        dynamic_cast<const TimeMissionObjective*>(FindTimeObjective(*orchard)));
    // Set before the phase starts, so that the phase begins with the full 5400 seconds. At 10 gems
    // an hour, 1.5 hours cost 15.
    time_->durationInSeconds = 90 * 60;
    StartTimePhase(orchard);
    Open(orchard);
    return orchard;
  }
  // Returns the first time objective of the config, or null when there is none.
  static const IMissionObjective* FindTimeObjective(const IMission& mission) {
    for (const auto& objective : mission.MissionConfig().MissionObjectives())
      if (dynamic_cast<const TimeMissionObjective*>(objective.get()) != nullptr) return objective.get();
    return nullptr;
  }
  bool QueueDone() {
    // The skip runs as commands on the screen's queue, so its effects can be read only after the
    // queue has come to rest.
    return RunUntil([this] { return !Screen().GetCommandQueue().IsRunning(); });
  }
  void TearDown() override {
    // Null when a test never called NinetyMinutesLeft. Otherwise the loaded config gets back its
    // 900 seconds, the "15m" a player sees for orchard_02, and a zero timestamp, which means not
    // skipped.
    if (time_ != nullptr) {
      time_->durationInSeconds = 900;
      time_->ObjectiveSkippedUnixTimestamp = 0;
    }
    MissionInfoScreenTest::TearDown();
  }
  TimeMissionObjective* time_ = nullptr;
};

TEST_F(MissionInfoSkipTest, NinetyMinutesAtTenAnHourCostFifteenGemsAndThePaidPhaseIsCompleted) {
  BootWithoutKindling();
  std::shared_ptr<IMission> orchard = NinetyMinutesLeft();
  // Twenty more gems cover the price of 15 whatever the new game starts with. The balance is read
  // after this, so the difference is the price alone.
  CurrencyService::Get().Add("HardCurrency", 20, "test");
  const int gems = Balance("HardCurrency");
  // Adding the gems may have been tracked too, so the list is emptied to make the payment the
  // first event in it.
  tracked.events.clear();

  Screen().SkipTimePhase();
  ASSERT_TRUE(QueueDone());
  EXPECT_EQ(Balance("HardCurrency"), gems - 15);
  ASSERT_FALSE(tracked.events.empty());
  // With 20 gems before the skip the event would read diff=-15 and balance=5: the change is
  // signed, and the balance is the one after paying.
  EXPECT_EQ(tracked.events.front(), "currencybalancechange currencytype=HardCurrency diff=-15 balance=" +
                                        std::to_string(gems - 15) + " action=skiptimelock");
  EXPECT_NE(time_->ObjectiveSkippedUnixTimestamp, 0);
  EXPECT_EQ(Mission("orchard_02"), nullptr) << "the paid phase was the last one: the mission is done";
}

TEST_F(MissionInfoSkipTest, DuringATutorialTheSkipIsFree) {
  BootWithoutKindling();
  std::shared_ptr<IMission> orchard = NinetyMinutesLeft();
  InstallTutorial();
  tutorial.running = true;
  // No gems are added here, since the skip must go through whatever the balance is and leave it as
  // it was.
  const int gems = Balance("HardCurrency");
  Screen().SkipTimePhase();
  ASSERT_TRUE(QueueDone());
  EXPECT_EQ(Balance("HardCurrency"), gems);
  EXPECT_EQ(Mission("orchard_02"), nullptr);
}

TEST_F(MissionInfoSkipTest, AShortBalanceOpensThePurchaseFailurePopupAndChangesNothing) {
  BootWithoutKindling();
  std::shared_ptr<IMission> orchard = NinetyMinutesLeft();
  CurrencyManager& manager = *CurrencyService::Get().Manager();
  // Brought down to zero first, so that the 14 added next are the whole balance: one gem short of
  // the price of 15. The check for more than zero avoids a deduction of nothing.
  if (const int gems = Balance("HardCurrency"); gems > 0) manager.Deduct("HardCurrency", gems);
  manager.Add("HardCurrency", 14);

  Screen().SkipTimePhase();
  // Waits for the popup's title and not for the queue, since the popup is what shows that the
  // purchase was refused.
  ASSERT_TRUE(RunUntil([this] { return !PopupTitle().empty(); }));
  EXPECT_EQ(Balance("HardCurrency"), 14);
  EXPECT_EQ(orchard->GetMissionPhase(), MissionPhase::Time);
  EXPECT_EQ(orchard->GetMissionPhaseState(), MissionPhaseState::InProgress);
  EXPECT_EQ(time_->ObjectiveSkippedUnixTimestamp, 0);
  // The refused skip must also end its commands, or the screen's queue would stay busy.
  EXPECT_FALSE(Screen().GetCommandQueue().IsRunning());

  // Its button closes the screen and opens the shop's gems for the missing one.
  const GenericPopupConfig& popup = *PopupsSceneController::Get()->PopupConfig();
  ASSERT_FALSE(popup.buttonConfigs.empty());
  const GenericPopupConfig::ButtonConfig& button = popup.buttonConfigs.front();
  // Runs the button's two actions by hand in the order of closing, the first before and the second
  // after. Either may be unset, so each is tested before it is called.
  if (button.preCloseAction) button.preCloseAction();
  if (button.postCloseAction) button.postCloseAction();
  Step(2);
  // The source is 3, the detail names the gems in small letters and the section is 1. One entry
  // also means that the shop was opened once.
  EXPECT_EQ(shop.opened, (Ids{"3 hardcurrency 1"}));
}

TEST_F(MissionInfoSkipTest, AWaitingPhaseCannotBeSkipped) {
  BootWithoutKindling();
  ReachLevel(5);
  std::shared_ptr<IMission> market = ActiveAfterTheOthers(BEFORE_MARKET_02, "market_02");
  Open(market);
  const int gems = Balance("HardCurrency");
  Screen().SkipTimePhase();
  // There is no event to wait for when nothing should happen, so a few steps are run before
  // looking for a payment, a popup or a busy queue.
  Step(5);
  EXPECT_EQ(Balance("HardCurrency"), gems);
  EXPECT_EQ(PopupTitle(), "");
  EXPECT_FALSE(Screen().GetCommandQueue().IsRunning());
  EXPECT_NE(Mission("market_02"), nullptr);
}

TEST_F(MissionInfoScreenTest, OnlyAShortCurrencyKeepsTheOtherwiseMetPhaseFromCompleting) {
  BootWithoutKindling();
  // A phase of items alone has no currency to be short of.
  EXPECT_FALSE(Screen().IsAllPhaseObjectivesExceptCurrencyMet(*Mission("intro_01")));
  std::shared_ptr<IMission> workshop = ActiveAfterTheOthers(BEFORE_WORKSHOP_01, "workshop_01");
  CurrencyManager& manager = *CurrencyService::Get().Manager();
  // Without coins the currency objective is surely short, and so it is the one thing that keeps
  // the phase from completing.
  if (const int coins = Balance("SoftCurrency"); coins > 0) manager.Deduct("SoftCurrency", coins);
  // The progress is updated after each change of the balance, so that the answer rests on the new
  // amount.
  workshop->UpdateMissionProgress();
  EXPECT_TRUE(Screen().IsAllPhaseObjectivesExceptCurrencyMet(*workshop));
  manager.Add("SoftCurrency", 100);
  workshop->UpdateMissionProgress();
  // The method asks for a currency that is still missing, so a phase with everything met gives
  // false, just like a phase that needs no currency at all.
  EXPECT_FALSE(Screen().IsAllPhaseObjectivesExceptCurrencyMet(*workshop)) << "completable now";
}

TEST_F(MissionInfoScreenTest, TheTokenShopClosesTheScreenAndOpensAtItsOffer) {
  BootWithoutKindling();
  Open(Mission("intro_01"));
  Screen().OpenTokenShop();
  Step(2);
  // Source 4 and section 7 with an empty detail, hence the two spaces.
  EXPECT_EQ(shop.opened, (Ids{"4  7"}));
}

TEST_F(MissionInfoScreenTest, TheHudOpensTheSecondBakeryStepWithEverythingAPlayerReads) {
  BootWithoutKindling();
  // Called for the progress it makes; the mission is then looked up by its id, as the HUD would be
  // given an active one.
  testing::ActiveAfterTheOthers({"intro_01"}, "intro_02");
  std::shared_ptr<IMission> intro = Mission("intro_02");
  ASSERT_NE(intro, nullptr);
  // Goes through the HUD and not the update command, so the opening itself is tested along with
  // the texts.
  GameUiSceneController::Get()->OpenMissionInfo(intro);
  ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
  Step(30);
#ifdef HOLLIN_HAS_DESKTOP
  const testing::OffscreenCapture capture =
      testing::CaptureCanvasesOffscreen("hollin_mission_info_intro_02.png");
  if (capture.rendered && !capture.file.empty())
    std::cout << "The mission info screen: " << capture.file << "\n";
#endif

  // Every label the built screen shows, as a player reads them.
  Ids shown;
  for (const platform::ui::Text* label : View().gameObject().GetComponentsInChildren<platform::ui::Text>())
    if (!label->text().empty()) shown.push_back(label->text());
  // Compares whole labels, so a text that is only part of a longer label does not count.
  auto has = [&shown](const std::string& text) {
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  };
  EXPECT_TRUE(has("Clear the rubble"));
  EXPECT_TRUE(has("Bring two logs to prop up the bakery's new walls."));
  EXPECT_TRUE(has("Mayor Alda"));
  // The new game's board already holds the two logs.
  ASSERT_TRUE(intro->IsCompletable());
  EXPECT_TRUE(has("That's everything we needed, thank you!"));
  EXPECT_TRUE(has("Step 2 of 3"));
  EXPECT_TRUE(has(MissionCode::GetMissionCode("intro_02")));

  const auto& rows = View().objectivesView->Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front()->missionIcon->sprite(), "wood_3");
  // Only the goal is fixed; the held count before the slash may change with the starting board.
  EXPECT_TRUE(rows.front()->missionProgressLabel->text().ends_with("/2"))
      << rows.front()->missionProgressLabel->text();
  EXPECT_EQ(View().rewardsView->Items().size(), 2u);

  // The device's back button (Escape in the window) closes it.
  input->KeyDown(platform::KeyCode::Escape);
  // A step between pressing and letting go gives the game a chance to see the key while it is
  // down.
  Step(1);
  input->KeyUp(platform::KeyCode::Escape);
  EXPECT_TRUE(RunUntil([this] { return !Screen().IsOpen(); }));
}

TEST_F(MissionInfoScreenTest, TheBuiltScreenHasEveryPartItsControllerAndViewsFill) {
  BootWithoutKindling();
  MissionInfoSceneView& view = View();
  // The screen must be built hidden, so that it does not show before it is asked for.
  EXPECT_TRUE(view.hideOnAwake);
  EXPECT_TRUE(view.titleLabel && view.descriptionLabel && view.missionCodeLabel);
  EXPECT_TRUE(view.warningDescriptionContainer && view.warningDescriptionLabel);
  EXPECT_TRUE(view.defaultBackground && view.dailyMissionBackground && view.clipDecoration);
  EXPECT_TRUE(view.backgroundCloseButtonImage && view.buttonsView && view.objectivesView && view.rewardsView);
  // Asserted and not just expected, since both views are dereferenced below.
  ASSERT_TRUE(view.characterDialogView && view.missionGroupView);
  const MissionInfoCharacterDialogView& dialog = *view.characterDialogView;
  EXPECT_TRUE(dialog.rootDialogContainer && dialog.characterTemplateContainer && dialog.citizenName &&
              dialog.speechLabel);
  ASSERT_NE(dialog.defaultCitizenConfig, nullptr);
  EXPECT_EQ(dialog.defaultCitizenConfig->Id(), "citizen_mayor");
  EXPECT_EQ(dialog.defaultNameColor, CharacterSpeechBubble::DEFAULT_NAME_COLOR);
  const MissionInfoMissionGroupView& group = *view.missionGroupView;
  EXPECT_TRUE(group.missionGroupLabel && group.prellPointsContainer && group.prellPointsLabel);
  // The background button's alpha goes back to the built one at every fill.
  view.ToggleBackgroundButtonImage(false);
  // Switching the image off is done through its alpha, so the fill that follows has to bring back
  // a value and not just a flag.
  EXPECT_EQ(view.backgroundCloseButtonImage->color().a, 0);
  Open(Mission("intro_01"));
  EXPECT_FLOAT_EQ(view.backgroundCloseButtonImage->color().a, view.backgroundCloseButtonOriginalAlpha);
  // Keeps the comparison above meaningful: with a built alpha of 0, an image that was never
  // restored would match it too.
  EXPECT_GT(view.backgroundCloseButtonOriginalAlpha, 0);
}

}  // namespace
}  // namespace hollin
