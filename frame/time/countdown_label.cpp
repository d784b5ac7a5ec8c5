/*
 * Turns the distance between a provider's clock and an end date into text. Setup renders once and,
 * unless the time is already over, registers Refresh as a late-update tick. Refresh renders when
 * the shown second changes, and Render detects the end, stops the tick and runs the completion
 * action. The view and the provider are not owned, so both must outlive their use here.
 */
#include "frame/time/countdown_label.h"

#include <functional>
#include <utility>

#include "frame/time/time_formatter_letters.h"
#include "frame/time/time_service.h"

namespace hollin {

using platform::TimeSpan;

namespace {

// The whole seconds the text shows: the formatter rounds up.
int64_t ShownSeconds(TimeSpan remaining) {
  if (remaining.ticks <= 0) return remaining.ticks / TimeSpan::TICKS_PER_SECOND;
  // 1.2 s gives 2, and exactly 2 s stays 2.
  return (remaining.ticks - 1) / TimeSpan::TICKS_PER_SECOND + 1;
}

}  // namespace

CountdownLabel::CountdownLabel(ICountdownLabelView& view) : view_(view) {}

CountdownLabel::~CountdownLabel() {
  // The registered tick points at this label, so it must not outlast it.
  StopCounting();
}

void CountdownLabel::Setup(CountdownLabelConfig config, const ITimeProvider& provider) {
  StopCounting();
  config_ = std::move(config);
  provider_ = &provider;
  completed_ = false;
  shownSeconds_ = std::numeric_limits<int64_t>::min();
  Render();
  // A completion action run by Render may have called Setup again and registered already; the
  // service ignores the duplicate callback.
  if (!completed_) {
    if (auto* timeService = TimeService::TryGet()) {
      timeService->RegisterLateUpdateTick(TimeService::Callback::From(this, &CountdownLabel::Refresh));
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
  const ITimeFormatter& formatter =
      config_.TimeFormatter ? *config_.TimeFormatter : *TimeFormatterLetters::Current();
  return formatter.FormattedString(remaining, config_);
}

void CountdownLabel::Refresh() {
  if (provider_ == nullptr || completed_) return;
  const TimeSpan remaining = Remaining();
  // With 0.9 s left the shown value is still 1, as it was at 1 s. The second test lets that render
  // through, so the countdown completes below one second instead of waiting for zero.
  if (ShownSeconds(remaining) == shownSeconds_ && remaining.ticks >= TimeSpan::TICKS_PER_SECOND) return;
  Render();
}

void CountdownLabel::OnLanguageChanged() {
  if (provider_ == nullptr) return;
  // Only the text is replaced after completion, so a clock that has moved back does not bring the
  // countdown back to life.
  if (completed_) {
    view_.SetText(CompletedText());
    return;
  }
  Render();
}

void CountdownLabel::Render() {
  const TimeSpan remaining = Remaining();
  shownSeconds_ = ShownSeconds(remaining);
  view_.SetText(GetFormattedRemainingTime());
  OnRemainingTimeChanged(remaining);
  if (remaining.ticks >= TimeSpan::TICKS_PER_SECOND || completed_) return;

  // Both steps come before the action: done afterwards, they would undo a countdown that the
  // action has just started.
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
    timeService->UnregisterLateUpdateTick(TimeService::Callback::From(this, &CountdownLabel::Refresh));
  }
}

}  // namespace hollin
