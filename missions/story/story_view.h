#pragma once
// The speech bubble of stories and tutorials: a typed text voiced letter by letter, an optional progress
// bar and the bubble's own animation. SetLabel starts typing at the end of the frame without waiting for
// it. FinishDisplay is what a tap does: it completes the text, and the bubble may close once the whole
// text had been shown before the tap, or at once when skipping is not allowed.
//
// The typewriter takes its speed and pauses from the TypeWriterConfig named by `typeWriterConfig` when
// the configs hold it.

#include <memory>
#include <string>

#include "missions/story/tutorial_story_settings.h"
#include "platform/async/task.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::typewriter {
class TypewriterText;
}

namespace hollin {

class ProgressBar;

class StoryView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::typewriter::TypewriterText> typeWriter;
  platform::Ptr<ProgressBar> progressBar;
  bool isAllowedToSkipDialog = false;
  hollin::AnimationType animationType = hollin::AnimationType::None;
  std::string typeWriterConfig;
  platform::Event<> animate;
  bool isTextShowed = false;

  hollin::AnimationType AnimationType() const { return animationType; }
  bool IsAllowedToSkipDialog() const { return isAllowedToSkipDialog; }
  bool CanContinue() const { return canContinue_; }
  void SetCanContinue(bool value) { canContinue_ = value; }

  void SetLabel(std::string text, AudioVoiceType voiceType, float pitch);
  void FinishDisplay();
  void Animate() { animate.Invoke(); }
  // Only for a target above 1, and only with a bar.
  void SetupProgression(float current, float target, std::string prefix);
  void UpdateProgress(float value);
  void ResetScaleAndPosition();

 protected:
  void OnDestroy() override;

 private:
  platform::async::Task<> SetAnimatedText(std::string text, AudioVoiceType voiceType, float pitch);
  void ApplyTypeWriterConfig();

  bool canContinue_ = false;
  // Set while this bubble listens to its typewriter.
  platform::Event<>::Handler shownHandler_;
  platform::Event<char32_t>::Handler letterHandler_;
};

}  // namespace hollin
