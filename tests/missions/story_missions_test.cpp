// Story missions without the game: the step runner on the frame clock (steps that wait for the ones
// before them and steps that start beside them, cancellation, a failing step), the mission's fixed
// answers, the config's toggling steps, and the story node in a graph.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "missions/graph/mission_graph.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/story/character_speech_view.h"
#include "missions/story/story_mission.h"
#include "missions/story/story_node.h"
#include "missions/story/story_steps.h"
#include "missions/toggles/toggling_step.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/testing/engine_fixture.h"
#include "tests/missions/missions_test_support.h"

namespace hollin {
namespace {

using platform::async::CancellationToken;
using platform::async::Task;
using Trace = std::vector<std::string>;

// Writes "start X" and "end X"; ends when the test finishes it (or fails it), or wraps a real step.
class TracedStep final : public IStoryStep {
 public:
  // The trace is held by reference and has to outlive the step. Without an inner step, the step
  // runs until a test sets one of its flags.
  TracedStep(std::string name, bool concurrent, Trace& trace, std::shared_ptr<IStoryStep> inner = nullptr)
      : name_(std::move(name)), concurrent_(concurrent), trace_(trace), inner_(std::move(inner)) {}

  bool StartConcurrentlyWithPreviousStep() const override { return concurrent_; }
  // The end entry is written only when the step finishes normally, so a failed or cancelled step
  // leaves just its start entry.
  Task<> Play(CancellationToken token) override {
    trace_.push_back("start " + name_);
    if (inner_ != nullptr) {
      Task<> inner = inner_->Play(token);
      co_await inner;
    } else {
      // The flags are polled on the frame update, so setting one takes effect in the next frame
      // and not at once.
      Task<> wait =
          platform::async::WaitUntil([this] { return finished || failed; }, platform::Timing::Update, token);
      co_await wait;
      if (failed) throw std::runtime_error(name_ + " broke");
    }
    trace_.push_back("end " + name_);
  }

  bool finished = false;
  bool failed = false;

 private:
  std::string name_;
  bool concurrent_;
  Trace& trace_;
  std::shared_ptr<IStoryStep> inner_;
};

// Tests add steps to one config, play it, and read the order of events from the shared trace.
class StoryRunner : public platform::testing::EngineFixture {
 protected:
  // Returns the step so that the test can finish or fail it later. The name hides the engine
  // fixture's own Step, which the tests therefore call with its class name.
  std::shared_ptr<TracedStep> Step(const std::string& name, bool concurrent = false) {
    auto step = std::make_shared<TracedStep>(name, concurrent, trace);
    config.steps.push_back(step);
    return step;
  }
  // The concurrent flag goes to the wrapper, since that is the step the runner asks; the real
  // delay inside only keeps the time.
  void Delay(const std::string& name, float seconds, bool concurrent) {
    auto delay = std::make_shared<StoryDelay>();
    delay->duration = seconds;
    config.steps.push_back(std::make_shared<TracedStep>(name, concurrent, trace, delay));
  }
  // The mission is kept in a member because the story goes on running after this returns. A second
  // call replaces it, so the earlier story has to be over by then.
  Task<> Play(CancellationToken token = {}) {
    mission = std::make_unique<StoryMission>(config);
    return mission->PlayStory(token);
  }
  // Each frame is a tenth of a second, so 5 frames cover a delay of 0.5 s.
  void Frames(int frames) { EngineFixture::Step(frames, 0.1); }

  StoryMissionConfig config;
  std::unique_ptr<StoryMission> mission;
  Trace trace;
};

TEST_F(StoryRunner, AStepAfterAConcurrentGroupWaitsForTheWholeGroup) {
  auto first = Step("dialog 1");
  // Being concurrent, the delay forms one group with the dialog before it. The second dialog is
  // not, so it waits for both.
  Delay("delay", 0.5f, true);
  auto second = Step("dialog 2");
  Task<> story = Play();
  EXPECT_EQ(trace, (Trace{"start dialog 1", "start delay"})) << "the delay starts with the first dialog";

  first->finished = true;
  // 0.2 s have passed: the dialog is over, but the delay has 0.3 s to go.
  Frames(2);
  EXPECT_EQ(trace, (Trace{"start dialog 1", "start delay", "end dialog 1"})) << "the delay still runs";
  // At 0.6 s the delay is over too, and the second dialog starts within the same frames.
  Frames(4);
  EXPECT_EQ(trace, (Trace{"start dialog 1", "start delay", "end dialog 1", "end delay", "start dialog 2"}));
  EXPECT_FALSE(story.IsCompleted());
  second->finished = true;
  Frames(1);
  EXPECT_TRUE(story.IsCompleted());
  EXPECT_FALSE(story.IsFaulted());
}

TEST_F(StoryRunner, ADelayThatEndsFirstStillWaitsForTheDialogBesideIt) {
  auto first = Step("dialog 1");
  Delay("delay", 0.2f, true);
  Step("dialog 2");
  Task<> story = Play();
  // The delay ended after 0.2 s of these 0.5 s, yet the open dialog still holds back the next
  // step.
  Frames(5);
  EXPECT_EQ(trace, (Trace{"start dialog 1", "start delay", "end delay"}));
  first->finished = true;
  Frames(1);
  EXPECT_EQ(trace.back(), "start dialog 2");
}

TEST_F(StoryRunner, ConcurrentStepsAllStartAtOnceAndTheStoryEndsWithTheLast) {
  auto a = Step("a", true);  // a first step marked concurrent starts like any first step
  auto b = Step("b", true);
  Delay("c", 0.3f, true);
  Task<> story = Play();
  EXPECT_EQ(trace, (Trace{"start a", "start b", "start c"}));
  a->finished = true;
  // 0.5 s is more than the 0.3 s of c, and a is finished, so only b can be holding the story open.
  Frames(5);
  EXPECT_FALSE(story.IsCompleted()) << "b still runs";
  b->finished = true;
  Frames(1);
  EXPECT_TRUE(story.IsCompleted());
}

TEST_F(StoryRunner, CancellationEndsTheStoryQuietlyWithoutStartingMore) {
  Step("dialog 1");
  Step("dialog 2");
  platform::async::CancellationTokenSource cancel;
  Task<> story = Play(cancel.Token());
  Frames(1);
  // The first dialog is still waiting at this point, so the cancellation has to break off its wait
  // and also keep the second from starting.
  cancel.Cancel();
  Frames(1);
  EXPECT_TRUE(story.IsCompleted());
  EXPECT_FALSE(story.IsFaulted());
  // Whoever awaits the story gets no exception, and the task alone does not tell a cancelled story
  // from one played to its end.
  EXPECT_FALSE(story.IsCanceled()) << "the runner ends normally";
  EXPECT_EQ(trace, (Trace{"start dialog 1"}));
}

TEST_F(StoryRunner, AFailingStepFailsTheStoryWhenItIsAwaited) {
  auto first = Step("dialog 1");
  Delay("delay", 0.2f, true);
  Step("dialog 2");
  Task<> story = Play();
  first->failed = true;
  // The dialog breaks at 0.1 s while the delay beside it runs until 0.2 s, so the failure is held
  // back until then.
  Frames(1);
  EXPECT_FALSE(story.IsCompleted()) << "every started step is waited for first";
  Frames(3);
  EXPECT_TRUE(story.IsFaulted());
  // The delay was allowed to finish, but the step after the failed group never starts.
  EXPECT_EQ(trace, (Trace{"start dialog 1", "start delay", "end delay"}));
}

TEST_F(StoryRunner, DelaysAreWholeMillisecondsOfGameTime) {
  // 0.2999 s is 299.9 ms and the fraction is cut off, so a single frame of 0.299 s is enough.
  Delay("delay", 0.2999f, false);  // 299 ms
  Task<> story = Play();
  EngineFixture::Step(1, 0.299);
  EXPECT_TRUE(story.IsCompleted());
  // The config is shared by both plays, so without this the first delay would run again ahead of
  // the new one.
  config.steps.clear();
  // This is a full 300 ms, so the same frame of 299 ms falls one short.
  Delay("delay", 0.3f, false);
  Task<> again = Play();
  EngineFixture::Step(1, 0.299);
  EXPECT_FALSE(again.IsCompleted());
}

TEST(StoryMissionAnswers, AlwaysCompletableAndDoneInOneStep) {
  StoryMissionConfig config;
  config.id = "story";
  StoryMission mission(config);
  mission.SetMissionPhaseState(MissionPhaseState::InProgress);
  EXPECT_EQ(mission.GetMissionPhaseState(), MissionPhaseState::Completable) << "setting the state is ignored";
  EXPECT_EQ(mission.GetMissionPhase(), MissionPhase::None);
  EXPECT_TRUE(mission.IsCompletable());
  // Both numbers are zero, so code that divides one by the other has to allow for it.
  EXPECT_EQ(mission.Progress(), (MissionProgress{0.0, 0.0}));
  EXPECT_EQ(mission.GetNextMissionPhase(), MissionPhase::Completed);
  EXPECT_TRUE(mission.MainProgressionMission());
  EXPECT_FALSE(mission.IsBookmarkedMission());
  EXPECT_TRUE(mission.ShowMissionWidget()) << "a story the player taps has a card";
  // The mission was built before this change and still answers differently, so it reads the config
  // live and the config has to outlive it.
  config.autoPlay = true;
  EXPECT_FALSE(mission.ShowMissionWidget()) << "one that plays by itself has none";

  // The test added no objective, so this one comes with the config.
  ASSERT_EQ(mission.GetActiveObjectives().size(), 1u) << "one story objective by default";
  EXPECT_TRUE(config.HasObjective<StoryMissionObjective>());
  EXPECT_FALSE(config.HasObjective<ItemMissionObjective>());
  const IMissionObjective& objective = *mission.GetActiveObjectives().front();
  testing::FakeMissionsProvider provider;
  EXPECT_EQ(objective.RelevantMissionPhase(), MissionPhase::None);
  // It is fulfilled although the provider has no completed mission and the second argument is
  // null.
  EXPECT_TRUE(objective.IsFulfilled(provider, nullptr));
  EXPECT_EQ(objective.GetProgress(provider, nullptr), (MissionProgress{0.0, 0.0}));
  EXPECT_TRUE(config.AllowAutoRemoveFromActive());
  EXPECT_EQ(config.UiState(), UIState::Default);
}

TEST(StoryMissionAnswers, TogglingStepsComeFromTheStepsThatChangeTheWorldInOrder) {
  StoryMissionConfig config;
  EXPECT_FALSE(config.HasTogglingSteps());
  TogglingStep first;
  TogglingStep second;
  // The steps end up as toggle, delay, toggle, delay, so the delays have to be filtered out
  // without disturbing the order.
  for (TogglingStep* step : {&first, &second}) {
    auto toggle = std::make_shared<StoryTogglingStep>();
    toggle->togglingStep = step;
    config.steps.push_back(toggle);
    config.steps.push_back(std::make_shared<StoryDelay>());
  }
  EXPECT_TRUE(config.HasTogglingSteps());
  // Pointers are compared, so the list must hold these very steps and not copies.
  EXPECT_EQ(config.TogglingSteps(), (std::vector<const TogglingStep*>{&first, &second}));
}

// The graph is a single chain: entry, intro, story, next.
TEST(StoryNodes, AStoryIsAvailableBehindItsRequirementsAndHoldsBackWhatItUnlocks) {
  testing::GraphBuilder builder;
  MissionGraph& graph = builder.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  MissionNode& intro = builder.ChainNode(graph, "intro", {"intro_01"});
  auto& story = graph.AddNode<StoryNode>("story");
  story.storyConfig.id = "story_welcome";
  MissionNode& next = builder.ChainNode(graph, "next", {"next_01"});
  testing::GraphBuilder::Link(entry, intro);
  testing::GraphBuilder::Link(intro, story);
  testing::GraphBuilder::Link(story, next);

  testing::FakeMissionsProvider provider;
  EXPECT_FALSE(story.IsAvailable(provider));
  // The provider knows completed missions by config id, so finishing intro is just a matter of
  // adding its id.
  provider.completed = {"intro_01"};
  EXPECT_TRUE(story.IsAvailable(provider));
  // Available means that what comes before is done; meeting the requirement means that the story
  // itself is done. The next node depends on the second, so it stays closed here.
  EXPECT_FALSE(story.IsMeetingRequirement(provider));
  EXPECT_FALSE(next.IsAvailable(provider));
  // Intro is already completed and next is still locked, which leaves the story as the only
  // mission on offer.
  EXPECT_EQ(testing::ConfigIds(graph.GetAvailableMissions(provider)),
            (std::vector<std::string>{"story_welcome"}));
  provider.completed.insert("story_welcome");
  EXPECT_TRUE(story.IsMeetingRequirement(provider));
  EXPECT_TRUE(next.IsAvailable(provider));

  EXPECT_EQ(testing::ConfigIds(story.MissionConfigs()), (std::vector<std::string>{"story_welcome"}));
  // Asked about its own id, the story lists itself only when the flag is true. Asked about
  // intro_01, it lists nothing even then.
  EXPECT_EQ(testing::ConfigIds(story.GetPredecessorMissions({"story_welcome"}, true)),
            (std::vector<std::string>{"story_welcome"}));
  EXPECT_TRUE(story.GetPredecessorMissions({"story_welcome"}, false).empty());
  EXPECT_TRUE(story.GetPredecessorMissions({"intro_01"}, true).empty());
}

platform::GameObject& BuildSpeakerPicture(platform::Transform* parent) {
  return platform::ui::CreateUiObject("SpeakerPicture", parent);
}
// The view is given this registered name, not the name of the object that the builder creates.
PLATFORM_PREFAB("TestSpeakerPicture", &BuildSpeakerPicture);

// Of the fixture, only the engine and its log are used here; no story is played.
TEST_F(StoryRunner, ACharacterSpeechViewShowsOneCharacterWithItsNameAndWords) {
  platform::GameObject& root = platform::ui::CreateUiObject("Speech");
  auto& view = root.AddComponent<CharacterSpeechView>();
  // The view's references are set by hand, and this has to happen before Setup, which fills them.
  view.characterContainer =
      &platform::ui::RectOf(platform::ui::CreateUiObject("Container", &root.transform()));
  view.characterNameLabel =
      &platform::ui::CreateUiObject("Name", &root.transform()).AddComponent<platform::ui::Text>();
  view.characterSpeechLabel =
      &platform::ui::CreateUiObject("Words", &root.transform()).AddComponent<platform::ui::Text>();
  view.Setup({"TestSpeakerPicture"}, "Mayor", "Well done!");
  // The second call has to replace the first picture; if it only added one, the container would
  // hold two.
  view.Setup({"TestSpeakerPicture"}, "Mayor", "Thank you!");
  EXPECT_EQ(view.characterContainer->transform().childCount(), 1) << "the earlier picture is gone";
  EXPECT_EQ(view.characterNameLabel->text(), "Mayor");
  EXPECT_EQ(view.characterSpeechLabel->text(), "Thank you!");
  // An unknown picture still clears the earlier one, so the container ends up empty and a single
  // error names what was not found.
  view.Setup({"NoSuchPicture"}, "", "");
  EXPECT_EQ(view.characterContainer->transform().childCount(), 0);
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors().front().find("NoSuchPicture"), std::string::npos);
}

}  // namespace
}  // namespace hollin
