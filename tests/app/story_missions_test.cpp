// Story missions in the booted game with the real content: the welcome story playing by itself once the
// world is shown, the dialog bubble's taps, typing and voice, the story command's locks on every way out
// (a cancelled run still completes, a failing step does not), and a story the player taps on the HUD.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "city/i_story_world_hook.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_commands.h"
#include "missions/cards/mission_card_controller_factory.h"
#include "missions/info/progress_bar.h"
#include "missions/service/mission_service.h"
#include "missions/story/play_story_mission_command.h"
#include "missions/story/story_dialog_scene_controller.h"
#include "missions/story/story_mission.h"
#include "missions/story/story_steps.h"
#include "missions/story/story_view.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/typewriter/typewriter_text.h"
#include "tests/app/board_fixture.h"
#include "tests/app/offscreen_capture.h"
#include "tutorial/i_tutorial_story_hook.h"
#include "ui/clickables/buttons_manager.h"
#include "ui/clickables/clickable_button.h"
#include "ui/game_ui_service.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/localization/localization_service.h"

namespace hollin {
namespace {

using platform::async::Task;

// Plays story missions on the booted board and checks what they do to the rest of the game. Two
// recording doubles take the place of the tutorial and the world, so that stops, resumes and
// camera calls can be compared in order. The fixture installs them before a test boots with Start.
// A test then lets the service start a story, executes PlayStoryMissionCommand itself or shows a
// bubble in a loaded dialog scene, and moves it on with Step, RunUntil and Tap. The static helpers
// look the scene and bubble up anew at each call, because bubbles come and go.
struct TutorialStoryDouble final : ITutorialStoryHook {
  std::vector<std::string> calls;
  ButtonsManager buttons;
  void StopTutorialStarts(const void*) override { calls.push_back("stop starts"); }
  void ResumeTutorialStarts(const void*) override { calls.push_back("resume starts"); }
  ButtonsManager* GetButtonsManager() override { return &buttons; }
};

// One object answers two hook interfaces, so SetUp has to register it under both. inputAllowed
// keeps the calls in order: {false, true} means input was taken and handed back, {false} that it
// was only taken.
struct WorldDouble final : IStoryWorldHook, IWorldHook {
  // Tests set this before a story starts. With false, the story is expected to leave camera input
  // off at its end.
  bool cameraEnabled = true;
  std::vector<bool> inputAllowed;
  bool IsCameraControllerEnabled() const override { return cameraEnabled; }
  void SetCameraInputAllowed(bool allowed) override { inputAllowed.push_back(allowed); }
};

class StoryMissions : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Hook<ITutorialStoryHook>::Set(&tutorialStory);
    Hook<IStoryWorldHook>::Set(&world);
    Hook<IWorldHook>::Set(&world);
  }
  // The hooks were given plain addresses of fixture members, so they are released here while those
  // members still exist.
  void TearDown() override {
    Hook<ITutorialStoryHook>::ResetIf(&tutorialStory);
    Hook<IStoryWorldHook>::ResetIf(&world);
    Hook<IWorldHook>::ResetIf(&world);
    BoardFixture::TearDown();
  }
  // Holds a fatal assertion, which only returns from the function it stands in. Tests therefore
  // wrap the call in ASSERT_NO_FATAL_FAILURE to stop when the boot fails. The fixed seed keeps the
  // merge engine's random results the same from run to run.
  void Start() {
    ASSERT_NO_FATAL_FAILURE(BootToBoard());
    Main().GetMergeEngine().SeedRandom(7);
  }

  // Null both when no active mission has the id and when the active one is not a StoryMission,
  // since the cast of a null pointer is null too.
  static std::shared_ptr<StoryMission> ActiveStory(const std::string& id) {
    return std::dynamic_pointer_cast<StoryMission>(MissionService::Get().GetActiveMissionById(id));
  }
  // Looks in the saved record and not among the active missions: a story that merely stopped being
  // active does not count as completed.
  static bool Completed(const std::string& id) {
    const auto& ids = MissionService::Get().Record().completedMissionIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  static StoryDialogSceneController* Dialog() { return StoryDialogSceneController::Get(); }
  // Null while the scene is not loaded and also while it shows no bubble, so it can be polled from
  // the first frame on.
  static StoryView* Bubble() { return Dialog() != nullptr ? Dialog()->CurrentStoryView() : nullptr; }
  // Dereferences the bubble without a check, so call it only while one is up. Do not keep the
  // reference past the closing tap, which destroys the bubble.
  static platform::typewriter::TypewriterText& Writer() { return *Bubble()->typeWriter; }
  // Wants a bubble that is still typing. One whose text is already complete does not satisfy it.
  bool WaitForBubble() {
    return RunUntil([] { return Bubble() != nullptr && Bubble()->typeWriter->isShowingText(); });
  }
  // Clicks the scene's button directly, without a pointer position. It needs the loaded scene but
  // not a bubble.
  static void Tap() { Dialog()->View()->dialogButton->InvokeClick(); }
  // The dialog scene, loaded as the first dialog step loads it.
  bool LoadDialog() {
    Task<> load = MakeLoadSceneCommand<StoryDialogSceneController>(true)->Execute({});
    return RunUntil([&] { return load.IsCompleted(); }) && Dialog() != nullptr;
  }
  // The task completes when the bubble is closed, not when the text is typed, so tests keep it and
  // ask IsCompleted after each tap. The 1.5 is the pitch that the voice test expects back.
  Task<> Show(bool showBackground = true) {
    return Dialog()->ShowStory({"StoryBubbleMayor"}, showBackground, "story_welcome_01",
                               AudioVoiceType::Female, 1.5f);
  }
  static std::string Localized(const char* key) { return LocalizationService::Get().GetLocalizedText(key); }

  // A story of its own (not in the graph) with the given steps.
  std::shared_ptr<StoryMission> OwnStory(std::vector<std::shared_ptr<IStoryStep>> steps, UIState state) {
    // The config is a fixture member, so it outlives the run of the story built from it.
    ownConfig.id = "own_story";
    ownConfig.uiState = state;
    ownConfig.steps = std::move(steps);
    return std::make_shared<StoryMission>(ownConfig);
  }

  TutorialStoryDouble tutorialStory;
  WorldDouble world;
  StoryMissionConfig ownConfig;
};

TEST_F(StoryMissions, TheWelcomeStoryWaitsForTheWorldThenPlaysBothBubblesAndCompletesItself) {
  ASSERT_NO_FATAL_FAILURE(Start());
  std::shared_ptr<StoryMission> welcome = ActiveStory("story_welcome");
  ASSERT_NE(welcome, nullptr);
  EXPECT_TRUE(welcome->AutoPlay());
  EXPECT_FALSE(welcome->ShowMissionWidget()) << "no card for a story that plays by itself";
  EXPECT_NE(MissionService::Get().GetActiveMissionById("intro_01"), nullptr)
      << "the intro does not wait for it";
  // Thirty frames in which the story could start too early. The null dialog afterwards shows that
  // not even its scene was loaded.
  Step(30);
  EXPECT_EQ(Dialog(), nullptr) << "on the board: the story waits for the world";

  Board().Hide();
  Step(30);
  // Drops what was recorded while the board was shown and hidden, so that the comparisons below
  // see only the story's own calls.
  world.inputAllowed.clear();
  GameUIService::Get().ApplyUIState(UIState::World);
  ASSERT_TRUE(WaitForBubble());
  EXPECT_EQ(MissionService::Get().GetStoryAutoPlay().ActiveAutoStoryMission(), welcome);
  EXPECT_EQ(GameUIService::Get().CurrentUiState(), UIState::Default) << "the story's own state";
  EXPECT_EQ(tutorialStory.calls, (std::vector<std::string>{"stop starts"}));
  EXPECT_EQ(world.inputAllowed, (std::vector<bool>{false}));
  EXPECT_EQ(Writer().label->text(), Localized("story_welcome_01"));

  // The first of two taps: it fills in the text, while the bubble stays until the second.
  Tap();
  EXPECT_EQ(Writer().VisibleCount(), Writer().CharacterCount()) << "the first tap completes the text";
  Step(1);
  ASSERT_NE(Bubble(), nullptr) << "and keeps the bubble";
  Tap();
  Step(1);
  EXPECT_EQ(Bubble(), nullptr);
  Step(20);  // the 0.5 s pause between the two bubbles
  ASSERT_TRUE(WaitForBubble());
  EXPECT_EQ(Writer().label->text(), Localized("story_welcome_02"));
  // This bubble is left to finish typing, so a single tap closes it, where the first one needed
  // two.
  ASSERT_TRUE(RunUntil([] { return !Writer().isShowingText(); }, 600)) << "typed to the end";
  Tap();
  ASSERT_TRUE(RunUntil([&] { return Completed("story_welcome"); }));
  // A few more frames for what follows the completion, before the locks and the active story are
  // looked at.
  Step(3);
  EXPECT_EQ(MissionService::Get().GetActiveMissionById("story_welcome"), nullptr);
  EXPECT_EQ(MissionService::Get().GetStoryAutoPlay().ActiveAutoStoryMission(), nullptr);
  EXPECT_EQ(tutorialStory.calls, (std::vector<std::string>{"stop starts", "resume starts"}));
  EXPECT_EQ(world.inputAllowed, (std::vector<bool>{false, true}));
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();

  // Boots again from the save. A story kept as completed must not become active a second time.
  Restart();
  EXPECT_EQ(MissionService::Get().GetActiveMissionById("story_welcome"), nullptr) << "saved as completed";
}

TEST_F(StoryMissions, TapsOnTheBubble) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(LoadDialog());

  // Skipping allowed: the first tap completes the text, the next closes the bubble.
  Task<> first = Show();
  ASSERT_TRUE(WaitForBubble());
  // Six frames put the tap in the middle of the text. The assertion below guards this, because a
  // tap on a finished text would close the bubble and prove nothing about skipping.
  Step(6);
  ASSERT_LT(Writer().VisibleCount(), Writer().CharacterCount());
  Tap();
  Step(1);
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_TRUE(Bubble()->isTextShowed);
  Tap();
  Step(1);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_FALSE(first.IsFaulted());

  // Not allowed: the first tap closes mid-typing; the bubble is a fresh one in the same scene.
  StoryDialogSceneController* scene = Dialog();
  Task<> second = Show();
  ASSERT_TRUE(WaitForBubble());
  EXPECT_EQ(Dialog(), scene);
  EXPECT_FALSE(Bubble()->isTextShowed);
  // The flag sits on the bubble, not on the scene, so it can only be set once this bubble is up,
  // and it does not carry over to the third one.
  Bubble()->isAllowedToSkipDialog = false;
  Step(3);
  Tap();
  Step(1);
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_EQ(Bubble(), nullptr);
  EXPECT_EQ(Dialog()->View()->dialogViewContainer->transform().childCount(), 0) << "the bubble is destroyed";
  // With no bubble left the button must be inactive, or it would go on catching taps meant for
  // what lies below.
  EXPECT_FALSE(Dialog()->View()->dialogButton->gameObject().activeSelf());

  // A tap after the typing ended on its own closes at once.
  Task<> third = Show();
  ASSERT_TRUE(WaitForBubble());
  ASSERT_TRUE(RunUntil([] { return Bubble()->isTextShowed; }, 600));
  Tap();
  Step(1);
  EXPECT_TRUE(third.IsCompleted());
}

TEST_F(StoryMissions, TheBubbleTypesAtItsSpeedWithAVoicePerLetterAndItsBackgroundAsAsked) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(LoadDialog());
  Task<> shown = Show(false);
  ASSERT_TRUE(WaitForBubble());
  EXPECT_FALSE(Dialog()->View()->dialogViewBackground->enabled()) << "no dimming when not asked";
  EXPECT_FLOAT_EQ(Writer().charactersPerSecond, 30) << "from StoryTypeWriterConfig";
  // Empties the list of sounds before counting. The count below matches only if no letter was
  // voiced before this point, so do not add steps above it.
  TakeSounds();
  const std::string text = Writer().label->text();
  int letters = 0;
  std::vector<float> pitches;
  while (Writer().isShowingText()) {
    // At 30 characters per second a frame of 1/30 s types about one letter, so the voices are
    // collected as the text grows.
    Step(1, 1.0 / 30.0);
    for (const std::string& group : TakeSounds()) {
      if (group == "tutorial_voice_fragment_female") ++letters;
    }
  }
  int nonSpace = 0;
  // Spaces are silent: "Go on" has five characters and gives four voices. The loop counts bytes,
  // so it fits texts whose letters take one byte each.
  for (char c : text) nonSpace += (c != ' ') ? 1 : 0;
  EXPECT_EQ(letters, nonSpace) << "one voice per letter that is not a space";
  for (const platform::audio::Voice& voice :
       dynamic_cast<AudioMiddlewareProvider*>(AudioService::Get().Provider())->Middleware()->Voices()) {
    if (voice.group == "tutorial_voice_fragment_female") {
      EXPECT_FLOAT_EQ(voice.pitch, 1.5f);
    }
  }
  Tap();
  Step(1);
  EXPECT_TRUE(shown.IsCompleted());

  // The progress bar only for a target above 1.
  Task<> again = Show();
  ASSERT_TRUE(WaitForBubble());
  // The bar is attached by hand, which lets the test read its values directly. It starts with a
  // maxValue of 0, and a target of 1 must leave that alone.
  auto& bar = Bubble()->gameObject().AddComponent<ProgressBar>();
  Bubble()->progressBar = &bar;
  Bubble()->SetupProgression(0, 1, "");
  EXPECT_FLOAT_EQ(bar.maxValue, 0) << "a target of 1 sets up no bar";
  Bubble()->SetupProgression(1, 3, " logs");
  EXPECT_FLOAT_EQ(bar.maxValue, 3);
  Bubble()->UpdateProgress(2);
  EXPECT_FLOAT_EQ(bar.value, 2);
}

TEST_F(StoryMissions, ACancelledStoryIsStillCompletedAndHandsEverythingBack) {
  ASSERT_NO_FATAL_FAILURE(Start());
  platform::GameObject& control = platform::ui::CreateUiObject("TutorialManagedControl");
  control.AddComponent<platform::ui::Button>();
  auto& button = control.AddComponent<ClickableButton>();
  Step(1);
  // Registered with the double's manager, the one handed out by GetButtonsManager, so the story
  // can switch this control off and on again.
  tutorialStory.buttons.Register(button);
  // Executed by hand while the board is still up. The story does not start itself there, so this
  // is its only run.
  auto command = std::make_shared<PlayStoryMissionCommand>(ActiveStory("story_welcome"));
  bool finished = false;
  command->OnFinished += platform::Event<>::Handler::FromLambda([&] { finished = true; });
  platform::async::CancellationTokenSource cancel;
  Task<> run = command->Execute(cancel.Token());
  ASSERT_TRUE(WaitForBubble());
  EXPECT_FALSE(button.IsEnabled()) << "tutorial-managed controls are off while it plays";
  // Cancelled with the first bubble open. The two taps then complete its text and close it, and
  // the run must end there instead of going on to the second bubble.
  cancel.Cancel();
  Tap();
  Tap();
  ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
  EXPECT_FALSE(run.IsFaulted());
  EXPECT_EQ(Bubble(), nullptr) << "no second bubble";
  EXPECT_TRUE(Completed("story_welcome"));
  EXPECT_TRUE(finished);
  EXPECT_TRUE(button.IsEnabled());
  EXPECT_EQ(tutorialStory.calls, (std::vector<std::string>{"stop starts", "resume starts"}));
}

TEST_F(StoryMissions, AFailingStepReleasesEveryLockAndLeavesTheStoryUncompleted) {
  ASSERT_NO_FATAL_FAILURE(Start());
  auto broken = std::make_shared<StoryDialog>();
  // No bubble goes by this name, so the step fails when it tries to show its dialog.
  broken->viewTemplate = {"NoSuchBubble"};
  broken->storyLoca = "story_welcome_01";
  std::shared_ptr<StoryMission> story = OwnStory({broken}, UIState::WorldNotInteractive);
  // Stated outright because the {false, true} expected below depends on it: input is handed back
  // only if the camera was on.
  world.cameraEnabled = true;
  auto command = std::make_shared<PlayStoryMissionCommand>(story);
  bool finished = false;
  command->OnFinished += platform::Event<>::Handler::FromLambda([&] { finished = true; });
  const UIState before = GameUIService::Get().UIStackState();
  Task<> run = command->Execute({});
  ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
  // The fault has to reach the caller, yet the checks below want the locks released and OnFinished
  // raised all the same.
  EXPECT_TRUE(run.IsFaulted()) << "the error goes on";
  EXPECT_NE(story->GetMissionPhase(), MissionPhase::Completed);
  EXPECT_TRUE(finished);
  EXPECT_EQ(tutorialStory.calls, (std::vector<std::string>{"stop starts", "resume starts"}));
  EXPECT_EQ(world.inputAllowed, (std::vector<bool>{false, true}));
  EXPECT_EQ(GameUIService::Get().CurrentUiState(), before);
  EXPECT_EQ(Bubble(), nullptr);
  // The dialog scene did load before the step failed, so its button could have been left active.
  EXPECT_FALSE(Dialog()->View()->dialogButton->gameObject().activeSelf())
      << "no tap is caught by a dead dialog";
}

TEST_F(StoryMissions, AStoryKeepsItsUiStateWhilePlayingAndRestoresTheStackTopsAfter) {
  ASSERT_NO_FATAL_FAILURE(Start());
  auto delay = std::make_shared<StoryDelay>();
  // Half a second keeps the story running long enough to look at the UI state in between.
  delay->duration = 0.5f;
  world.cameraEnabled = false;
  auto command = std::make_shared<PlayStoryMissionCommand>(OwnStory({delay}, UIState::WorldNotInteractive));
  const UIState top = GameUIService::Get().UIStackState();
  // If the stack top already were the story's state, neither the change nor the restoring could be
  // seen.
  ASSERT_NE(top, UIState::WorldNotInteractive);
  Task<> run = command->Execute({});
  Step(10);
  EXPECT_EQ(GameUIService::Get().CurrentUiState(), UIState::WorldNotInteractive);
  ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
  EXPECT_EQ(GameUIService::Get().CurrentUiState(), top);
  EXPECT_EQ(world.inputAllowed, (std::vector<bool>{false}))
      << "camera input stays off when the camera was off";
}

TEST_F(StoryMissions, AStoryThePlayerTapsHasABackgroundCardAndPlaysFromTheHud) {
  ASSERT_NO_FATAL_FAILURE(Start());
  for (const char* id : {"intro_01", "intro_02", "intro_03", "orchard_01", "orchard_02", "orchard_03"})
    MissionService::Get().GetMissionManager()->CompleteMissionById(id);
  // Brings the active missions up to date after the completions, which makes the orchard story
  // available.
  MissionService::Get().Refresh();
  std::shared_ptr<StoryMission> orchard = ActiveStory("story_orchard");
  ASSERT_NE(orchard, nullptr);
  EXPECT_TRUE(orchard->ShowMissionWidget());
  EXPECT_EQ(MissionCardControllerFactory::GetMissionCardKind(*orchard), MissionCardKind::Background);
  EXPECT_EQ(orchard->Config().CardConfig().LocaKey(), "story_orchard_card");
  EXPECT_EQ(orchard->Config().CardConfig().Icon().name, "icon_story");
  ASSERT_NE(MissionService::Get().GetActiveMissionById("workshop_01"), nullptr)
      << "the story holds nothing back";

  GameUiSceneController::Get()->OpenMissionInfo(orchard);
  ASSERT_TRUE(WaitForBubble());
  EXPECT_EQ(Writer().label->text(), Localized("story_orchard_01"));
  // The first tap fills in the text and the second closes the bubble. No more are needed for this
  // story to complete.
  Tap();
  Tap();
  ASSERT_TRUE(RunUntil([] { return Completed("story_orchard"); }));
}

#ifdef HOLLIN_HAS_DESKTOP
TEST_F(StoryMissions, TheWelcomeBubbleHalfTyped) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Board().Hide();
  Step(30);
  GameUIService::Get().ApplyUIState(UIState::World);
  ASSERT_TRUE(WaitForBubble());
  // Stops at the first frame with at least half the text shown: of 41 characters, 20 are too few
  // (40) and 21 are enough (42).
  ASSERT_TRUE(RunUntil([] { return Writer().VisibleCount() * 2 >= Writer().CharacterCount(); }, 600));
  EXPECT_LT(Writer().label->visibleCharacterCount(), Writer().label->textInfo().characterCount);
  const testing::OffscreenCapture capture =
      testing::CaptureCanvasesOffscreen("hollin_story_welcome_bubble.png");
  // Skips only the picture when nothing can be rendered. The checks on the typing have already run
  // by then.
  if (!capture.rendered) GTEST_SKIP() << capture.error;
  ASSERT_FALSE(capture.file.empty()) << capture.error;
  std::cout << "The welcome story's first bubble, half typed: " << capture.file << "\n";
}
#endif

}  // namespace
}  // namespace hollin
