// The missions panel of the HUD and the mission info screen it opens, in the booted game on the real
// content: the road a player takes with taps only (panel, card, "Collect") down to the save and a
// restart, three missions in a row that each end back on the board (until the town exists), the
// screen's close onto the board, the cards the panel keeps, a mission no card can show, the card
// button's guard, and what the screen shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "economy/views/base_currency_view.h"
#include "frame/configs/config_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/items_mission_card_controller.h"
#include "missions/cards/mission_card_container_button_controller.h"
#include "missions/cards/missions_view.h"
#include "missions/cards/update_missions_view_command.h"
#include "missions/configs/mission_chain.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_info_buttons_view.h"
#include "missions/info/mission_info_objectives_view.h"
#include "missions/info/mission_info_rewards_view.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/info/mission_item.h"
#include "missions/model/i_mission_objective.h"
#include "missions/model/mission.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/transform.h"
#include "save/game_data/game_data_service.h"
#include "save/splash/game_splash_scene_controller.h"
#include "tests/app/board_fixture.h"
#include "ui/game_ui_service.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/states/ui_group.h"
#include "ui/states/ui_group_name.h"
#ifdef HOLLIN_HAS_DESKTOP
#include "tests/app/offscreen_capture.h"
#endif

namespace hollin {
namespace {

// Missions are driven here by taps at the positions of real controls or by direct calls on the
// controllers, and the results are read back from labels, balances, the board's items and the save
// file. The helpers fetch the controllers again at each call, so they still work after a restart
// has replaced them. Opening, closing and collecting take several frames, which is why the tests
// wait on a condition with RunUntil, often step a little further, and only then check.
class MissionsPanel : public testing::BoardFixture {
 protected:
  GameUiSceneController& Hud() const { return *GameUiSceneController::Get(); }
  MissionsView& Panel() const { return *Hud().View()->missionsView; }
  MissionInfoSceneController& Screen() const { return *MissionInfoSceneController::Get(); }
  std::shared_ptr<IMission> Active(const std::string& id) const {
    return MissionService::Get().GetActiveMissionById(id);
  }
  // Null means either that the panel has no card under this id or that its card is of another
  // kind, since the cast fails then. Tests poll it to wait for a card and also use it to see that
  // one is gone.
  ItemsMissionCardController* Card(const std::string& id) const {
    auto found = Panel().Cards().find(id);
    return found == Panel().Cards().end() ? nullptr
                                          : dynamic_cast<ItemsMissionCardController*>(found->second.get());
  }
  // Only x and y are used, so the control is reached through input at its position and not by
  // calling its handler.
  void TapOn(const platform::Transform& target) {
    const platform::Vector3 at = target.position();
    Tap(platform::Vector2{at.x, at.y});
  }
  int UsableOnMain(const std::string& templateId) const {
    return InventoryQueries::GetUsableItemsAmountInMainGrids(InventoryService::Get(), templateId);
  }
  int Balance(const char* id) const { return CurrencyService::Get().GetBalance(id); }
  // Goes through the currency views in the scene and gives the first one for coins, or null if
  // there is none.
  CurrencyView* CoinCounter() const {
    for (CurrencyView* view : platform::Object::FindObjectsOfType<CurrencyView>())
      if (view->currencyId == "SoftCurrency") return view;
    return nullptr;
  }
  // The pictures are only for looking at: a capture that fails prints nothing and does not fail
  // the test, and a build without the desktop part does nothing here.
  void Picture(const std::string& file, const std::string& what) {
#ifdef HOLLIN_HAS_DESKTOP
    const testing::OffscreenCapture capture = testing::CaptureCanvasesOffscreen(file);
    if (capture.rendered && !capture.file.empty()) std::cout << what << ": " << capture.file << "\n";
#else
    (void)file;
    (void)what;
#endif
  }
  // The completed missions as written in the save file on disk.
  static std::string SavedCompletedMissions() {
    // A file that cannot be opened leaves the text empty, so the key is not found and the result
    // is empty too.
    std::ifstream file(platform::Application::persistentDataPath() / "gameStateData.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    const std::size_t at = all.find("\"completedMissionIds\"");
    if (at == std::string::npos) return {};
    // Cuts from the key up to and including the first closing bracket after it, for example
    // "completedMissionIds":["intro_01"]. An id found in the result is therefore in this list and
    // not elsewhere in the save.
    return all.substr(at, all.find(']', at) - at + 1);
  }
  // A missing label turns into a text that fails the comparison instead of a null access.
  static std::string Label(const platform::ui::Text* text) {
    return text != nullptr ? text->text() : "<none>";
  }
  // Through the panel's card, which closes the board before the screen opens.
  void OpenFromCard(const std::string& id) {
    // At 60 frames a second, 61 frames are just over a second, so openings repeated in a loop stay
    // that far apart.
    Step(61);
    // The panel may still be unfolded from an earlier round, and its open button is inactive then.
    if (!Panel().IsOpen()) TapOn(Panel().openButton->transform());
    ASSERT_TRUE(RunUntil([&] { return Card(id) != nullptr; }));
    Step(5);
    TapOn(*Card(id)->RootTransform());
    ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
    Step(30);
  }
  void OpenOverTheBoard(const std::string& id) {
    // Past the HUD's guard against a second opening within a second.
    Step(61);
    // The mission must be active, because the lookup gives null otherwise and that would be passed
    // on.
    Hud().OpenMissionInfo(Active(id));
    ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
    Step(30);
  }
  // Until the town exists the board is where the screen leaves the player, with the HUD's board
  // controls: no state of another screen was left applied.
  void ExpectBackOnTheBoard() {
    // The board can be open while the screen's queued commands still run, so both are awaited. The
    // 30 frames after that give anything that opens late the time to show up in the checks below.
    ASSERT_TRUE(RunUntil([this] { return !Screen().GetCommandQueue().IsRunning() && Board().IsOpen(); }));
    Step(30);
    EXPECT_TRUE(Board().IsOpen());
    EXPECT_FALSE(Screen().IsOpen());
    EXPECT_EQ(GameUIService::Get().ControllersStack().front(), &Board());
    for (const UIGroup* group : Hud().View()->GetComponentsInChildren<UIGroup>(true)) {
      for (const UIGroupName name : {UIGroupName::MissionMenuUI, UIGroupName::CloseMergeButtonUI,
                                     UIGroupName::ExtraInventoryUI, UIGroupName::PlayerLevelUI}) {
        // The groups carry their name as text, so the enum value is turned into its name for the
        // comparison.
        if (group->groupName == platform::EnumName(name)) {
          EXPECT_FALSE(group->hidden) << group->groupName;
        }
      }
    }
  }
  // A mission of the real content shown on the screen without being active.
  std::shared_ptr<IMission> FromContent(const std::string& chain, const std::string& id) const {
    const auto& missions = ConfigService::Get().Load<MissionChain>(chain).MissionConfigs();
    for (const MissionConfig& config : missions) {
      if (config.id != id) continue;
      MissionService& service = MissionService::Get();
      // The mission is built from its config but not handed to the service, so Active() does not
      // find it through this call. It shares the service's data provider and record, which makes
      // its progress count the items really on the board.
      auto mission = std::make_shared<Mission>(config, service.GetMissionManager()->MissionsDataProvider(),
                                               service.Record());
      // No service activates this mission, so its phase is set by hand. Callers that need another
      // phase set it afterwards.
      mission->SetMissionPhase(MissionPhase::Resources);
      return mission;
    }
    ADD_FAILURE() << "no mission " << id << " in " << chain;
    return nullptr;
  }
};

TEST_F(MissionsPanel, APlayerOpensThePanelTapsTheFirstCardAndCollectsItsRewards) {
  // Agreed at an earlier start, so no consent screen waits on the UI stack, as in the window.
  platform::PlayerPrefs::SetInt(GameSplashSceneController::PRIVACY_CONSENT_KEY, 1);
  BootToBoard();
  // A fixed seed makes the merge engine's random choices repeat from run to run.
  Main().GetMergeEngine().SeedRandom(11);
  ASSERT_FALSE(Panel().IsOpen()) << "the panel starts folded";
  // The starting amounts are read rather than assumed, and the later checks are differences from
  // them.
  const int wood = UsableOnMain("wood_2");
  ASSERT_GE(wood, 1) << "a new player's board holds the kindling intro_01 asks for";
  const int coins = Balance("SoftCurrency");
  const int xp = Balance("Xp");

  TapOn(Panel().openButton->transform());
  ASSERT_TRUE(RunUntil([this] { return Hud().IsMissionUIOpen() && Card("intro_01") != nullptr; }));
  EXPECT_TRUE(Panel().IsOpen());
  EXPECT_FALSE(Panel().openButton->gameObject().activeSelf());
  EXPECT_TRUE(Panel().closeButton->gameObject().activeSelf());
  ItemsMissionCardController& card = *Card("intro_01");
  // The label shows the amount held over the goal without capping it: the two usable wood_2 of a
  // new board read "2/1".
  EXPECT_EQ(Label(card.itemView1->progressLabel.get()), std::to_string(wood) + "/1");
  // intro_01 opens the bakery group: its bar shows instead of the entry's tick, and the met entry
  // takes the completable colours.
  EXPECT_TRUE(card.CommonCardComponentsController()->IsGroupProgressShowing());
  EXPECT_FALSE(card.itemView1->achieved->activeSelf());
  EXPECT_EQ(card.itemView1->frame->color(), card.itemView1->frameCompletableColor);
  // intro_01 asks for a single kind of item, so the card's second entry has nothing to show.
  EXPECT_FALSE(card.itemView2->gameObject().activeSelf());
  EXPECT_EQ(Label(Panel().counterLabel.get()), "1" + UiViewHelper::FormatIcon("checkmark", true, false))
      << "intro_01 can be completed at once";
  EXPECT_TRUE(Panel().HasHighlight());
  Step(5);

  TapOn(*card.RootTransform());
  ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
  EXPECT_FALSE(Board().IsOpen()) << "the card closes the board before the screen opens";
  Step(30);
  MissionInfoSceneView& view = *Screen().View();
  EXPECT_EQ(view.titleLabel->text(), "Gather kindling");
  EXPECT_FALSE(view.descriptionLabel->text().empty());
  ASSERT_EQ(view.objectivesView->Rows().size(), 1u);
  EXPECT_EQ(Label(view.objectivesView->Rows()[0]->missionProgressLabel.get()), std::to_string(wood) + "/1");
  std::vector<std::string> rewards;
  for (const auto& item : view.rewardsView->Items()) rewards.push_back(Label(item->rewardAmount.get()));
  // The order is coins, then experience; the balances checked after collecting grow by the same 10
  // and 5.
  EXPECT_EQ(rewards, (std::vector<std::string>{"+10", "+5"}));
  MissionInfoButtonsCompleteView& complete = *view.buttonsView->completeButtonView;
  EXPECT_EQ(Label(complete.completeButtonLabel.get()), "Collect");
  Picture("hollin_mission_info_open.png", "The mission info screen opened from its card");

  TapOn(complete.completeButton->transform());
  // Collecting runs through the screen's command queue. Waiting for the queue as well as for the
  // closed screen keeps the checks below from reading a half-finished state.
  ASSERT_TRUE(RunUntil([this] { return !Screen().GetCommandQueue().IsRunning() && !Screen().IsOpen(); }));
  ASSERT_TRUE(RunUntil([this] { return Card("intro_02") != nullptr; })) << "the panel shows the next mission";
  EXPECT_EQ(Card("intro_01"), nullptr);
  EXPECT_EQ(UsableOnMain("wood_2"), wood - 1);
  EXPECT_EQ(Balance("SoftCurrency"), coins + 10);
  EXPECT_EQ(Balance("Xp"), xp + 5);
  EXPECT_EQ(Active("intro_01"), nullptr);
  EXPECT_NE(Active("intro_02"), nullptr);
  // The test itself asks for no save, so the id on disk shows that collecting wrote it. This has
  // to be read before the restart.
  EXPECT_NE(SavedCompletedMissions().find("\"intro_01\""), std::string::npos)
      << "on disk: " << SavedCompletedMissions();
  ASSERT_NE(CoinCounter(), nullptr);
  // The balance is already right at this point, but the label follows only when the flying coins
  // arrive, so it is waited for.
  ASSERT_TRUE(RunUntil([&] { return CoinCounter()->label->text() == std::to_string(coins + 10); }))
      << "the coins land on the counter";
  Step(30);
  Picture("hollin_missions_panel_after_collect.png", "The HUD after the coins landed");

  // The same values are checked again from the loaded save: the wood stays used up, and the
  // rewards are neither lost nor given twice.
  Restart();
  EXPECT_EQ(Active("intro_01"), nullptr);
  EXPECT_NE(Active("intro_02"), nullptr);
  EXPECT_EQ(UsableOnMain("wood_2"), wood - 1);
  EXPECT_EQ(Balance("SoftCurrency"), coins + 10);
  EXPECT_EQ(Balance("Xp"), xp + 5);
}

// A first start's consent screen waits under the board, as in the window; the third mission's screen
// opens over the open board instead of from its card.
TEST_F(MissionsPanel, APlayerCompletesThreeMissionsInARowAndEachEndsOnTheBoard) {
  BootToBoard();
  struct Row {
    const char* mission;
    std::vector<std::string> items;
    bool fromCard;
  };
  for (const Row& row : {Row{"intro_01", {"wood_2"}, true}, Row{"intro_02", {"wood_3", "wood_3"}, true},
                         Row{"intro_03", {"wood_4"}, false}}) {
    SCOPED_TRACE(row.mission);
    ASSERT_NE(Active(row.mission), nullptr);
    // The items go into slots from 40 on, so intro_02 gets its two wood_3 in slots 40 and 41.
    for (std::size_t i = 0; i < row.items.size(); ++i) Put(40 + static_cast<int>(i), row.items[i]);
    // The complete button shows only for a completable mission, so the new items have to be
    // counted before the screen opens.
    Active(row.mission)->UpdateMissionProgress();
    row.fromCard ? OpenFromCard(row.mission) : OpenOverTheBoard(row.mission);
    TapOn(Screen().View()->buttonsView->completeButtonView->completeButton->transform());
    ExpectBackOnTheBoard();
    EXPECT_EQ(Active(row.mission), nullptr) << "completed";
  }
}

// Its close button, and the dismissal its shop, back and daily-refresh ways out take.
TEST_F(MissionsPanel, TheMissionScreenClosesOntoTheBoard) {
  BootToBoard();
  for (const bool fromCard : {true, false}) {
    for (const bool dismissed : {false, true}) {
      SCOPED_TRACE(std::string(fromCard ? "opened from a card" : "opened over the board") +
                   (dismissed ? ", dismissed" : ", closed"));
      fromCard ? OpenFromCard("intro_01") : OpenOverTheBoard("intro_01");
      if (dismissed) {
        Screen().Dismiss();
      } else {
        TapOn(Screen().View()->buttonsView->closeButtonView->closeButtons.front()->transform());
      }
      ExpectBackOnTheBoard();
      // Leaving the screen must not complete the mission; the next round also needs it active to
      // open it again.
      EXPECT_NE(Active("intro_01"), nullptr);
    }
  }
}

TEST_F(MissionsPanel, UnfoldedTheCardsFollowTheMissionsAndFoldedTheyStayAsTheyWere) {
  BootToBoard();
  Panel().Open();
  ASSERT_TRUE(RunUntil([this] { return Card("intro_01") != nullptr; }));
  // The pointer is kept through the whole test, because comparing it shows whether a card was
  // reused or replaced.
  ItemsMissionCardController* first = Card("intro_01");
  const int wood = UsableOnMain("wood_2");
  EXPECT_EQ(Label(first->itemView1->progressLabel.get()), std::to_string(wood) + "/1");

  Put(40, "wood_2");
  Step(3);
  EXPECT_EQ(Card("intro_01"), first) << "a card is kept for its mission and set up again";
  EXPECT_EQ(Label(first->itemView1->progressLabel.get()), std::to_string(wood + 1) + "/1");

  // Completes the mission through the controller without opening the screen, as only the panel's
  // reaction matters here.
  Screen().SetMission(Active("intro_01"));
  Screen().CompleteMissionPhase();
  ASSERT_TRUE(RunUntil([this] { return Card("intro_02") != nullptr; }));
  EXPECT_EQ(Card("intro_01"), nullptr);
  EXPECT_EQ(Card("intro_02"), first) << "the despawned card came back from its pool for the new mission";
  EXPECT_EQ(first->transform().parent(), Panel().MissionsContainer());
  EXPECT_EQ(Label(first->itemView1->progressLabel.get()), std::to_string(UsableOnMain("wood_3")) + "/2");
  const auto& platformPool = *Hud().View()->poolsRoot;
  bool poolFound = false;
  for (int i = 0; i < platformPool.childCount(); ++i)
    poolFound |=
        platformPool.GetChild(i)->gameObject().name() == "MissionCardControllerPool-ItemsMissionCard";
  EXPECT_TRUE(poolFound) << "the items cards' pool lives under the HUD's pools root";

  Panel().Close();
  Step(2);
  EXPECT_FALSE(Hud().IsMissionUIOpen());
  // A folded panel must not take input, or it would keep taps from what lies beneath it.
  EXPECT_FALSE(Panel().canvasGroup->interactable);
  EXPECT_FALSE(Panel().canvasGroup->blocksRaycasts);
  Put(41, "wood_3");
  Put(42, "wood_3");
  Step(3);
  // The two wood_3 were put down after folding, so the label must still show the count before
  // them. If one was usable then, three are now, and the label still reads "1/2".
  EXPECT_EQ(Label(first->itemView1->progressLabel.get()), std::to_string(UsableOnMain("wood_3") - 2) + "/2")
      << "folded, no card is set up again";
}

// An objective of a kind no mission card shows, already met.
class ObjectiveWithoutCard final : public IMissionObjective {
 public:
  // This is the phase intro_01 is in, so the objective counts among its active ones.
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Resources; }
  // Together with a progress of 1 of 1 this keeps intro_01 completable, so the panel's counter has
  // no reason to change.
  bool IsFulfilled(const IMissionsDataProvider&, void*) const override { return true; }
  MissionProgress GetProgress(const IMissionsDataProvider&, void*) const override { return {1, 1}; }
};

TEST_F(MissionsPanel, AMissionNoCardCanShowLosesItsCardWarnsOnceAndStillCounts) {
  BootToBoard();
  Panel().Open();
  ASSERT_TRUE(RunUntil([this] { return Card("intro_01") != nullptr; }));
  const std::string counter = Label(Panel().counterLabel.get());
  // intro_01's first active objective becomes one of no card kind, as a content change could make it.
  auto& objectives =
      const_cast<MissionConfig&>(dynamic_cast<const MissionConfig&>(Active("intro_01")->MissionConfig()))
          .missionObjectives;
  objectives.insert(objectives.begin(), std::make_shared<ObjectiveWithoutCard>());
  // The insertion changes the mission's own config in place. The destructor takes it out again on
  // every way out of the test, and relies on the added objective still being the first in the
  // list.
  struct Restore {
    decltype(objectives)& list;
    ~Restore() { list.erase(list.begin()); }
  } restore{objectives};
  ClearLogs();

  // Repeated updates, and the folding and unfolding after them, each give the panel a chance to
  // warn again; a single warning is expected over all of them.
  for (int update = 0; update < 3; ++update) {
    UpdateMissionsViewCommand().Execute();
    Step();
  }
  Panel().Close();
  Step(2);
  Panel().Open();
  Step(5);
  // Card() would also give null for a card of another kind, so the panel's map is asked directly.
  EXPECT_EQ(Panel().Cards().count("intro_01"), 0u);
  EXPECT_EQ(Label(Panel().counterLabel.get()), counter) << "the counter still counts it";
  std::vector<std::string> warnings;
  for (const LogEntry& entry : logs())
    if (entry.type == platform::LogType::Warning) warnings.push_back(entry.message);
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Mission intro_01 has no card kind"), 1);
  // The message after the check is evaluated only when it fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(MissionsPanel, ACardTapCountsOnlyAfterTheGuardAndWithoutTheTownOpensTheMission) {
  BootToBoard();
  Panel().Open();
  ASSERT_TRUE(RunUntil([this] { return Card("intro_01") != nullptr; }));
  MissionCardContainerButtonController& button =
      *Card("intro_01")->CommonCardComponentsController()->controllerContainerButton;
  // Sounds and logs left from the boot and the unfolding are dropped, so the counts below belong
  // to the clicks.
  TakeSounds();
  ClearLogs();
  struct Tap {
    double afterSeconds;
    bool accepted;
  };
  // The times are counted from the previous tap. The second comes half a second after the accepted
  // one and is refused; the third comes 0.7 seconds after the refused one, 1.2 seconds after the
  // accepted one, and counts again.
  for (const Tap tap : {Tap{0, true}, Tap{0.5, false}, Tap{0.7, true}}) {
    SCOPED_TRACE(tap.afterSeconds);
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number is not cut
    // down: 0.7 seconds give 42 frames, not 41.
    if (tap.afterSeconds > 0) Step(static_cast<int>(tap.afterSeconds * 60 + 0.5));
    button.ButtonClicked();
    const std::vector<std::string> sounds = TakeSounds();
    // The sound tells an accepted click from a refused one, as the click itself returns nothing
    // that is checked.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "btn_goto"), tap.accepted ? 1 : 0);
  }
  const std::vector<std::string> errors = loggedErrors();
  // The message is expected only in a development build; in other builds the errors are left
  // unchecked.
  if (platform::Application::isDevelopmentBuild()) {
    EXPECT_NE(std::find(errors.begin(), errors.end(), "No container found for step: bakery_01_cleared"),
              errors.end());
  }
  ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
  EXPECT_FALSE(Board().IsOpen());
  // Compares the pointers, so the screen must hold the service's own mission and not a copy.
  EXPECT_EQ(Screen().ActiveMission(), Active("intro_01"));
}

TEST_F(MissionsPanel, TheScreenListsTheItemsAndRewardsOfTheMissionAndRefusesACompletedOne) {
  BootToBoard();
  struct Case {
    const char* chain;
    const char* id;
    std::vector<std::pair<std::string, int>> rows;  // template, goal
    std::vector<std::string> rewards;
    // These rows come after the ones listed above and are only counted, not compared.
    std::size_t laterRows = 0;  // of the later phases
  };
  // orchard_02 has to stay last: the refusal check at the end expects its rows and title still on
  // the screen.
  const std::vector<Case> cases = {
      {"chain_intro", "intro_01", {{"wood_2", 1}}, {"+10", "+5"}},
      // A single item shows no amount.
      {"chain_orchard", "orchard_01", {{"wood_4", 1}}, {"+15", ""}},
      {"chain_orchard", "orchard_02", {{"wood_3", 1}, {"wood_2", 2}}, {"+30", "+15"}, 1},
  };
  // With these, orchard_02's wood_3 row is met, while wood_4 is still missing for orchard_01, so
  // both looks of a row are covered.
  Put(40, "wood_3");
  Put(41, "wood_3");
  Put(42, "wood_3");
  std::shared_ptr<IMission> ripening = FromContent("chain_orchard", "orchard_02");
  ripening->SetMissionPhase(MissionPhase::Time);
  Screen().SetMission(ripening);
  EXPECT_FALSE(Screen().View()->objectivesView->gameObject().activeSelf()) << "a time phase lists no items";
  EXPECT_TRUE(Screen().View()->rewardsView->gameObject().activeSelf());

  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::shared_ptr<IMission> mission = FromContent(c.chain, c.id);
    ASSERT_NE(mission, nullptr);
    // The service does not know this mission, so its progress is counted here before the screen
    // reads it.
    mission->UpdateMissionProgress();
    Screen().SetMission(mission);
    const MissionInfoSceneView& view = *Screen().View();
    // The loop below indexes the rows, so a wrong count has to stop the test. For orchard_02 it is
    // two item rows and one of a later phase, 3 in all.
    ASSERT_EQ(view.objectivesView->Rows().size(), c.rows.size() + c.laterRows);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const MissionItem& row = *view.objectivesView->Rows()[i];
      const int held = UsableOnMain(c.rows[i].first);
      EXPECT_EQ(Label(row.missionProgressLabel.get()),
                std::to_string(held) + "/" + std::to_string(c.rows[i].second));
      // A row counts as met from the goal upwards, so holding more than needed still gives the
      // tick and the completed colour.
      EXPECT_EQ(row.completedImage->gameObject().activeSelf(), held >= c.rows[i].second);
      EXPECT_EQ(row.itemBackground->color(),
                held >= c.rows[i].second ? row.completedColor : row.notCompletedColor);
      EXPECT_TRUE(row.itemInfoButton->gameObject().activeSelf()) << "an item row opens the item info";
    }
    std::vector<std::string> rewards;
    for (const auto& item : view.rewardsView->Items()) rewards.push_back(Label(item->rewardAmount.get()));
    EXPECT_EQ(rewards, c.rewards);
    // The button depends on the phase state, not on the rows: it is there only while the mission
    // is completable.
    EXPECT_EQ(view.buttonsView->completeButtonView->completeButton->gameObject().activeSelf(),
              mission->GetMissionPhaseState() == MissionPhaseState::Completable);
  }

  const std::string shown = Screen().View()->titleLabel->text();
  std::shared_ptr<IMission> done = FromContent("chain_intro", "intro_02");
  // The phase is set before the mission reaches the screen, because SetMission is where a
  // completed one is turned away.
  done->SetMissionPhase(MissionPhase::Completed);
  ClearLogs();
  Screen().SetMission(done);
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{
                "Tried Setting mission with a completed mission state (mission id: intro_02)."});
  // The title is still the one of the last case, so the refusal came before anything on the screen
  // was changed.
  EXPECT_EQ(Screen().View()->titleLabel->text(), shown);
  EXPECT_EQ(Screen().View()->objectivesView->Rows().size(), 3u) << "the screen keeps what it showed";
}

}  // namespace
}  // namespace hollin
