/*
 * Shows the player's level and experience as labels and fill bars. PlayerLevelView follows the
 * currency signal and drives two bars, the front from the visual balance and the back from the
 * real one, plus the completed state and its sound. PlayerLevelViewSimplified has one bar and is
 * given its values by the caller. Both take the level thresholds from PlayerXpService and share
 * the helpers for fill and label.
 */
#include "ui/xp/player_level_view.h"

#include <algorithm>
#include <string>

#include "economy/currency/currency_updated_signal.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "ui/audio/audio_service.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

namespace {

// Where `value` lies between `from` and `to`, clamped to 0..1.
float InverseLerp(int from, int to, int value) {
  // Equal thresholds would divide by zero. With both at 500, a value of 500 gives 1 and 499 gives
  // 0.
  if (to <= from) return value >= to ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

platform::tween::Tween Fill(platform::ui::Image& image, float end, float duration,
                            platform::tween::Ease ease) {
  // The lambdas hold this handle and test it at each step: while it is empty, reads give 0 and
  // writes do nothing.
  platform::Ptr<platform::ui::Image> target(&image);
  platform::tween::Tween tween =
      platform::tween::To<float>([target] { return target ? target->fillAmount() : 0.0f; },
                                 [target](float value) {
                                   if (platform::ui::Image* live = target.get()) live->set_fillAmount(value);
                                 },
                                 end, duration);
  tween.SetTarget(&image).SetEase(ease);
  return tween;
}

void SetLabel(const platform::Ptr<platform::ui::Text>& label, int shownLevel) {
  if (platform::ui::Text* text = label.get()) text->set_text(std::to_string(shownLevel));
}

}  // namespace

void PlayerLevelView::Start() {
  if (!PlayerXpService::Exists()) return;
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    bus->SignalBus().Subscribe(this, &PlayerLevelView::OnCurrencyUpdated, InvokeTime::Immediate);
    subscribed_ = true;
  }
}

void PlayerLevelView::OnDestroy() {
  // Only a view that did subscribe in Start unsubscribes, with the same method and InvokeTime.
  if (subscribed_) {
    if (SignalBusService* bus = SignalBusService::TryGet()) {
      bus->SignalBus().Unsubscribe(this, &PlayerLevelView::OnCurrencyUpdated, InvokeTime::Immediate);
    }
  }
  subscribed_ = false;
  front_.Kill();
  back_.Kill();
}

void PlayerLevelView::OnCurrencyUpdated(const CurrencyUpdatedSignal& signal) {
  CurrencyUpdatedSignal::CurrencyData xp;
  // Signals without an experience entry leave the view as it is.
  if (!signal.TryGet(PlayerXpService::XP_CURRENCY, xp)) return;
  UpdateExperienceProgress(xp.balanceVisual, xp.balance, !isInitialUpdate_);
}

void PlayerLevelView::UpdateExperienceProgress(int visualBalance, int balance, bool animated) {
  PlayerXpService* service = PlayerXpService::TryGet();
  if (service == nullptr) return;
  const int level = service->Level();
  // Levels count from 0 in the service and from 1 on screen.
  SetLabel(hollinLevelLabel, level + 1);
  SetLabel(completedLevelUpLabel, level + 1);
  const int current = service->GetRequireXPForLevel(level);
  const int next = service->GetRequireXPForLevel(level + 1);
  // With thresholds 100 and 300, a visual balance of 150 fills the front to 0.25 while a real
  // balance of 250 fills the back to 0.75.
  const float frontFill = InverseLerp(current, next, visualBalance);
  const float backFill = InverseLerp(current, next, balance);
  // Killed even when the new values are set directly, since a running tween would overwrite them
  // on its next step.
  front_.Kill();
  back_.Kill();
  if (platform::ui::Image* front = xpProgressImage.get()) {
    if (animated) {
      front_ = Fill(*front, frontFill, xpProgressTweenDuration, xpProgressEasing);
    } else {
      front->set_fillAmount(frontFill);
    }
    front->set_color(visualBalance >= next ? xpProgressBarFullColor : xpProgressBarColor);
  }
  if (platform::ui::Image* back = xpBackgroundProgressImage.get()) {
    if (animated) {
      back_ = Fill(*back, backFill, xpBgProgressTweenDuration, xpBgProgressEasing);
    } else {
      back->set_fillAmount(backFill);
    }
  }
  const bool reached = visualBalance >= next;
  platform::GameObject* completed = completedState.get();
  // The object's active flag serves as the memory of the last update, so it has to be read before
  // SetActive changes it. The sound then marks the change to completed, not each update after it.
  const bool wasCompleted = completed != nullptr && completed->activeSelf();
  if (reached && !wasCompleted && !isInitialUpdate_) {
    if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::accent_xp_levelup);
  }
  // Cleared only after the sound check, so a player whose bar is already full at the first update
  // hears nothing.
  isInitialUpdate_ = false;
  if (completed != nullptr) completed->SetActive(reached);
}

void PlayerLevelViewSimplified::UpdateProgress(int xp, int level) {
  SetLabel(hollinLevelLabel, level + 1);
  // Jumps the running fill to its end, so the next one starts from a finished bar, and an early
  // return below leaves none halfway.
  fill_.Complete();
  PlayerXpService* service = PlayerXpService::TryGet();
  platform::ui::Image* image = experienceProgressImage.get();
  if (service == nullptr || image == nullptr) return;
  const int current = service->GetRequireXPForLevel(level);
  const int next = service->GetRequireXPForLevel(level + 1);
  // The level comes from the caller, not from the service, so the bar can show a level other than
  // the current one.
  fill_ = Fill(*image, InverseLerp(current, next, xp), fillAnimationDuration, fillAnimationEaseType);
  image->set_color(xp >= next ? xpProgressBarFullColor : xpProgressBarColor);
}

void PlayerLevelViewSimplified::OnDestroy() {
  fill_.Kill();
}

}  // namespace hollin
