// Completing a mission phase from the mission info screen in the booted game on the real content:
// the order of the flow's steps with doubles for the town, the grants, the consumption, the next
// mission, the locks on every way out, and the refusals.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "city/i_mission_completion_city_hook.h"
#include "economy/currency/currency_service.h"
#include "frame/commands/action_command.h"
#include "missions/info/mission_info_buttons_view.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/model/i_mission.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/engine/transform.h"
#include "save/game_data/game_data_service.h"
#include "tests/app/board_fixture.h"
#include "tests/app/tracked_events.h"
#include "ui/hud/game_ui_scene_controller.h"
#ifdef HOLLIN_HAS_DESKTOP
#include "tests/app/offscreen_capture.h"
#endif

namespace hollin {
namespace {

// Records the town's steps in queue order; `throwOnApply` makes the world change fail.
struct CityDouble final : IMissionCompletionCityHook {
  // Builds a command that notes its name only when it runs, so `steps` shows the order of
  // execution, not of creation. The name goes in before the throw, so a failing step is listed
  // too.
  std::shared_ptr<ICommand> Step(std::string name, bool fail = false) {
    return std::make_shared<ActionCommand>([this, name = std::move(name), fail] {
      // Only the first step samples the board. The flag starts as true, so a run in which no step
      // executes also fails the expectation that the board was closed.
      if (steps.empty()) boardOpenAtWorldChange = MergeSceneController::Get()->IsOpen();
      steps.push_back(name);
      if (fail) throw std::runtime_error("world change failed");
    });
  }
  std::shared_ptr<ICommand> ApplyToggleStepsCommand(const std::shared_ptr<IMission>& mission,
                                                    bool animated) override {
    // `throwOnApply` is copied into the command when the flow asks for it, so a test has to set it
    // before the mission is completed.
    return Step("toggle " + mission->Id() + (animated ? " animated" : ""), throwOnApply);
  }
  std::shared_ptr<ICommand> UpdateCityVehiclesCommand(bool randomise) override {
    return Step(std::string("vehicles") + (randomise ? " random" : ""));
  }
  std::shared_ptr<ICommand> UpdateToggleStepsCommand(const std::shared_ptr<IMission>& mission) override {
    return Step(mission ? "update " + mission->Id() : "update all");
  }
  std::shared_ptr<ICommand> StartCameraVehicleFollowCommand(
      const std::shared_ptr<IMission>& mission) override {
    // There is no command to run here, so the call itself is noted at once; it ends up last in the
    // expected list because the flow asks for it after the other steps have run.
    steps.push_back("follow scheduled " + mission->Id());
    return nullptr;
  }
  std::vector<std::string> steps;
  bool throwOnApply = false;
  bool boardOpenAtWorldChange = true;
};

class MissionCompletionTest : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Hook<IMissionCompletionCityHook>::Set(&city);
    Hook<ITrackingHook>::Set(&tracked);
  }
  void TearDown() override {
    Hook<IMissionCompletionCityHook>::Reset();
    Hook<ITrackingHook>::ResetIf(&tracked);
    BoardFixture::TearDown();
  }
  MissionInfoSceneController& Screen() const { return *MissionInfoSceneController::Get(); }
  std::shared_ptr<IMission> Mission(const std::string& id) const {
    return MissionService::Get().GetActiveMissionById(id);
  }
  // intro_01 asks for one wood_2.
  std::shared_ptr<IMission> CompletableIntro() {
    // The progress is recomputed by hand after the item is put down, so the mission counts the
    // wood before a test asks whether it is completable.
    Put(0, "wood_2");
    std::shared_ptr<IMission> mission = Mission("intro_01");
    mission->UpdateMissionProgress();
    return mission;
  }
  bool Finished() {
    // An idle queue also counts as finished, so a refused press passes here too and the tests
    // judge the run by its effects.
    return RunUntil([this] { return !Screen().GetCommandQueue().IsRunning(); });
  }
  int Wood2OnMain() const {
    int count = 0;
    for (const InventorySlotPtr& slot : Main().GetInventory().Slots())
      if (!slot->IsEmpty() && slot->Item()->TemplateId() == "wood_2") ++count;
    return count;
  }
  int Balance(const char* id) const { return CurrencyService::Get().GetBalance(id); }

  CityDouble city;
  testing::TrackedEvents tracked{{"currencybalancechange"}};
};

// Grants are compared with balances read beforehand: 10 coins and 5 xp more, one wood_2 less. The
// second press comes before any frame has been stepped, and a second run would show as a longer
// list of steps.
TEST_F(MissionCompletionTest, CompletingTheLastPhaseWaitsForTheBoardGrantsTakesMovesOnAndSaves) {
  BootToBoard();
  std::shared_ptr<IMission> intro = CompletableIntro();
  ASSERT_TRUE(intro->IsCompletable());
  const int coins = Balance("SoftCurrency");
  const int xp = Balance("Xp");
  const int wood = Wood2OnMain();
  Screen().SetMission(intro);

  Screen().CompleteMissionPhase();
  Screen().CompleteMissionPhase();
  ASSERT_TRUE(Finished());

  EXPECT_FALSE(city.boardOpenAtWorldChange) << "the world change waits for the board to close";
  EXPECT_EQ(city.steps, (std::vector<std::string>{"toggle intro_01 animated", "vehicles", "update all",
                                                  "follow scheduled intro_01"}))
      << "one run only: the second press does nothing";
  EXPECT_EQ(Balance("SoftCurrency"), coins + 10);
  EXPECT_EQ(Balance("Xp"), xp + 5);
  EXPECT_EQ(Wood2OnMain(), wood - 1);
  EXPECT_EQ(intro->GetMissionPhase(), MissionPhase::Completed);
  EXPECT_TRUE(MissionService::Get().GetMissionManager() != nullptr);
  EXPECT_NE(Mission("intro_02"), nullptr);
  // The mission has left the active ones, so the lookup gives null, while the pointer taken
  // earlier still reads its Completed phase.
  EXPECT_EQ(Mission("intro_01"), nullptr);
  for (const std::string& event : tracked.events)
    EXPECT_NE(event.find("reg_missioncompletion"), std::string::npos) << event;
  EXPECT_TRUE(GameDataService::Get().Serialize(false)) << "saving is unlocked again";

  // After a restart the state can only come from the save, so the next mission and the coins show
  // that the completion was written.
  Restart();
  EXPECT_NE(Mission("intro_02"), nullptr);
  EXPECT_EQ(Mission("intro_01"), nullptr);
  EXPECT_EQ(Balance("SoftCurrency"), coins + 10);
}

TEST_F(MissionCompletionTest, TheHudOpensTheScreenOnTheMissionAndATapOnCollectCompletesIt) {
  BootToBoard();
  std::shared_ptr<IMission> intro = CompletableIntro();
  GameUiSceneController::Get()->OpenMissionInfo(intro);
  ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
  Step(30);
  EXPECT_EQ(Screen().View()->titleLabel->text(), "Gather kindling");
#ifdef HOLLIN_HAS_DESKTOP
  const testing::OffscreenCapture capture = testing::CaptureCanvasesOffscreen("hollin_mission_info.png");
  if (capture.rendered && !capture.file.empty())
    std::cout << "The mission info screen: " << capture.file << "\n";
#endif

  // The tap goes to the place of the button on the screen instead of calling its handler, so it
  // also covers the way the input reaches the button.
  const platform::Vector3 collect =
      Screen().View()->buttonsView->completeButtonView->completeButton->transform().position();
  Tap(platform::Vector2{collect.x, collect.y});
  ASSERT_TRUE(Finished());
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_EQ(intro->GetMissionPhase(), MissionPhase::Completed);
  EXPECT_NE(Mission("intro_02"), nullptr);
}

TEST_F(MissionCompletionTest, AFailedStepLeavesNothingLockedAndACompletedMissionIsRefused) {
  BootToBoard();
  std::shared_ptr<IMission> intro = CompletableIntro();
  city.throwOnApply = true;
  Screen().SetMission(intro);
  Screen().CompleteMissionPhase();
  ASSERT_TRUE(Finished());
  // The failure in the first step keeps the rest of the queue from running, so the vehicles and
  // the update are absent and the phase stays at Resources.
  EXPECT_EQ(city.steps, std::vector<std::string>{"toggle intro_01 animated"});
  EXPECT_TRUE(GameDataService::Get().Serialize(false)) << "the saving lock went with the failed run";
  EXPECT_EQ(intro->GetMissionPhase(), MissionPhase::Resources);

  intro->SetMissionPhase(MissionPhase::Completed);
  // The completion lock is taken off by hand so that the next press is judged by the mission's
  // phase and not stopped by the lock.
  Screen().TogglePhaseCompletionLock(false);
  // Exactly one error is expected below, so whatever the failed run logged has to go first.
  ClearLogs();
  Screen().CompleteMissionPhase();
  EXPECT_FALSE(Screen().GetCommandQueue().IsRunning());
  const std::vector<std::string> errors = loggedErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front(), "Tried completing a completed mission phase (mission id: intro_01).");
}

}  // namespace
}  // namespace hollin
