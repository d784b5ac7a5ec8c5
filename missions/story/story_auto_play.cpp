#include "missions/story/story_auto_play.h"

#include <utility>

#include "frame/log/log.h"
#include "frame/utils/task_extensions.h"
#include "missions/story/play_story_mission_command.h"
#include "missions/story/story_mission.h"
#include "ui/interruptions/gameplay_interruption_service.h"

namespace hollin {

StoryAutoPlay::StoryAutoPlay(std::function<std::vector<MissionPtr>()> missions, std::function<void()> refresh)
    : missions_(std::move(missions)), refresh_(std::move(refresh)) {}

void StoryAutoPlay::Start() {
  if (activeAutoStoryMission_ != nullptr || lifetime_.IsCancellationRequested()) return;
  for (const MissionPtr& mission : missions_()) {
    auto story = std::dynamic_pointer_cast<StoryMission>(mission);
    if (story == nullptr || !story->AutoPlay() || story->GetMissionPhase() == MissionPhase::Completed)
      continue;
    if (failedStoryIds_.contains(story->Id())) continue;
    SafeFireAndForget(Play(std::move(story)));
    return;
  }
}

void StoryAutoPlay::Dispose() {
  lifetime_.Cancel();
}

platform::async::Task<> StoryAutoPlay::Play(std::shared_ptr<StoryMission> mission) {
  GameplayInterruptionService* interruptions = GameplayInterruptionService::TryGet();
  if (interruptions == nullptr) {
    Log::Error("Story mission " + mission->Id() + " plays by itself, but there is no interruption service.");
    co_return;
  }
  activeAutoStoryMission_ = mission;
  // Read before the wait: this routine may outlive its service.
  const platform::async::CancellationToken lifetime = lifetime_.Token();
  platform::async::Task<> scheduled =
      interruptions->ScheduleInterruption(std::make_shared<PlayStoryMissionCommand>(std::move(mission)));
  co_await scheduled;
  if (lifetime.IsCancellationRequested()) co_return;
  std::shared_ptr<StoryMission> played = std::exchange(activeAutoStoryMission_, nullptr);
  // Not completed: a step failed (playing it again at once would fail again, so it waits for the next
  // start of the game), or the interruptions went away before it ran (the game is closing).
  if (played->GetMissionPhase() != MissionPhase::Completed) {
    failedStoryIds_.insert(played->Id());
    co_return;
  }
  refresh_();
}

}  // namespace hollin
