#pragma once
// One step of a story's script. A step either waits for every step started before it, or, with
// StartConcurrentlyWithPreviousStep, starts beside them. Play runs on the main thread and should end
// early (a cancellation) when its token is cancelled. Step kinds register with PolyRegistry<IStoryStep>
// under their type name, so the town adds its camera step where it lives.

#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace hollin {

class TogglingStep;

class IStoryStep {
 public:
  virtual ~IStoryStep() = default;
  virtual bool StartConcurrentlyWithPreviousStep() const = 0;
  virtual platform::async::Task<> Play(platform::async::CancellationToken token) = 0;
};

// A step that changes the world, so the story's pin and restore see its toggling steps.
class IStoryTogglingStepsProvider {
 public:
  virtual ~IStoryTogglingStepsProvider() = default;
  virtual std::vector<const TogglingStep*> TogglingSteps() const = 0;
};

}  // namespace hollin
