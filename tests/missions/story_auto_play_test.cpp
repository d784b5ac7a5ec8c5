// Stories that play by themselves, over the real interruption service: one at a time and only in the
// world, each followed by a refresh that starts the next; one whose step fails is not played again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "missions/story/story_auto_play.h"
#include "missions/story/story_mission.h"
#include "missions/story/story_steps.h"
#include "tests/ui/interruptions_fixture.h"

namespace hollin {
namespace {

// A step that fails as it starts.
struct BrokenStep final : IStoryStep {
  bool StartConcurrentlyWithPreviousStep() const override { return false; }
  platform::async::Task<> Play(platform::async::CancellationToken) override {
    throw std::runtime_error("broken step");
    // This is never reached, but it makes Play a coroutine, so the exception goes to the task's
    // promise and not straight out of the call.
    co_return;
  }
};

// Plays the part of the mission service with two callbacks: one hands out the mission list, the
// other trims it and starts the routine again.
class StoriesPlayingByThemselves : public testing::InterruptionsFixture {
 protected:
  // The order of calls is the order of the list, and so the order of play. The config lives on the
  // heap because the mission goes on reading it.
  std::shared_ptr<StoryMission> Story(const std::string& id, bool autoPlay,
                                      std::shared_ptr<IStoryStep> step) {
    auto& config = *configs.emplace_back(std::make_unique<StoryMissionConfig>());
    config.id = id;
    config.autoPlay = autoPlay;
    config.steps.push_back(std::move(step));
    auto story = std::make_shared<StoryMission>(config);
    missions.push_back(story);
    return story;
  }
  static std::shared_ptr<IStoryStep> Pause(float seconds) {
    auto delay = std::make_shared<StoryDelay>();
    delay->duration = seconds;
    return delay;
  }

  // Members are destroyed in reverse order: autoPlay goes first, then the lists its callbacks use,
  // and last the configs the missions read.
  std::vector<std::unique_ptr<StoryMissionConfig>> configs;
  std::vector<std::shared_ptr<IMission>> missions;
  std::vector<std::string> refreshes;
  // The service's refresh: completed missions leave the list, then the routine starts again.
  StoryAutoPlay autoPlay{[this] { return missions; },
                         [this] {
                           // The finished story leaves before the restart, so the next Start looks
                           // at a list without it.
                           std::erase_if(missions, [](const auto& m) {
                             return m->GetMissionPhase() == MissionPhase::Completed;
                           });
                           refreshes.push_back("refresh");
                           // The lambda reaches autoPlay through this, so it must not run before
                           // that member is built.
                           autoPlay.Start();
                         }};
};

TEST_F(StoriesPlayingByThemselves, OneAfterTheOtherInTheWorldEachFollowedByARefresh) {
  // It stands first in the list but is passed over, since it does not play by itself.
  Story("tapped", false, Pause(0.1f));
  auto first = Story("first", true, Pause(0.5f));
  auto second = Story("second", true, Pause(0.5f));
  Ui().ApplyUIState(UIState::Merge);
  autoPlay.Start();
  autoPlay.Start();
  EXPECT_EQ(autoPlay.ActiveAutoStoryMission(), first) << "the first that plays by itself, once";
  // Six seconds go by, twelve times the story's pause, and it has not begun.
  Step(60, 0.1);
  EXPECT_EQ(first->GetMissionPhase(), MissionPhase::None) << "waits for the world";

  Ui().ApplyUIState(UIState::World);
  ASSERT_TRUE(RunUntil([&] { return first->GetMissionPhase() == MissionPhase::Completed; }, 100, 0.1))
      << (loggedErrors().empty() ? "" : loggedErrors().front());
  EXPECT_EQ(second->GetMissionPhase(), MissionPhase::None) << "one at a time";
  // The story handed back the stack top's state; here no world scene sits under it.
  Ui().ApplyUIState(UIState::World);
  ASSERT_TRUE(RunUntil([&] { return second->GetMissionPhase() == MissionPhase::Completed; }, 100, 0.1));
  // A few more frames give the refresh after the second story time to run before the refreshes are
  // counted.
  Step(5, 0.1);
  EXPECT_EQ(refreshes, (std::vector<std::string>{"refresh", "refresh"}));
  // The last refresh started the routine again, but only the tapped story was left to look at.
  EXPECT_EQ(autoPlay.ActiveAutoStoryMission(), nullptr);
  EXPECT_EQ(missions.size(), 1u) << "the tapped story never played by itself";
}

TEST_F(StoriesPlayingByThemselves, AStoryWhoseStepFailsIsNotPlayedAgainAtOnce) {
  auto broken = Story("broken", true, std::make_shared<BrokenStep>());
  auto next = Story("next", true, Pause(0.2f));
  Ui().ApplyUIState(UIState::World);
  autoPlay.Start();
  Step(10, 0.1);
  EXPECT_NE(broken->GetMissionPhase(), MissionPhase::Completed);
  EXPECT_EQ(autoPlay.ActiveAutoStoryMission(), nullptr) << "the failure leaves no story running";
  EXPECT_TRUE(refreshes.empty());
  // The world state is set again because the next story plays only there.
  Ui().ApplyUIState(UIState::World);
  autoPlay.Start();
  // No refresh ran, so the broken story is still in the list ahead of this one. The skip has to
  // come from the routine itself.
  EXPECT_EQ(autoPlay.ActiveAutoStoryMission(), next) << "the next start skips the broken story";
  // Disposing does not stop the story already picked: it still completes, but the refresh after it
  // is dropped.
  autoPlay.Dispose();
  ASSERT_TRUE(RunUntil([&] { return next->GetMissionPhase() == MissionPhase::Completed; }, 100, 0.1));
  Step(3, 0.1);
  EXPECT_TRUE(refreshes.empty()) << "a disposed routine does not refresh";
}

}  // namespace
}  // namespace hollin
