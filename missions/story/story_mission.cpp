#include "missions/story/story_mission.h"

#include <exception>
#include <utility>

#include "platform/async/when.h"

namespace hollin {

namespace {

using platform::async::CancellationToken;
using platform::async::Task;

// Every started step, then their first fault. A cancellation that the story's token asked for ends the
// wait quietly (true: stop); one the token did not ask for is a failing step.
Task<bool> WaitForStarted(std::vector<Task<>> started, CancellationToken token) {
  Task<> all = platform::async::WhenAll(std::move(started));
  try {
    co_await all;
  } catch (const platform::async::OperationCanceledException&) {
    if (!token.IsCancellationRequested()) throw;
    co_return true;
  }
  co_return token.IsCancellationRequested();
}

}  // namespace

std::vector<IMissionObjective*> StoryMission::GetActiveObjectives() const {
  std::vector<IMissionObjective*> objectives;
  if (missionConfig == nullptr) return objectives;
  for (const auto& objective : missionConfig->MissionObjectives()) {
    if (objective) objectives.push_back(objective.get());
  }
  return objectives;
}

Task<> StoryMission::PlayStory(CancellationToken token) {
  std::vector<Task<>> started;
  for (const auto& step : missionConfig->Steps()) {
    if (!step) continue;
    if (!step->StartConcurrentlyWithPreviousStep() && !started.empty()) {
      Task<bool> wait = WaitForStarted(started, token);
      if (co_await wait) co_return;
      started.clear();
    }
    if (token.IsCancellationRequested()) co_return;
    started.push_back(step->Play(token));
  }
  if (started.empty()) co_return;
  Task<bool> wait = WaitForStarted(std::move(started), token);
  co_await wait;
}

std::shared_ptr<IMission> CreateStoryMission(const IMissionConfig& config) {
  const auto* story = dynamic_cast<const StoryMissionConfig*>(&config);
  return story != nullptr ? std::make_shared<StoryMission>(*story) : nullptr;
}

}  // namespace hollin
