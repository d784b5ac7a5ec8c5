#include "frame/time/countdown_label.h"

#include <functional>
#include <utility>

#include "frame/time/time_formatter_letters.h"
#include "frame/time/time_service.h"

namespace hollin {

using platform::TimeSpan;

namespace {

constexpr float REFRESH_SECONDS = 1.0f;

}  // namespace

CountdownLabel::CountdownLabel(ICountdownLabelView& view) : view_(view) {}

CountdownLabel::~CountdownLabel() { StopCounting(); }

void CountdownLabel::Setup(CountdownLabelConfig config, const ITimeProvider& provider) {
  StopCounting();
  config_ = std::move(config);
  provider_ = &provider;
  completed_ = false;
  shownSeconds_ = std::numeric_limits<int64_t>::min();
  Render();
  if (!completed_) {
    if (auto* timeService = TimeService::TryGet()) {
      timeService->RegisterInterval(TimeService::Callback::From(this, &CountdownLabel::Refresh), REFRESH_SECONDS);
      counting_ = true;
    }
  }
}

TimeSpan CountdownLabel::Remaining() const {
  if (provider_ == nullptr) return TimeSpan::Zero;
  return config_.EndDate - provider_->GetTime().UtcDateTime();
}

std::string CountdownLabel::GetFormattedRemainingTime() const {
  const TimeSpan remaining = Remaining();
  if (remaining.ticks < TimeSpan::TICKS_PER_SECOND) return CompletedText();
  const ITimeFormatter& formatter = config_.TimeFormatter ? *config_.TimeFormatter : *TimeFormatterLetters::Current();
  return formatter.FormattedString(remaining, config_);
}

void CountdownLabel::Refresh() {
  if (provider_ == nullptr || completed_) return;
  if (Remaining().ticks / TimeSpan::TICKS_PER_SECOND == shownSeconds_) return;
  Render();
}

void CountdownLabel::OnLanguageChanged() {
  if (provider_ == nullptr) return;
  if (completed_) {
    view_.SetText(CompletedText());
    return;
  }
  Render();
}

void CountdownLabel::Render() {
  const TimeSpan remaining = Remaining();
  shownSeconds_ = remaining.ticks / TimeSpan::TICKS_PER_SECOND;
  view_.SetText(GetFormattedRemainingTime());
  OnRemainingTimeChanged(remaining);
  if (remaining.ticks >= TimeSpan::TICKS_PER_SECOND || completed_) return;

  completed_ = true;
  StopCounting();
  // The action may set this label up again; it runs on a copy.
  if (auto action = config_.OnCompleteAction) action();
}

std::string CountdownLabel::CompletedText() const {
  return config_.CompletedLocaKey.empty() ? std::string() : view_.Localize(config_.CompletedLocaKey);
}

void CountdownLabel::StopCounting() {
  if (!counting_) return;
  counting_ = false;
  if (auto* timeService = TimeService::TryGet()) {
    timeService->UnregisterInterval(TimeService::Callback::From(this, &CountdownLabel::Refresh));
  }
}

}  // namespace hollin
