/*
 * Types a line of text into a bubble, sounds a voice for its letters and works out whether a tap
 * may close it. SetLabel starts a coroutine that waits for the end of the frame, puts this view's
 * two handlers on the typewriter, applies the configured speed and starts typing. The typewriter's
 * event then sets isTextShowed, which FinishDisplay reads to decide canContinue_. OnDestroy takes
 * the handlers off again.
 */
#include "missions/story/story_view.h"

#include <utility>

#include "frame/log/log.h"
#include "frame/utils/task_extensions.h"
#include "missions/info/progress_bar.h"
#include "platform/async/awaiters.h"
#include "platform/async/destroy_token.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/game_object.h"
#include "platform/typewriter/typewriter_text.h"
#include "ui/audio/audio_service.h"
#include "ui/components/type_writer_config.h"

namespace hollin {

void StoryView::SetLabel(std::string text, AudioVoiceType voiceType, float pitch) {
  SafeFireAndForget(SetAnimatedText(std::move(text), voiceType, pitch));
}

platform::async::Task<> StoryView::SetAnimatedText(std::string text, AudioVoiceType voiceType, float pitch) {
  // The wait carries the object's destroy token because everything after it uses this view.
  platform::async::Task<> endOfFrame =
      platform::async::WaitForEndOfFrame(platform::async::GetCancellationTokenOnDestroy(gameObject()));
  co_await endOfFrame;
  if (!typeWriter) {
    Log::Error("StoryView " + gameObject().name() + " has no typewriter; its text stays hidden.");
    co_return;
  }
  platform::typewriter::TypewriterText& writer = *typeWriter;
  // Handlers of an earlier label come off first; otherwise a second SetLabel would leave two voice
  // handlers and each letter would sound twice.
  if (shownHandler_) writer.onTextShowed -= shownHandler_;
  if (letterHandler_) writer.onCharacterVisible -= letterHandler_;
  shownHandler_ = platform::Event<>::Handler::FromLambda([this] { isTextShowed = true; });
  const Sound voice = voiceType == AudioVoiceType::Male ? Sound::tutorial_voice_fragment_male
                                                        : Sound::tutorial_voice_fragment_female;
  // Voice and pitch are captured by value, since the coroutine's locals are gone when the letters
  // appear; each label therefore needs its own handler.
  letterHandler_ = platform::Event<char32_t>::Handler::FromLambda([voice, pitch](char32_t) {
    if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(voice, 1, pitch);
  });
  writer.onTextShowed += shownHandler_;
  writer.onCharacterVisible += letterHandler_;
  ApplyTypeWriterConfig();
  writer.ShowText(std::move(text));
  writer.StartShowingText();
}

void StoryView::ApplyTypeWriterConfig() {
  if (typeWriterConfig.empty()) return;
  const auto* config =
      dynamic_cast<const TypeWriterConfig*>(platform::ConfigsCollection::Get().FindByName(typeWriterConfig));
  if (config == nullptr) {
    Log::Error("StoryView " + gameObject().name() + ": no TypeWriterConfig " + typeWriterConfig +
               "; it types at the typewriter's own speed.");
    return;
  }
  typeWriter->charactersPerSecond = config->typingSpeed;
  // Cleared so that a second label replaces the pauses of the first instead of adding the same
  // entries again.
  typeWriter->pauses.clear();
  for (const CharTypeProperty& entry : config->pauseChar)
    typeWriter->pauses.emplace_back(static_cast<char32_t>(entry.character), entry.pauseTime);
}

void StoryView::FinishDisplay() {
  // Read before the skip, which reports the text as shown at once: the tap that completes the text
  // must not also close the bubble.
  const bool wasShown = isTextShowed;
  if (typeWriter) typeWriter->SkipTypewriter();
  // With skipping allowed, a tap halfway through the text finds wasShown false and the bubble
  // stays; the next tap finds it true and canContinue_ follows.
  canContinue_ = !isAllowedToSkipDialog || wasShown;
}

void StoryView::SetupProgression(float current, float target, std::string prefix) {
  if (target <= 1 || !progressBar) return;
  progressBar->Setup(current, target, std::move(prefix), 0);
}

void StoryView::UpdateProgress(float value) {
  if (progressBar) progressBar->SetValue(value);
}

void StoryView::ResetScaleAndPosition() {
  platform::Transform& own = transform();
  own.set_localPosition({0, 0, 0});
  own.set_localScale({1, 1, 1});
  if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&own)) {
    rect->set_sizeDelta({0, 0});
    rect->set_anchoredPosition({0, 0});
  }
}

void StoryView::OnDestroy() {
  if (!typeWriter) return;
  // The shown handler captures this view, so it must not stay on a typewriter that outlives it.
  if (shownHandler_) typeWriter->onTextShowed -= shownHandler_;
  if (letterHandler_) typeWriter->onCharacterVisible -= letterHandler_;
}

}  // namespace hollin
