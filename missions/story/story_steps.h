#pragma once
// The story steps of the missions folder: a pause, a world change and a dialog bubble. The town's
// camera move is its own step kind. Durations are seconds of game time, waited as whole milliseconds
// (truncated), and every wait ends with a cancellation when the story's token is cancelled.

#include <string>
#include <vector>

#include "missions/story/i_story_step.h"
#include "missions/story/story_view.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"

namespace hollin {

class TogglingStep;

// Whole milliseconds of `seconds`, truncated; nothing below zero.
platform::async::Task<> WaitStorySeconds(float seconds, platform::async::CancellationToken token);

class StoryDelay final : public IStoryStep {
 public:
  bool StartConcurrentlyWithPreviousStep() const override { return startConcurrentlyWithPreviousStep; }
  platform::async::Task<> Play(platform::async::CancellationToken token) override;

  bool startConcurrentlyWithPreviousStep = false;
  float duration = 0;

  PLATFORM_RECORD(StoryDelay, startConcurrentlyWithPreviousStep, duration)
};

// Applies its step to the world's container of that step (animated, not forced), then waits the
// animation. Without the town, or without a container for the step, it only waits.
class StoryTogglingStep final : public IStoryStep, public IStoryTogglingStepsProvider {
 public:
  static constexpr const char* NO_CONTAINER_MESSAGE = "Container for togglingStep: ";

  bool StartConcurrentlyWithPreviousStep() const override { return startConcurrentlyWithPreviousStep; }
  platform::async::Task<> Play(platform::async::CancellationToken token) override;
  std::vector<const TogglingStep*> TogglingSteps() const override { return {togglingStep}; }

  bool startConcurrentlyWithPreviousStep = false;
  TogglingStep* togglingStep = nullptr;
  float togglingAnimationDuration = 0;

  PLATFORM_RECORD(StoryTogglingStep, startConcurrentlyWithPreviousStep, togglingStep,
                  togglingAnimationDuration)
};

// One bubble in the story dialog scene (loaded on the first dialog and kept), until the player closes it.
class StoryDialog final : public IStoryStep {
 public:
  bool StartConcurrentlyWithPreviousStep() const override { return startConcurrentlyWithPreviousStep; }
  platform::async::Task<> Play(platform::async::CancellationToken token) override;

  bool startConcurrentlyWithPreviousStep = false;
  platform::PrefabReference viewTemplate;
  std::string storyLoca;
  bool showBackground = true;
  AudioVoiceType audioVoiceType = AudioVoiceType::Female;
  float audioPitch = 1.5f;

  PLATFORM_RECORD(StoryDialog, startConcurrentlyWithPreviousStep, viewTemplate, storyLoca, showBackground,
                  audioVoiceType, audioPitch)
};

}  // namespace hollin
