/*
 * Carries out the story steps. The pause and the world change both hand their waiting to
 * WaitStorySeconds, while the dialog loads its scene, then stays in ShowStory until the bubble is
 * closed.
 */
#include "missions/story/story_steps.h"

#include <chrono>
#include <stdexcept>

#include "city/i_story_world_hook.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/scenes/scene_commands.h"
#include "missions/story/story_dialog_scene_controller.h"
#include "missions/toggles/state_toggle_container.h"
#include "missions/toggles/toggling_step.h"
#include "platform/async/awaiters.h"
#include "platform/engine/application.h"

namespace hollin {

using platform::async::CancellationToken;
using platform::async::Task;

// 1.5 becomes 1500 ms; 0.0004 becomes 0 and finishes without a delay. Even then a cancelled token
// throws, so callers see a cancellation whatever the duration.
Task<> WaitStorySeconds(float seconds, CancellationToken token) {
  const auto milliseconds =
      std::chrono::milliseconds(static_cast<long long>(static_cast<double>(seconds) * 1000.0));
  if (milliseconds.count() <= 0) {
    token.ThrowIfCancellationRequested();
    co_return;
  }
  Task<> delay = platform::async::Delay(milliseconds, platform::async::DelayType::DeltaTime,
                                        platform::Timing::Update, token);
  co_await delay;
}

Task<> StoryDelay::Play(CancellationToken token) {
  return WaitStorySeconds(duration, token);
}

// No coroutine: the change is applied during the call, before the task is returned, so a step
// started beside this one begins after it.
Task<> StoryTogglingStep::Play(CancellationToken token) {
  StateToggleContainer* container =
      togglingStep != nullptr ? Hook<IStoryWorldHook>::Get().GetStateToggleContainer(*togglingStep) : nullptr;
  if (container != nullptr) {
    container->ApplyStep(*togglingStep, false, true);
  } else if (platform::Application::isDevelopmentBuild()) {
    Log::Error(std::string(NO_CONTAINER_MESSAGE) + (togglingStep != nullptr ? togglingStep->Name() : "") +
               " is null!");
  }
  if (togglingAnimationDuration > 0) return WaitStorySeconds(togglingAnimationDuration, token);
  return {};
}

Task<> StoryDialog::Play(CancellationToken token) {
  auto load = MakeLoadSceneCommand<StoryDialogSceneController>(true);
  Task<> loaded = load->Execute(token);
  co_await loaded;
  // A story cancelled while the scene was loading opens no bubble.
  if (token.IsCancellationRequested()) co_return;
  StoryDialogSceneController* dialog = StoryDialogSceneController::Get();
  if (dialog == nullptr) throw std::runtime_error("StoryDialog: the scene StoryDialog did not load.");
  Task<> shown = dialog->ShowStory(viewTemplate, showBackground, storyLoca, audioVoiceType, audioPitch);
  co_await shown;
}

}  // namespace hollin
