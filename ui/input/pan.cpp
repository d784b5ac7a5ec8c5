/*
 * HandleGesture drives a two-state machine: at rest it may call StartPan, and while panning it
 * calls ContinuePan or EndPan. These three record the position before they raise their events, so
 * an optional history already holds the path when EndPan asks HistoryImpulse for the glide. Game
 * time measures the multitouch delay, while UTC stamps the records.
 */
#include "ui/input/pan.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/touch/touch_library.h"
#include "ui/input/input_manager.h"
#include "ui/input/input_manager_config.h"

namespace hollin {

using platform::Vector2;
using platform::touch::Finger;
using platform::touch::TouchLibrary;

namespace {

using GestureHandler = platform::Delegate<void(const std::vector<Finger*>&)>;

// Record and HistoryImpulse both take the time from here, so records are stamped and aged by one
// rule; the system clock serves only while no engine is current.
platform::DateTime UtcNow() {
  if (platform::Engine* engine = platform::Engine::current()) return engine->clock().UtcNow();
  return platform::SystemClock().UtcNow();
}

}  // namespace

// Thresholds are stored squared to be compared with sqrMagnitude without a square root: 10 is kept
// as 100.
Pan::Pan(InputManager& inputManager, bool withHistory)
    : AGestureHandler(inputManager),
      allowMultitouch_(inputManager.Config().allowMultitouchPanning),
      noPanningDelayAfterMultitouch_(inputManager.Config().noPanningDelayAfterMultitouch),
      panningToImpulseRecordsMaxAge_(inputManager.Config().panningToImpulseRecordsMaxAge),
      panningToImpulseRecordsDecay_(inputManager.Config().panningToImpulseRecordsDecay),
      sqrThreshold_(inputManager.Config().panningThreshold * inputManager.Config().panningThreshold),
      sqrImpulseThreshold_(inputManager.Config().panEndImpulseThreshold *
                           inputManager.Config().panEndImpulseThreshold) {
  if (!withHistory) return;
  history_ = std::make_unique<ValuesHistory<Vector2>>(inputManager.Config().panningRecordHistory);
  // Sized from the history and not from the config, because the history raises a size below one to
  // one, and GetRecords fills this buffer without growing it.
  records_.resize(static_cast<std::size_t>(history_->Size()));
}

void Pan::Subscribe() {
  Manager().OnGesture += GestureHandler::From(this, &Pan::HandleGesture);
}

void Pan::Unsubscribe() {
  Manager().OnGesture -= GestureHandler::From(this, &Pan::HandleGesture);
}

bool Pan::IsEnoughFingersForGesture(int fingerCount) const {
  return allowMultitouch_ ? fingerCount > 0 : fingerCount == 1;
}

void Pan::HandleGesture(const Fingers& fingers) {
  const int count = static_cast<int>(fingers.size());
  // Must be set before EndPan can run: where multitouch is not allowed, a second finger ends the
  // pan in this same call, and with a delay of 0.2 s the test 0 > 0.2 fails, leaving the impulse
  // zero.
  if (count >= 2) lastMultitouchTime_ = platform::Time::time;
  const bool enough = IsEnoughFingersForGesture(count);
  if (isPanning_) {
    const bool anyDown = std::any_of(fingers.begin(), fingers.end(), [](const Finger* f) { return !f->Up; });
    if (enough && anyDown) {
      ContinuePan(fingers);
    } else {
      EndPan(fingers.empty() ? nullptr : fingers.front());
    }
    // Without this return a pan that has just ended could start again from the same fingers.
    return;
  }
  if (enough && IsThresholdPassed(fingers)) StartPan(fingers);
}

bool Pan::IsThresholdPassed(const Fingers& fingers) const {
  const Vector2 moved =
      (TouchLibrary::GetScreenCenter(fingers) - TouchLibrary::GetStartScreenCenter(fingers)) *
      TouchLibrary::ScalingFactor();
  return moved.sqrMagnitude() >= sqrThreshold_;
}

void Pan::StartPan(const Fingers& fingers) {
  isPanning_ = true;
  // Fixed here for the whole pan; the later events repeat it wherever the fingers go.
  startedOverUi_ =
      std::any_of(fingers.begin(), fingers.end(), [](const Finger* f) { return f->StartedOverGui; });
  const Vector2 position = TouchLibrary::GetScreenCenter(fingers);
  Record(position);
  OnPanStarted.Invoke(position, startedOverUi_);
}

void Pan::ContinuePan(const Fingers& fingers) {
  const Vector2 position = TouchLibrary::GetScreenCenter(fingers);
  Record(position);
  OnPanning.Invoke(position, TouchLibrary::GetScreenDelta(fingers), startedOverUi_);
}

void Pan::EndPan(const Finger* finger) {
  if (finger == nullptr) return;
  isPanning_ = false;
  Record(finger->ScreenPosition);
  Vector2 impulse;
  if (platform::Time::time - lastMultitouchTime_ > noPanningDelayAfterMultitouch_) {
    const Vector2 raw = history_ ? HistoryImpulse() : finger->ScreenDelta();
    // Only the comparison uses the scaled length; handlers receive the unscaled impulse.
    if ((raw * TouchLibrary::ScalingFactor()).sqrMagnitude() >= sqrImpulseThreshold_) impulse = raw;
  }
  OnPanEnded.Invoke(finger->ScreenPosition, impulse, startedOverUi_);
  if (history_) history_->Clear();
}

Vector2 Pan::HistoryImpulse() {
  const int count = history_->GetRecords(records_, panningToImpulseRecordsMaxAge_, UtcNow());
  const float fps = platform::Application::targetFrameRate < 1
                        ? static_cast<float>(FALLBACK_TARGET_FPS)
                        : static_cast<float>(platform::Application::targetFrameRate);
  Vector2 impulse;
  Vector2 largest;
  // Records come newest first, so the oldest pair begins at count - 2. Fewer than two records give
  // no pair and a zero impulse.
  for (int i = count - 2; i >= 0; --i) {
    const auto& newer = records_[static_cast<std::size_t>(i)];
    const auto& older = records_[static_cast<std::size_t>(i) + 1];
    const double seconds =
        static_cast<double>(newer.Time.ticks - older.Time.ticks) / platform::TimeSpan::TICKS_PER_SECOND;
    // Two records of one instant would divide by zero (and one back in time would reverse the step).
    if (seconds <= 0) continue;
    const float perFrame = static_cast<float>((1.0 / fps) / seconds);
    const Vector2 step = (newer.Value - older.Value) * perFrame;
    if (step.sqrMagnitude() > largest.sqrMagnitude()) largest = step;
    // At 60 frames per second, 20 units in 1/30 s give perFrame 0.5 and a step of 10. With a decay
    // of 0.1, a second such step makes 10 + 10 * 0.95 = 19.5, which the clamp below cuts to 10.
    impulse = step + impulse * (1 - panningToImpulseRecordsDecay_ * perFrame);
  }
  return Vector2::ClampMagnitude(impulse, largest.magnitude());
}

void Pan::Record(Vector2 position) {
  if (history_) history_->Record(position, UtcNow());
}

}  // namespace hollin
