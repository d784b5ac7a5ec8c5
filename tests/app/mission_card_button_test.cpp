// A mission card's button in the booted game on the real content: the level a landmark mission's card
// names, and a tap while the board is open (the board closes, the mission's pin is punched, the mission
// opens), with the tutorial starts, the input and the interruptions held throughout and given back on
// every way out.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "city/i_mission_card_world_hook.h"
#include "city/missions/city_mission_properties.h"
#include "frame/commands/i_gameplay_interrupt_command.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/mission_card_container_button_controller.h"
#include "missions/cards/missions_view.h"
#include "missions/configs/mission_chain.h"
#include "missions/graph/mission_graph.h"
#include "missions/graph/mission_nodes.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/model/mission.h"
#include "missions/objectives/empty_mission_objective.h"
#include "missions/pins/mission_pin_key.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "tests/app/board_fixture.h"
#include "tutorial/i_tutorial_story_hook.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/input/input_service.h"
#include "ui/interruptions/gameplay_interruption_service.h"

namespace hollin {
namespace {

// The town as the button sees it: the camera already looks at every mission's place, so a tap opens
// the mission by its pin; each pin punch is noted, and one can be made to fail.
class TownDouble final : public IMissionCardWorldHook {
 public:
  std::optional<platform::Vector3> CameraLookAtPosition() const override { return platform::Vector3{}; }
  bool IsWithinFocusRange(const platform::Vector3& /*lookAt*/,
                          const platform::Vector3& /*position*/) const override {
    return true;
  }
  std::optional<platform::Vector3> StepPinLocation(const TogglingStep& /*step*/) const override {
    return platform::Vector3{};
  }
  bool HasMissionPin(int /*pinKey*/) const override { return true; }
  void PunchMissionPin(int pinKey) override {
    // The punch is recorded before the throw, so a failing punch still shows in `punched`, and the
    // failure test waits on that list to know the step was reached.
    punched.push_back(pinKey);
    if (punchFails) throw std::runtime_error("the pin is gone");
  }

  std::vector<int> punched;
  bool punchFails = false;
};

// Keeps one entry for each stop and counts the starts as held while an entry is left, so a flow
// that stops the tutorial and does not resume it stays visible to the tests.
class TutorialStartsDouble final : public ITutorialStoryHook {
 public:
  void StopTutorialStarts(const void* owner) override { owners.push_back(owner); }
  // One resume removes each entry of its owner, so it undoes repeated stops by that owner and
  // leaves the holds of other owners alone.
  void ResumeTutorialStarts(const void* owner) override { std::erase(owners, owner); }
  bool Held() const { return !owners.empty(); }
  std::vector<const void*> owners;
};

// An interruption any screen lets through, noting when it ran.
class PopupDouble final : public IGameplayInterruptCommand {
 public:
  int Priority() const override { return 1; }
  const std::vector<UIState>& TargetedUiStates() const override { return states_; }
  platform::async::Task<> Execute(platform::async::CancellationToken /*token*/) override {
    ran = true;
    OnFinished.Invoke();
    co_return;
  }
  bool ran = false;

 private:
  // The list is built by counting from 0 up to and including EventPopupUI. A state numbered above
  // it would not be targeted, and the popup could then wait for a reason other than a held
  // interruption.
  std::vector<UIState> states_ = [] {
    std::vector<UIState> all;
    for (int state = 0; state <= static_cast<int>(UIState::EventPopupUI); ++state)
      all.push_back(static_cast<UIState>(state));
    return all;
  }();
};

class MissionCardButton : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Hook<IMissionCardWorldHook>::Set(&town_);
    Hook<ITutorialStoryHook>::Set(&tutorialStarts_);
  }
  void TearDown() override {
    // The doubles are members of this fixture, so the hooks have to let go of them before it is
    // destroyed; they come off in the reverse order of SetUp.
    Hook<ITutorialStoryHook>::ResetIf(&tutorialStarts_);
    Hook<IMissionCardWorldHook>::ResetIf(&town_);
    BoardFixture::TearDown();
  }

  MissionsView& Panel() const { return *GameUiSceneController::Get()->View()->missionsView; }
  MissionCardContainerButtonController& PanelButton(const std::string& id) const {
    return *Panel().Cards().at(id)->CommonCardComponentsController()->controllerContainerButton;
  }
  // A card of its own, outside the panel, for missions that are not active.
  MissionCardContainerButtonController& LooseButton() {
    platform::GameObject* card = platform::Object::Instantiate(*platform::Prefab::Find("ItemsMissionCard"),
                                                               Panel().MissionsContainer());
    return *card->GetComponent<AMissionCardController>()
                ->CommonCardComponentsController()
                ->controllerContainerButton;
  }
  // With no popup scheduled this reads as locked, so the answer says something about the flow only
  // after SchedulePopup.
  bool InterruptionsLocked() const { return !popup_ || !popup_->ran; }
  // Schedules a popup that can only run once no one holds the interruptions.
  void SchedulePopup() {
    // The test keeps its own share of the popup to read `ran` later, and the task stays in the
    // fixture so that it lives on while the test steps through frames.
    popup_ = std::make_shared<PopupDouble>();
    popupRun_ = GameplayInterruptionService::Get().ScheduleInterruption(popup_);
  }

  TownDouble town_;
  TutorialStartsDouble tutorialStarts_;
  std::shared_ptr<PopupDouble> popup_;
  platform::async::Task<> popupRun_;
};

// The chain runs mill_a, well_a, mill_b, well_b, mill_c. The mission mill_c is fifth in it but
// third of the mill's, hence Level 3, and well_b is fourth but second of the well's, hence Level
// 2.
TEST_F(MissionCardButton, ALandmarkMissionsCardNamesItsPlaceAmongItsLandmarksMissions) {
  BootToBoard();
  // Two landmarks whose missions interleave in the graph: each counts only its own.
  static LandmarkConfig mill;
  mill.landmarkId = "mill";
  static LandmarkConfig well;
  well.landmarkId = "well";
  static MissionChain chain;
  // The node added below holds the chain's address, so the chain is static to outlive the test
  // body. Being static it also keeps its missions if the test runs again in the same process, so
  // it is emptied before it is filled.
  chain.missionConfigs.clear();
  for (const auto& [id, landmark] :
       {std::pair{"mill_a", &mill}, std::pair{"well_a", &well}, std::pair{"mill_b", &mill},
        std::pair{"well_b", &well}, std::pair{"mill_c", &mill}}) {
    MissionConfig config;
    config.id = id;
    config.missionObjectives.push_back(std::make_shared<EmptyMissionObjective>());
    auto property = std::make_shared<LandmarkMissionProperties>();
    property->landmarkConfig = landmark;
    config.AddCustomProperty(property);
    chain.missionConfigs.push_back(std::move(config));
  }
  auto& graph =
      const_cast<MissionGraph&>(ConfigService::Get().Load<MissionGraph>(MissionService::GRAPH_NAME));
  graph.AddNode<MissionNode>("landmarks").missionChain = &chain;
  MissionService& missions = MissionService::Get();
  // The game was booted before the node was added, so the service is disposed and started anew
  // before its manager and record are used.
  missions.Dispose();
  missions.Start().GetResult();

  struct Case {
    const char* id;
    const char* label;
  };
  MissionCardContainerButtonController& button = LooseButton();
  for (const Case c : {Case{"mill_a", "Level 1"}, Case{"mill_c", "Level 3"}, Case{"well_b", "Level 2"}}) {
    SCOPED_TRACE(c.id);
    const auto config = std::find_if(chain.missionConfigs.begin(), chain.missionConfigs.end(),
                                     [&c](const MissionConfig& m) { return m.id == c.id; });
    // The mission is built straight from its config with the running service's data and record,
    // without becoming active. One button serves the three cases in turn, so each Setup also has
    // to replace what the last one showed.
    auto mission = std::make_shared<Mission>(*config, missions.GetMissionManager()->MissionsDataProvider(),
                                             missions.Record());
    mission->SetMissionPhase(MissionPhase::Resources);
    button.Setup(mission, MissionCardContext::MissionCardsScroller);
    button.EnableButtonVisuals();
    Step();
    EXPECT_EQ(button.buttonVisualsLabel->text(), c.label);
  }
}

TEST_F(MissionCardButton, ATapOverTheBoardClosesItPunchesThePinThenOpensTheMissionWithEverythingHeld) {
  BootToBoard();
  Panel().Open();
  ASSERT_TRUE(RunUntil([this] { return Panel().Cards().count("intro_01") != 0; }));
  MissionCardContainerButtonController& button = PanelButton("intro_01");
  const int pin = MissionPinKey::For("intro_01");
  InputService& input = InputService::Get();
  // Sounds made so far are taken and dropped, so the btn_confirm that marks the opening in the
  // loop cannot be one from before the tap.
  TakeSounds();
  ASSERT_TRUE(Board().IsOpen());
  ASSERT_FALSE(input.IsInputLocked());

  button.ButtonClicked();
  // Scheduled after the tap, when the flow already holds the interruptions; a popup scheduled
  // earlier could run at once and prove nothing.
  SchedulePopup();
  EXPECT_FALSE(Board().IsOpen()) << "the board closes at once";
  // Frame by frame, 0.3 s (18 frames) to the punch, 0.3 s more to the opening; everything held until then.
  std::optional<int> punchedAt;
  std::optional<int> openedAt;
  for (int frame = 1; frame <= 40 && !openedAt; ++frame) {
    SCOPED_TRACE(frame);
    // The holds are checked before the frame is stepped, because the frame that opens the mission
    // may also release them.
    EXPECT_TRUE(input.IsInputLocked());
    EXPECT_TRUE(tutorialStarts_.Held());
    Step();
    if (!punchedAt && !town_.punched.empty()) punchedAt = frame;
    const std::vector<std::string> sounds = TakeSounds();
    if (std::find(sounds.begin(), sounds.end(), "btn_confirm") != sounds.end()) openedAt = frame;
    if (!openedAt) {
      EXPECT_TRUE(InterruptionsLocked());
    }
  }
  ASSERT_TRUE(punchedAt && openedAt);
  // 0.3 s at 60 frames a second is 18 frames; one frame either way is allowed, so 17 to 19 pass.
  EXPECT_NEAR(*punchedAt, 18, 1);
  EXPECT_NEAR(*openedAt - *punchedAt, 18, 1);
  EXPECT_EQ(town_.punched, std::vector<int>{pin});
  EXPECT_FALSE(input.IsInputLocked());
  EXPECT_FALSE(tutorialStarts_.Held());
  EXPECT_TRUE(RunUntil([this] { return popup_->ran; }, 5)) << "the interruptions are free again";
  ASSERT_TRUE(RunUntil([] {
    return MissionInfoSceneController::Get() != nullptr && MissionInfoSceneController::Get()->IsOpen();
  }));
  EXPECT_EQ(MissionInfoSceneController::Get()->ActiveMission()->Id(), "intro_01");
  // The streamed text is evaluated only when the expectation fails, so front() is not reached with
  // an empty list.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(MissionCardButton, AFailingStepGivesBackTheTutorialTheInputAndTheInterruptions) {
  BootToBoard();
  Panel().Open();
  ASSERT_TRUE(RunUntil([this] { return Panel().Cards().count("intro_01") != 0; }));
  town_.punchFails = true;
  ClearLogs();

  PanelButton("intro_01").ButtonClicked();
  SchedulePopup();
  EXPECT_TRUE(InputService::Get().IsInputLocked());
  // The list fills in the very call that throws, and the releases are checked with no further
  // Step, so they have to come with the failure and not some frames later.
  ASSERT_TRUE(RunUntil([this] { return !town_.punched.empty(); }, 30));
  EXPECT_FALSE(InputService::Get().IsInputLocked());
  EXPECT_FALSE(tutorialStarts_.Held());
  EXPECT_TRUE(RunUntil([this] { return popup_->ran; }, 5)) << "the interruptions are free again";
  const std::vector<std::string> errors = loggedErrors();
  EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                         [](const std::string& e) { return e.find("the pin is gone") != std::string::npos; }),
            errors.end());
  // In a good run the opening follows the punch by about 18 frames, so 40 are enough for a flow
  // that carried on to show itself.
  Step(40);
  EXPECT_FALSE(MissionInfoSceneController::Get() != nullptr && MissionInfoSceneController::Get()->IsOpen())
      << "the failed flow opens nothing";
}

}  // namespace
}  // namespace hollin
