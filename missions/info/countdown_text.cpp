/*
 * Draws a CountdownLabel into a text component: the label calls back through SetText and Localize,
 * and language changes are passed on to it until the component is destroyed.
 */
#include "missions/info/countdown_text.h"

#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "platform/canvas/text.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/localization/localization_service.h"

namespace hollin {

// Can run again: the label object is made once and then given the new config. Without a
// localization service nothing is subscribed, and the next Setup tries again; `listening_`
// prevents a second subscription.
void CountdownText::Setup(CountdownLabelConfig config, const ITimeProvider& provider) {
  if (countdown_ == nullptr) countdown_ = std::make_unique<CountdownLabel>(*this);
  if (!listening_) {
    if (LocalizationService* texts = LocalizationService::TryGet()) {
      texts->OnLanguageChanged += platform::Delegate<void()>::From(this, &CountdownText::OnLanguageChanged);
      listening_ = true;
    }
  }
  countdown_->Setup(std::move(config), provider);
}

std::string CountdownText::GetFormattedRemainingTime() const {
  return countdown_ != nullptr ? countdown_->GetFormattedRemainingTime() : std::string();
}

void CountdownText::SetText(const std::string& text) {
  if (label) label->set_text(text);
}

std::string CountdownText::Localize(const std::string& key) const {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, {});
}

void CountdownText::OnLanguageChanged() {
  if (countdown_ != nullptr) countdown_->OnLanguageChanged();
}

// Unsubscribes so that the service holds no delegate to a destroyed component; TryGet allows for a
// service that is already gone.
void CountdownText::OnDestroy() {
  if (listening_) {
    if (LocalizationService* texts = LocalizationService::TryGet())
      texts->OnLanguageChanged -= platform::Delegate<void()>::From(this, &CountdownText::OnLanguageChanged);
    listening_ = false;
  }
  countdown_.reset();
}

}  // namespace hollin
