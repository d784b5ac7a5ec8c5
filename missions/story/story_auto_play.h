#pragma once
// The mission service's routine for stories that play by themselves: the first story among the
// missions that is not Completed and plays automatically is scheduled as a gameplay interruption, one
// at a time; once it has played and completed, the missions are refreshed, which starts the next one.
// A story that did not complete (a failing step) is not played again until the next start. Dispose
// stops a waiting routine from refreshing.

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "missions/model/i_mission.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace hollin {

class StoryMission;

class StoryAutoPlay {
 public:
  using MissionPtr = std::shared_ptr<IMission>;

  StoryAutoPlay(std::function<std::vector<MissionPtr>()> missions, std::function<void()> refresh);

  // Nothing while a story is waiting or playing.
  void Start();
  void Dispose();
  // Set while an automatic story waits or plays.
  const std::shared_ptr<StoryMission>& ActiveAutoStoryMission() const { return activeAutoStoryMission_; }

 private:
  platform::async::Task<> Play(std::shared_ptr<StoryMission> mission);

  std::function<std::vector<MissionPtr>()> missions_;
  std::function<void()> refresh_;
  platform::async::CancellationTokenSource lifetime_;
  std::shared_ptr<StoryMission> activeAutoStoryMission_;
  std::unordered_set<std::string> failedStoryIds_;
};

}  // namespace hollin
