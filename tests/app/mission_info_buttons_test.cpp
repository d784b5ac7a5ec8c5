// The button row and the time progress view of the mission info screen in the booted game on the real
// content: which kinds show for which mission and what they read, what their presses do, and how the
// time view ticks, prices the skip and refills the screen.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "city/i_mission_info_city_hook.h"
#include "city/i_mission_info_my_city_button_hook.h"
#include "city/missions/city_mission_properties.h"
#include "economy/currency/currencies_config.h"
#include "economy/currency/currency_data.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_service.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus_service.h"
#include "liveops/i_merge_events_service.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "missions/configs/mission_config.h"
#include "missions/configs/skip_time_objective_cost_configuration.h"
#include "missions/daily/daily_mission.h"
#include "missions/daily/daily_mission_manager.h"
#include "missions/daily/generated_mission_config.h"
#include "missions/info/countdown_text.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_info_buttons_view.h"
#include "missions/info/mission_info_objectives_view.h"
#include "missions/info/mission_info_rewards_view.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/info/update_mission_info_command.h"
#include "missions/mission_updated_signal.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/app/board_fixture.h"
#include "tests/app/graph_progress.h"
#include "tests/app/tracked_events.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/popups/popups_scene_controller.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "tests/app/offscreen_capture.h"
#endif

namespace hollin {
namespace {

using Ids = std::vector<std::string>;

// Plays the merge events from two fields: an empty `running` means no event is on, and `hasData`
// set to false gives an event that runs but has no data entry.
struct EventsDouble final : IMergeEventsService {
  bool IsEventActive() const override { return !running.empty(); }
  bool IsEventCodeActive(const std::string& code) const override { return code == running; }
  std::optional<MergeEventDataEntry> ActiveEventData() const override {
    if (running.empty() || !hasData) return std::nullopt;
    return MergeEventDataEntry{running, 0, false};
  }
  std::string running;
  bool hasData = true;
};

// The server's clock: the game's fake clock once it is known.
struct ServerTimeDouble final : IServerTimeHook {
  bool HasServerTime() const override { return known; }
  // The time comes from the engine's own clock, so the frames a test steps also move the server
  // time. Clearing `known` changes only HasServerTime; this call still answers.
  platform::DateTime ServerUtcNow() const override { return platform::Engine::current()->clock().UtcNow(); }
  bool known = true;
};

struct CityDouble final : IMissionInfoCityHook {
  bool IsCityOrAreaPopup(const ISceneController& controller) const override {
    // Only the merge board's controller can count as an area popup, and only while the flag is
    // set; the pointer cast gives null for other kinds of scene.
    return boardIsAreaPopup && dynamic_cast<const MergeSceneController*>(&controller) != nullptr;
  }
  bool boardIsAreaPopup = false;
};

const Ids BEFORE_ORCHARD_02 = {"intro_01", "intro_02", "intro_03", "orchard_01"};
const Ids BEFORE_MARKET_02 = {"intro_01",   "intro_02",    "intro_03",    "orchard_01",  "orchard_02",
                              "orchard_03", "workshop_01", "workshop_02", "workshop_03", "market_01"};

class MissionInfoButtonsTest : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    BootToBoard();
    ReachLevel(3);
    // The game boots and reaches level 3 before the doubles are hooked in, so the boot runs
    // without them.
    Hook<IMergeEventsService>::Set(&events);
    Hook<IServerTimeHook>::Set(&serverTime);
    Hook<IMissionInfoCityHook>::Set(&city);
    // Without this a wood_2 already on the board could make intro_01 completable, and the cases
    // that expect missing items would see another row.
    RemoveAll("wood_2");
  }
  void TearDown() override {
    Restore();
    Hook<IMergeEventsService>::Reset();
    Hook<IServerTimeHook>::ResetIf(&serverTime);
    Hook<IMissionInfoCityHook>::Reset();
    BoardFixture::TearDown();
  }
  // The loaded configs as they were, no party, no kindling.
  void Restore() {
    for (auto& [config, saved] : savedConfigs) {
      config->customMissionProperties = saved.properties;
      config->missionObjectives = saved.objectives;
      config->connectedEvent = saved.connectedEvent;
    }
    // The saved lists hold shared pointers to the objectives, so putting a list back does not undo
    // a change inside an objective. The time objective's two fields are therefore reset here, to
    // 900 and 0.
    if (time_ != nullptr) {
      time_->durationInSeconds = 900;
      time_->ObjectiveSkippedUnixTimestamp = 0;
    }
    // A negative value marks that no cost was saved, which leaves 0 free as a real cost.
    if (savedCost_ >= 0)
      const_cast<SkipTimeObjectiveCostConfiguration&>(
          ConfigService::Get().Load<SkipTimeObjectiveCostConfiguration>())
          .baseCostPerHour = savedCost_;
    // The notes are dropped once used, so a second Restore has nothing left to put back and the
    // next ConfigOf saves afresh. The time pointer goes too, since it does not own its objective.
    savedCost_ = -1;
    savedConfigs.clear();
    time_ = nullptr;
    events.running.clear();
    RemoveAll("wood_2");
  }

  MissionInfoSceneController& Screen() const { return *MissionInfoSceneController::Get(); }
  MissionInfoButtonsView& Buttons() const { return *Screen().View()->buttonsView; }
  MissionInfoTimeProgressView& TimeView() const { return *Buttons().timeProgressView; }
  static std::shared_ptr<IMission> Mission(const std::string& id) {
    return MissionService::Get().GetActiveMissionById(id);
  }
  // The loaded config, changed until Restore.
  MissionConfig& ConfigOf(const IMission& mission) {
    // The cast to a reference throws std::bad_cast for a mission whose config is of another type,
    // so this serves only missions configured by a MissionConfig.
    auto& config = const_cast<MissionConfig&>(dynamic_cast<const MissionConfig&>(mission.MissionConfig()));
    // emplace does nothing when the config is already in the map, so a second change in the same
    // case keeps the first, untouched copy and not the altered one.
    savedConfigs.emplace(
        &config, Saved{config.customMissionProperties, config.missionObjectives, config.connectedEvent});
    return config;
  }
  void RemoveAll(const std::string& templateId) {
    for (int i = 0; i < static_cast<int>(Main().GetInventory().Slots().size()); ++i)
      if (At(i) == templateId) Put(i, "");
  }
  static void SetCoins(int coins) {
    CurrencyManager& manager = *CurrencyService::Get().Manager();
    // The whole balance is deducted first and the wanted amount added after, so the result does
    // not depend on what was there: from 40, SetCoins(25) takes 40 and adds 25. Zero amounts are
    // never passed on.
    if (const int now = CurrencyService::Get().GetBalance("SoftCurrency"); now > 0)
      manager.Deduct("SoftCurrency", now);
    if (coins > 0) manager.Add("SoftCurrency", coins);
  }
  void Open(const std::shared_ptr<IMission>& mission) {
    // Fills the screen by running the update command directly, without the HUD's opening; calling
    // it again refills the screen for a changed mission.
    UpdateMissionInfoCommand(mission).Execute();
    Step(1);
  }
  // intro_01 also asks for 25 coins.
  std::shared_ptr<IMission> IntroWithCoins() {
    std::shared_ptr<IMission> intro = Mission("intro_01");
    auto coins = std::make_shared<CurrencyMissionObjective>();
    coins->objectives = {"SoftCurrency"};
    coins->amounts = {25};
    // The callers run UpdateMissionProgress afterwards, so that the mission's state takes the
    // added objective into account.
    ConfigOf(*intro).missionObjectives.push_back(coins);
    return intro;
  }
  static void StartTimePhase(const std::shared_ptr<IMission>& mission) {
    // The phase is set on the mission and in the service's saved state alike, then the objectives
    // of that phase are set up, and the progress is computed last because it judges those
    // objectives.
    mission->SetMissionPhase(MissionPhase::Time);
    MissionService::Get().SetSerializedMissionPhase(*mission, MissionPhase::Time);
    MissionService::Get().SetupMissionObjectivesForNewPhase(*mission, MissionPhase::Time);
    mission->UpdateMissionProgress();
  }
  // orchard_02 in its time phase of `seconds`, skipped at 10 gems an hour.
  std::shared_ptr<IMission> OrchardWaiting(int seconds) {
    auto& cost = const_cast<SkipTimeObjectiveCostConfiguration&>(
        ConfigService::Get().Load<SkipTimeObjectiveCostConfiguration>());
    // Saved only the first time, or a second call before Restore would save the 10 set below as
    // the original.
    if (savedCost_ < 0) savedCost_ = cost.baseCostPerHour;
    // At 10 gems an hour a wait of 90 minutes costs 1.5 x 10 = 15 gems, and one of 84 minutes
    // costs 14.
    cost.baseCostPerHour = 10;
    std::shared_ptr<IMission> orchard = testing::ActiveAfterTheOthers(BEFORE_ORCHARD_02, "orchard_02");
    for (const auto& objective : orchard->MissionConfig().MissionObjectives())
      if (auto* time = dynamic_cast<TimeMissionObjective*>(objective.get())) time_ = time;
    // The duration is changed before the phase starts, so the wait has the new length from its
    // beginning.
    time_->durationInSeconds = seconds;
    StartTimePhase(orchard);
    // As a completed item phase tells it: the time manager starts watching the phase.
    SignalBusService::Get().SignalBus().Fire(MissionUpdatedSignal{orchard});
    return orchard;
  }

  // Which kinds show, in the row's order.
  std::string Shown() const {
    // Joins the names of the active kinds with single spaces, so the complete button and the time
    // view together read as "complete time", and a row with nothing active reads as an empty
    // string. Only each object's own flag is read, not its parents'.
    MissionInfoButtonsView& row = Buttons();
    std::string kinds;
    auto add = [&kinds](bool shown, const char* name) {
      if (!shown) return;
      if (!kinds.empty()) kinds += " ";
      kinds += name;
    };
    add(row.playButtonView->playButton->gameObject().activeSelf(), "play");
    add(row.completeButtonView->completeButton->gameObject().activeSelf(), "complete");
    add(row.incompleteButtonView->incompleteButton->gameObject().activeSelf(), "incomplete");
    add(row.continueButtonView->continueButton->gameObject().activeSelf(), "continue");
    add(row.backButtonView->backButton->gameObject().activeSelf(), "back");
    add(TimeView().gameObject().activeSelf(), "time");
    return kinds;
  }
  std::string CompleteLabel() const { return Buttons().completeButtonView->completeButtonLabel->text(); }
  bool Warned() const { return Buttons().completeButtonView->completeButtonWarningContainer->activeSelf(); }
  // The label is rich text: a sprite tag with the currency's inline icon, its name ending in _ui,
  // followed by the bare amount.
  static std::string Coins(int amount) {
    return "<sprite name=\"" + CurrencyService::Get().GetInlineIconSpriteName("SoftCurrency") + "_ui\">" +
           std::to_string(amount);
  }
  static std::string Gems(int amount) {
    return "<sprite name=\"" + CurrencyService::Get().GetInlineIconSpriteName("HardCurrency") + "_ui\">" +
           std::to_string(amount);
  }
  std::string PopupTitle() const {
    const PopupsSceneController* popups = PopupsSceneController::Get();
    // An empty title stands both for no popup scene and for no popup in it, which is why the tests
    // can wait for a title that is not empty.
    return popups != nullptr && popups->PopupConfig() != nullptr ? popups->PopupConfig()->titleText : "";
  }
  static void Press(const platform::Ptr<platform::ui::Button>& button) { button->onClick.Invoke(); }

  struct Saved {
    std::optional<CustomMissionPropertyList> properties;
    std::vector<std::shared_ptr<IMissionObjective>> objectives;
    std::string connectedEvent;
  };
  EventsDouble events;
  ServerTimeDouble serverTime;
  CityDouble city;
  std::map<MissionConfig*, Saved> savedConfigs;
  TimeMissionObjective* time_ = nullptr;
  float savedCost_ = -1;
};

TEST_F(MissionInfoButtonsTest, EachMissionShowsItsKindsOfButtonWithTheirLabels) {
  static MergeEventConfigEntry party;
  party.code = "bakery";
  struct Case {
    const char* name;
    // A function and not a ready mission, because each case has to be arranged after Restore has
    // undone the one before it.
    std::function<std::shared_ptr<IMission>()> arrange;
    const char* shown;
    std::string completeLabel;
    bool warned;
  };
  // The time phases come last: reaching them completes the missions before them.
  const std::vector<Case> cases = {
      {"items missing", [this] { return Mission("intro_01"); }, "play", "", false},
      {"items there",
       [this] {
         Put(0, "wood_2");
         return Mission("intro_01");
       },
       "complete", "Collect", false},
      {"only the coins missing",
       [this] {
         // With no coins and the wood in place, only the price of 25 is missing: the complete
         // button shows it and carries the warning.
         SetCoins(0);
         Put(0, "wood_2");
         return IntroWithCoins();
       },
       "complete", Coins(25), true},
      {"coins and items missing",
       [this] {
         SetCoins(0);
         return IntroWithCoins();
       },
       "play incomplete", "", false},
      {"another party's house upgrade",
       [this] {
         // The property names the bakery party while harvest is the one running, so no kind of
         // button is expected.
         auto house = std::make_shared<MergeEventHouseUpgradeMissionProperty>();
         house->eventConfig = &party;
         std::shared_ptr<IMission> intro = Mission("intro_01");
         ConfigOf(*intro).customMissionProperties = CustomMissionPropertyList{house};
         events.running = "harvest";
         return intro;
       },
       "", "", false},
      {"a running time phase", [this] { return OrchardWaiting(90 * 60); }, "complete time", Gems(15), false},
      {"a waiting phase",
       [] {
         // The level goes from the fixture's 3 to 5 before the missions leading up to market_02
         // are completed.
         ReachLevel(5);
         return testing::ActiveAfterTheOthers(BEFORE_MARKET_02, "market_02");
       },
       "continue time", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restore clears the board's wood and the running event and puts the configs back, so a case
    // does not see them from the one before. The coins are not covered, so cases that depend on
    // them set them.
    Restore();
    std::shared_ptr<IMission> mission = c.arrange();
    ASSERT_NE(mission, nullptr);
    // The arrangement changes the board, the balance or the config without telling the mission, so
    // its progress is computed again before the screen is filled.
    mission->UpdateMissionProgress();
    Open(mission);
    EXPECT_EQ(Shown(), c.shown);
    // An empty label means that it is not checked, as in the rows without a complete button.
    // `warned` is checked in every case.
    if (!c.completeLabel.empty()) {
      EXPECT_EQ(CompleteLabel(), c.completeLabel);
    }
    EXPECT_EQ(Warned(), c.warned);
    if (c.warned) {
      EXPECT_EQ(Buttons().completeButtonView->completeButtonWarningLabel->text(), "Not enough coins");
    }
    // The plain "complete" does not contain "incomplete", so rows with only the complete button
    // skip this. The incomplete button shows the missing price but is disabled.
    if (std::string(c.shown).find("incomplete") != std::string::npos) {
      EXPECT_EQ(Buttons().incompleteButtonView->incompleteButtonLabel->text(), Coins(25));
      EXPECT_FALSE(Buttons().incompleteButtonView->incompleteButton->interactable());
    }
    if (std::string(c.shown).find("play") != std::string::npos) {
      EXPECT_EQ(Buttons().playButtonView->playButtonLabel->text(), "Play");
    }
  }
}

TEST_F(MissionInfoButtonsTest, PlayClosesTheScreenOntoTheMainBoardAndCollectCompletesThePhase) {
  std::shared_ptr<IMission> intro = Mission("intro_01");
  // The board is hidden first, so the press itself has to open it for the check below to pass.
  MergeSceneController::Get()->Hide();
  Step(2);
  Open(intro);
  Press(Buttons().playButtonView->playButton);
  Step(2);
  EXPECT_TRUE(MergeSceneController::Get()->IsOpen());
  EXPECT_EQ(MergeSceneController::Get()->Grid()->Name(), "main");

  Put(0, "wood_2");
  intro->UpdateMissionProgress();
  Open(intro);
  Press(Buttons().completeButtonView->completeButton);
  ASSERT_TRUE(RunUntil([this] { return !Screen().GetCommandQueue().IsRunning(); }));
  EXPECT_EQ(Mission("intro_01"), nullptr);
}

TEST_F(MissionInfoButtonsTest, ThePlayButtonOfAnEventMissionFollowsTheMergeEvents) {
  struct Case {
    const char* running;
    bool hasData;
    const char* label;
    bool eventIcon;
  };
  for (const Case& c : {Case{"", true, "Choose a party", false}, Case{"bakery", true, "Party", true},
                        Case{"harvest", true, "Party", true}, Case{"harvest", false, "Close", false}}) {
    SCOPED_TRACE(std::string(c.running) + (c.hasData ? "" : " without data"));
    // Restore also clears the running event, so the event of the case is set after it.
    Restore();
    std::shared_ptr<IMission> intro = Mission("intro_01");
    ConfigOf(*intro).connectedEvent = "bakery";
    events.running = c.running;
    events.hasData = c.hasData;
    Open(intro);
    EXPECT_EQ(Buttons().playButtonView->playButtonLabel->text(), c.label);
    EXPECT_EQ(Buttons().playButtonView->playButtonEventIcon->activeSelf(), c.eventIcon);
    EXPECT_EQ(Buttons().playButtonView->playButtonIconContainer->activeSelf(), c.eventIcon);
  }
  // Another party runs: the press closes the screen and says so.
  events.running = "harvest";
  // The last pass of the loop was not restored, so intro_01 is still connected to bakery while
  // harvest runs; the popup text names bakery, the mission's own party.
  events.hasData = true;
  Open(Mission("intro_01"));
  Press(Buttons().playButtonView->playButton);
  ASSERT_TRUE(RunUntil([this] { return !PopupTitle().empty(); }));
  EXPECT_EQ(PopupTitle(), "Another party is on");
  EXPECT_EQ(PopupsSceneController::Get()->PopupConfig()->contentText, "Finish it first, then start bakery.");
}

TEST_F(MissionInfoButtonsTest, ShortOfCoinsThePressOffersThemAndCompletesNothing) {
  SetCoins(0);
  Put(0, "wood_2");
  std::shared_ptr<IMission> intro = IntroWithCoins();
  intro->UpdateMissionProgress();
  Open(intro);
  // The price is drawn in the colour for unavailable amounts, yet a press is still answered: it
  // leads to an offer, and the completion queue does not start.
  EXPECT_EQ(Buttons().completeButtonView->completeButtonLabel->color(),
            Buttons().completeButtonView->unavailableFontColor);
  Press(Buttons().completeButtonView->completeButton);
  ASSERT_TRUE(RunUntil([this] { return !PopupTitle().empty(); }));
  EXPECT_FALSE(Screen().GetCommandQueue().IsRunning());
  EXPECT_NE(Mission("intro_01"), nullptr);
}

TEST_F(MissionInfoButtonsTest, WithoutAReliableClockTheTimePhaseOnlyAsksForAConnection) {
  std::shared_ptr<IMission> orchard = OrchardWaiting(90 * 60);
  // 20 gems are more than the price of 15, so a refusal here cannot come from a short balance.
  CurrencyService::Get().Add("HardCurrency", 20, "test");
  const int gems = CurrencyService::Get().GetBalance("HardCurrency");
  serverTime.known = false;
  Open(orchard);
  Press(Buttons().completeButtonView->completeButton);
  ASSERT_TRUE(RunUntil([this] { return !PopupTitle().empty(); }));
  EXPECT_EQ(PopupTitle(), "Attention");
  EXPECT_EQ(PopupsSceneController::Get()->PopupConfig()->contentText,
            "Connect to the internet to finish this step.");
  Step(3);
  EXPECT_EQ(CurrencyService::Get().GetBalance("HardCurrency"), gems);
  EXPECT_EQ(orchard->GetMissionPhase(), MissionPhase::Time);
}

TEST_F(MissionInfoButtonsTest, TheSkipPriceIsSilentAtFirstThenRebuildsTheLabelOnEachChangeAlsoToZero) {
  std::shared_ptr<IMission> orchard = OrchardWaiting(90 * 60);
  Open(orchard);
  std::vector<bool> told;
  struct Listener {
    std::vector<bool>* told;
    void On(bool value) { told->push_back(value); }
  } listener{&told};
  TimeView().OnTimeSkipPriceChanged.Add(platform::Event<bool>::Handler::From(&listener, &Listener::On));

  Step(3, 1.0);
  EXPECT_TRUE(told.empty()) << "the first price raises nothing";
  // Some of the wait is gone, yet the price is still 15: a part of a gem is rounded up.
  EXPECT_EQ(TimeView().CurrentTimeSkipPrice(), 15);
  EXPECT_EQ(CompleteLabel(), Gems(15));
  const float bar = TimeView().timeLeftProgressSlider->value();
  EXPECT_GT(bar, 0.0F);

  // Six minutes later 84 are left: 14 gems.
  Step(360, 1.0);
  // Hundreds of frames passed but one entry was added: the event follows a change of the price,
  // not each frame.
  EXPECT_EQ(told, (std::vector<bool>{false}));
  EXPECT_EQ(CompleteLabel(), Gems(14));
  EXPECT_GT(TimeView().timeLeftProgressSlider->value(), bar);

  // A skip made free: a change to 0 is told too.
  const_cast<SkipTimeObjectiveCostConfiguration&>(
      ConfigService::Get().Load<SkipTimeObjectiveCostConfiguration>())
      .baseCostPerHour = 0;
  Step(5, 1.0);
  EXPECT_EQ(told, (std::vector<bool>{false, false}));
  EXPECT_EQ(CompleteLabel(), Gems(0));
  // The handler is named by the same object and method as when it was added; it has to come off
  // because the listener lives only in this test body.
  TimeView().OnTimeSkipPriceChanged.Remove(platform::Event<bool>::Handler::From(&listener, &Listener::On));
}

TEST_F(MissionInfoButtonsTest, ATimePhaseEndingWhileOpenRefillsTheScreenAsCompletableWithAFullBar) {
  std::shared_ptr<IMission> orchard = OrchardWaiting(5);
  Open(orchard);
  EXPECT_EQ(Shown(), "complete time");
  // 5 seconds at 10 gems an hour come to about 0.014 gems, which rounds up to the 1 on the label.
  EXPECT_EQ(CompleteLabel(), Gems(1));

  // Frames are capped below a second of game time: give the wait's timer room to fire.
  Step(30, 1.0);
  ASSERT_EQ(orchard->GetMissionPhaseState(), MissionPhaseState::Completable);
  // The row keeps its two kinds when the time is up; what changes is the label, from the price to
  // Collect, because nothing is left to skip.
  EXPECT_EQ(Shown(), "complete time");
  EXPECT_EQ(CompleteLabel(), "Collect");
  EXPECT_FLOAT_EQ(TimeView().timeLeftProgressSlider->value(), 1.0F);
  EXPECT_EQ(TimeView().timeLeftLabel->label->text(), "Done");
  // A fulfilled objective does not tick: no price is computed any more.
  Step(3, 1.0);
  EXPECT_EQ(TimeView().CurrentTimeSkipPrice(), 0);
}

TEST_F(MissionInfoButtonsTest, OverTheAreaPopupTheBackButtonShows) {
  std::shared_ptr<IMission> intro = Mission("intro_01");
  Open(intro);
  EXPECT_EQ(Shown(), "play");
  // The board now passes for an area popup, so the same mission opened again gains the back button
  // beside play.
  city.boardIsAreaPopup = true;
  Open(intro);
  EXPECT_EQ(Shown(), "play back");
}

TEST_F(MissionInfoButtonsTest, ABookmarkedSecondLandmarkReplacesTheFirst) {
  static LandmarkConfig mill;
  mill.landmarkId = "mill";
  static LandmarkConfig well;
  well.landmarkId = "well";
  // The property keeps the plain address of the landmark, so the landmarks are static and passed
  // by reference; a copy would be gone when the lambda returns.
  auto landmark = [](LandmarkConfig& config) {
    auto property = std::make_shared<LandmarkMissionProperties>();
    property->landmarkConfig = &config;
    return property;
  };
  std::shared_ptr<IMission> intro = Mission("intro_01");
  MissionInfoButtonsBookmarkView& bookmark = *Buttons().bookmarkButtonView;
  Open(intro);
  EXPECT_FALSE(bookmark.toggleLandmarkBookmarkButton->gameObject().activeSelf()) << "not a landmark mission";

  ConfigOf(*intro).customMissionProperties = CustomMissionPropertyList{landmark(mill)};
  Open(intro);
  ASSERT_TRUE(bookmark.toggleLandmarkBookmarkButton->gameObject().activeSelf());
  EXPECT_EQ(bookmark.bookmarkIcon->sprite(), bookmark.uncheckedSprite);
  Press(bookmark.toggleLandmarkBookmarkButton);
  EXPECT_EQ(MissionService::Get().GetBookmarkedLandmarkIds(), (Ids{"mill"}));
  EXPECT_EQ(bookmark.bookmarkIcon->sprite(), bookmark.checkedSprite);

  // The whole property list is replaced, so the mission now belongs to the well alone. The
  // bookmark still names the mill, hence the unchecked icon.
  ConfigOf(*intro).customMissionProperties = CustomMissionPropertyList{landmark(well)};
  Open(intro);
  EXPECT_EQ(bookmark.bookmarkIcon->sprite(), bookmark.uncheckedSprite);
  Press(bookmark.toggleLandmarkBookmarkButton);
  EXPECT_EQ(MissionService::Get().GetBookmarkedLandmarkIds(), (Ids{"well"}));
  // Pressed again, it takes the bookmark off.
  Press(bookmark.toggleLandmarkBookmarkButton);
  EXPECT_TRUE(MissionService::Get().GetBookmarkedLandmarkIds().empty());
  EXPECT_EQ(bookmark.bookmarkIcon->sprite(), bookmark.uncheckedSprite);
}

TEST_F(MissionInfoButtonsTest, TheTownsMyCityButtonIsSetUpWithTheMissionAndUnregisteredWithTheRow) {
  struct MyCityDouble final : IMissionInfoMyCityButtonHook {
    void Setup(const std::shared_ptr<IMission>& mission) override {
      calls.push_back("setup " + mission->Id());
    }
    void Unregister() override { calls.push_back("unregister"); }
    Ids calls;
  } myCity;
  // The double lives in the test body, so it is taken off the hook before the body ends. The exact
  // list of calls also shows that opening once sets the button up once.
  Hook<IMissionInfoMyCityButtonHook>::Set(&myCity);
  Open(Mission("intro_01"));
  Buttons().Unregister();
  Hook<IMissionInfoMyCityButtonHook>::ResetIf(&myCity);
  EXPECT_EQ(myCity.calls, (Ids{"setup intro_01", "unregister"}));
}

}  // namespace
}  // namespace hollin

namespace hollin {
namespace {

// A daily mission's buttons: the re-roll with its price, and the complete button over the token cap.
class MissionInfoDailyButtonsTest : public MissionInfoButtonsTest {
 protected:
  void SetUp() override {
    MissionInfoButtonsTest::SetUp();
    // Tracking is hooked in after the base SetUp has booted the game and raised the level, so
    // balance changes made there are not in the list.
    Hook<ITrackingHook>::Set(&tracked);
  }
  void TearDown() override {
    Hook<ITrackingHook>::ResetIf(&tracked);
    MissionInfoButtonsTest::TearDown();
  }
  static DailyMissionManager& Daily() { return *MissionService::Get().GetDailyMissionManager(); }
  // Looks the mission up on each call, so after a re-roll it gives the new one; null when the list
  // is empty.
  static std::shared_ptr<DailyMission> TheDaily() {
    return Daily().Missions().empty() ? nullptr : Daily().Missions().front();
  }
  static int Balance(const char* currency) { return CurrencyService::Get().GetBalance(currency); }
  static void SetGems(int gems) {
    // Goes through the manager and not the service's Add, and the tests that expect no tracked
    // events rely on these changes not being reported.
    CurrencyManager& manager = *CurrencyService::Get().Manager();
    if (const int now = Balance("HardCurrency"); now > 0) manager.Deduct("HardCurrency", now);
    if (gems > 0) manager.Add("HardCurrency", gems);
  }
  MissionInfoButtonsReRollView& ReRoll() const { return *Buttons().reRollButtonView; }
  std::string ReRollLabel() const { return ReRoll().reRollButtonLabel->text(); }
  // The daily mission's items put over the first slots: its phase can be completed.
  void FulfilItems(const DailyMission& mission) {
    // One slot counter runs across the objectives, so two of one item and one of another fill
    // slots 0, 1 and 2. Objectives that ask for no items are passed over.
    int slot = 0;
    for (const auto& objective : mission.Config().MissionObjectives()) {
      const auto* items = dynamic_cast<const ItemMissionObjective*>(objective.get());
      if (items == nullptr) continue;
      for (const auto& [id, amount] : items->GetMissionObjectivesIds())
        for (int i = 0; i < amount; ++i) {
          Put(slot++, id);
        }
    }
  }
  testing::TrackedEvents tracked{{"currencybalancechange"}};
};

TEST_F(MissionInfoDailyButtonsTest, TheFirstReRollOfTheDayIsFreeThenEachIsPaidInGemsAndShownAtOnce) {
  Open(Mission("intro_01"));
  EXPECT_FALSE(ReRoll().reRollButton->gameObject().activeSelf()) << "only daily missions re-roll";

  const std::shared_ptr<DailyMission> first = TheDaily();
  ASSERT_NE(first, nullptr);
  const std::string firstId = first->Id();
  // 12 gems walk through the three prices: the free re-roll leaves 12, the one for 5 leaves 7, and
  // 7 is short of the next price of 10.
  SetGems(12);
  Open(first);
  ASSERT_TRUE(ReRoll().reRollButton->gameObject().activeSelf());
  EXPECT_TRUE(ReRoll().reRollButton->interactable());
  EXPECT_EQ(ReRoll().reRollDescriptionLabel->text(), "Ask for something else");
  const std::string gemIcon = CurrencyService::Get().GetInlineIconSpriteName("HardCurrency");
  EXPECT_TRUE(ReRollLabel().ends_with("Free")) << ReRollLabel();
  EXPECT_EQ(ReRollLabel().find(gemIcon), std::string::npos) << "a free re-roll shows no currency";

  Press(ReRoll().reRollButton);
  Step(2);
  const std::shared_ptr<DailyMission> second = TheDaily();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->Id(), firstId);
  EXPECT_EQ(Balance("HardCurrency"), 12) << "the free re-roll takes nothing";
  EXPECT_TRUE(tracked.events.empty());
  // The screen shows the new mission: its button now asks the next price.
  EXPECT_TRUE(ReRollLabel().ends_with("5")) << ReRollLabel();
  EXPECT_NE(ReRollLabel().find(gemIcon), std::string::npos);

  Press(ReRoll().reRollButton);
  Step(2);
  const std::shared_ptr<DailyMission> third = TheDaily();
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third->Id(), second->Id());
  EXPECT_EQ(Balance("HardCurrency"), 7);
  // One event for two re-rolls: the free one reported nothing, the paid one a difference of -5.
  ASSERT_EQ(tracked.events.size(), 1u);
  EXPECT_NE(tracked.events.front().find("diff=-5"), std::string::npos) << tracked.events.front();
  EXPECT_NE(tracked.events.front().find("action=dailymissionreroll"), std::string::npos);
  EXPECT_TRUE(ReRollLabel().ends_with("10")) << ReRollLabel();

  // 7 gems for a price of 10: nothing is replaced, the shop is offered.
  Press(ReRoll().reRollButton);
  ASSERT_TRUE(RunUntil([this] { return !PopupTitle().empty(); }));
  EXPECT_EQ(TheDaily(), third);
  EXPECT_EQ(Balance("HardCurrency"), 7);
}

TEST_F(MissionInfoDailyButtonsTest, TheHudOpensTheStartingBoardsDailyMissionWithAFreeReRoll) {
  const std::shared_ptr<DailyMission> daily = TheDaily();
  ASSERT_NE(daily, nullptr);
  GameUiSceneController::Get()->OpenMissionInfo(daily);
  ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
  Step(30);
#ifdef HOLLIN_HAS_DESKTOP
  const testing::OffscreenCapture capture =
      testing::CaptureCanvasesOffscreen("hollin_mission_info_daily_reroll.png");
  if (capture.rendered && !capture.file.empty())
    std::cout << "The daily mission's info screen: " << capture.file << "\n";
#endif
  // activeInHierarchy also needs the parents to be active, which activeSelf in the other tests
  // does not tell, so this checks the button within the opened screen.
  ASSERT_TRUE(ReRoll().reRollButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(ReRollLabel().ends_with("Free")) << ReRollLabel();
  EXPECT_EQ(ReRoll().reRollDescriptionLabel->text(), "Ask for something else");
}

TEST_F(MissionInfoDailyButtonsTest, ABalanceThatRanShortDuringTheSpendConfirmationReplacesNothing) {
  const std::shared_ptr<DailyMission> first = TheDaily();
  ASSERT_NE(first, nullptr);
  Open(first);
  Press(ReRoll().reRollButton);  // the free one
  Step(2);
  const std::shared_ptr<DailyMission> paid = TheDaily();
  ASSERT_NE(paid, nullptr);
  // Enough for the price of 5 when the button is pressed; the balance falls only once the
  // confirmation is up.
  SetGems(100);
  // Gems are asked to be confirmed from 50: make the price of 5 ask too.
  auto& info = const_cast<CurrenciesConfig&>(*CurrencyService::Get().Config());
  // The optional stays empty if no entry is for gems, and the assert then stops the test before it
  // goes on with an unchanged threshold.
  std::optional<int> savedThreshold;
  for (auto& entry : info.currenciesInfo)
    if (entry.currencyId == "HardCurrency") {
      savedThreshold = entry.spendAmountConfirmationThreshold;
      entry.spendAmountConfirmationThreshold = 1;
    }
  ASSERT_TRUE(savedThreshold.has_value());
  Press(ReRoll().reRollButton);
  ASSERT_TRUE(RunUntil([] { return PopupsSceneController::Get()->PopupConfig() != nullptr; }));
  // 2 gems no longer cover the 5 that the open confirmation asks about, so the payment has to be
  // judged again when the choice is made.
  SetGems(2);
  // The confirmation's own button; a copy: pressing it replaces the shown popup.
  const std::vector<GenericPopupConfig::ButtonConfig> buttons =
      PopupsSceneController::Get()->PopupConfig()->buttonConfigs;
  bool confirmed = false;
  // The confirming choice here is the Negative button that carries an action, picked by type and
  // not by position.
  for (const auto& button : buttons)
    if (button.type == PopupButton::Type::Negative && button.postCloseAction) {
      button.postCloseAction();
      confirmed = true;
    }
  // Without a button pressed nothing would be replaced either, so the test makes sure that the
  // choice was really made.
  EXPECT_TRUE(confirmed);
  Step(2);
  for (auto& entry : info.currenciesInfo)
    if (entry.currencyId == "HardCurrency") entry.spendAmountConfirmationThreshold = *savedThreshold;
  EXPECT_EQ(TheDaily(), paid) << "nothing was paid, nothing is replaced";
  EXPECT_EQ(Balance("HardCurrency"), 2);
  EXPECT_TRUE(tracked.events.empty());
}

TEST_F(MissionInfoDailyButtonsTest, OverTheTokenCapCollectWarnsAndThePopupOffersTheShopOrCollectsWhatFits) {
  const std::shared_ptr<DailyMission> daily = TheDaily();
  ASSERT_NE(daily, nullptr);
  auto& config = const_cast<GeneratedMissionConfig&>(daily->Config());
  CurrencyReward* tokens = nullptr;
  for (const auto& reward : config.rewards)
    if (auto* currency = dynamic_cast<CurrencyReward*>(reward.get());
        currency != nullptr && currency->CurrencyId() == "TokenCurrency")
      tokens = currency;
  // The generated mission may come without a token reward, so one is added then; the pointer is
  // only borrowed, and the config's list owns the reward.
  if (tokens == nullptr) {
    auto added = std::make_shared<CurrencyReward>();
    added->SetCurrencyId("TokenCurrency");
    config.rewards.push_back(added);
    tokens = added.get();
  }
  tokens->SetAmount(10);
  // Tokens are capped at 20 here: 16 held leave room for 4.
  CurrencyManager& manager = *CurrencyService::Get().Manager();
  auto* setup = const_cast<CurrencySetup*>(manager.Setup().Find("TokenCurrency"));
  ASSERT_NE(setup, nullptr);
  const int savedCap = setup->cap;
  setup->cap = 20;
  // Read back through the service, to be sure that the changed setup is the one it uses.
  const int cap = CurrencyService::Get().GetCapValue("TokenCurrency");
  ASSERT_EQ(cap, 20);
  if (const int now = Balance("TokenCurrency"); now > 0) manager.Deduct("TokenCurrency", now);
  // 20 - 4 = 16 tokens are held, so of the 10 rewarded 4 fit and 6 would be over the cap.
  manager.Add("TokenCurrency", cap - 4);
  FulfilItems(*daily);
  daily->UpdateMissionProgress();
  ASSERT_EQ(daily->GetMissionPhaseState(), MissionPhaseState::Completable);

  Open(daily);
  EXPECT_TRUE(Warned());
  EXPECT_EQ(Buttons().completeButtonView->completeButtonWarningLabel->text(), "Token limit");
  // Gathers the amounts drawn in the warning colour: one label with +4, the room left, and not the
  // +10 of the reward.
  std::vector<std::string> warned;
  for (const auto& shown : Screen().View()->rewardsView->Items())
    if (shown && shown->rewardAmount->color() == shown->warningColor)
      warned.push_back(shown->rewardAmount->text());
  EXPECT_EQ(warned, std::vector<std::string>{"+4"}) << "the reward row judges the room as the button does";
  Press(Buttons().completeButtonView->completeButton);
  ASSERT_TRUE(RunUntil([this] { return !PopupTitle().empty(); }));
  // A copy: a button's action replaces the shown popup.
  const GenericPopupConfig popup = *PopupsSceneController::Get()->PopupConfig();
  EXPECT_EQ(PopupTitle(), "Too many tokens");
  EXPECT_EQ(popup.contentText, "Only 4 of your 10 tokens fit. Collect anyway?");
  ASSERT_NE(popup.extraContentTemplate, nullptr);
  const auto* item = popup.extraContentTemplate->GetComponent<LevelRewardItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->rewardAmount->text(), "+4");
  ASSERT_EQ(popup.buttonConfigs.size(), 2u);
  EXPECT_EQ(popup.buttonConfigs[0].text, "Shop");
  EXPECT_EQ(popup.buttonConfigs[0].type, PopupButton::Type::Positive);
  EXPECT_EQ(popup.buttonConfigs[1].text, "Collect");
  EXPECT_TRUE(TheDaily() == daily) << "nothing is collected before a choice";

  // The shop closes the screen and completes nothing.
  popup.buttonConfigs[0].postCloseAction();
  Step(2);
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_EQ(TheDaily(), daily);

  // Collecting anyway completes the mission: the next daily one takes its place.
  Open(daily);
  Press(Buttons().completeButtonView->completeButton);
  ASSERT_TRUE(RunUntil([this] { return !PopupTitle().empty(); }));
  const std::function<void()> collect =
      PopupsSceneController::Get()->PopupConfig()->buttonConfigs[1].postCloseAction;
  collect();
  // The queue is idle before a completion starts as well as after it, so the wait also asks for
  // another daily mission.
  ASSERT_TRUE(
      RunUntil([this, &daily] { return !Screen().GetCommandQueue().IsRunning() && TheDaily() != daily; }));
  // 16 held and 10 rewarded would make 26; the balance stops at 20.
  EXPECT_EQ(Balance("TokenCurrency"), cap);
  setup->cap = savedCap;
}

TEST_F(MissionInfoDailyButtonsTest, UnderTheTokenCapCollectCompletesAtOnce) {
  const std::shared_ptr<DailyMission> daily = TheDaily();
  ASSERT_NE(daily, nullptr);
  FulfilItems(*daily);
  daily->UpdateMissionProgress();
  ASSERT_EQ(daily->GetMissionPhaseState(), MissionPhaseState::Completable);
  Open(daily);
  EXPECT_FALSE(Warned());
  Press(Buttons().completeButtonView->completeButton);
  ASSERT_TRUE(
      RunUntil([this, &daily] { return !Screen().GetCommandQueue().IsRunning() && TheDaily() != daily; }));
  // An empty title shows that no question came up on the way to the completion.
  EXPECT_TRUE(PopupTitle().empty());
}

}  // namespace
}  // namespace hollin
