/*
 * Renders the energy widget from two sources: the energy manager, for times and caps, and the
 * energy service, for the number shown. Signals, language changes, the one-second interval and the
 * end of the infinite countdown all lead to UpdateView, which reads fresh values and passes them
 * to Render. The cooldown label has one writer at a time: either the interval refreshes it or a
 * tween counts it down.
 */
#include "economy/views/energy_ui_view.h"

#include <cmath>

#include "economy/energy/energy_service.h"
#include "economy/energy/energy_updated_signal.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_service.h"
#include "merge_engine/energy/energy_manager.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/color.h"
#include "platform/engine/text/format.h"
#include "platform/tween/canvas_shortcuts.h"
#include "ui/audio/audio_service.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/localization/localization_service.h"

namespace hollin {

std::string EnergyUIView::FormatCountdown(int64_t seconds) {
  if (seconds <= 0) return "00:00";
  // 3725 seconds are 62 minutes and 5 seconds; 62 % 60 leaves 2, so the text is "02:05".
  return platform::Format("{0:D2}:{1:D2}", (seconds / 60) % 60, seconds % 60);
}

void EnergyUIView::Start() {
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    // The subscription hands over the current state at once, which renders the widget.
    bus->SignalBus().Subscribe(this, &EnergyUIView::OnEnergyUpdated, InvokeTime::Immediate);
    subscribed_ = true;
  }
  if ((localization_ = LocalizationService::TryGet()) != nullptr)
    localization_->OnLanguageChanged += platform::Delegate<void()>::From(this, &EnergyUIView::UpdateView);
  // The subscription may already have set the manager and begun a fade-in. That fade is dropped
  // and the final alpha set directly, so a widget that starts during infinite energy shows its
  // decoration at once.
  const int64_t left = InfiniteSecondsLeft();
  fade_.Kill();
  if (platform::ui::CanvasGroup* group = overrideWidgetCanvasGroup.get()) {
    group->alpha = left >= 1 ? 1.0f : 0.0f;
    group->gameObject().SetActive(left > 0);
  }
  if (left >= 1) {
    showOverridden.Invoke();
  } else {
    hideOverridden.Invoke();
  }
}

void EnergyUIView::OnDestroy() {
  if (subscribed_) {
    if (SignalBusService* bus = SignalBusService::TryGet())
      bus->SignalBus().Unsubscribe(this, &EnergyUIView::OnEnergyUpdated, InvokeTime::Immediate);
  }
  subscribed_ = false;
  // The stored pointer is compared with the current service before it is used, as the service it
  // names may be gone.
  if (localization_ != nullptr && LocalizationService::TryGet() == localization_)
    localization_->OnLanguageChanged -= platform::Delegate<void()>::From(this, &EnergyUIView::UpdateView);
  localization_ = nullptr;
  SetIntervalRegistered(false);
  // The countdown's completion callback captures this view, so the tween must not outlive it.
  cooldownLabelTween_.Kill();
  fade_.Kill();
}

void EnergyUIView::OnEnergyUpdated(const EnergyUpdatedSignal& signal) {
  if (signal.Manager != nullptr) manager_ = signal.Manager;
  UpdateView();
}

void EnergyUIView::SetIntervalRegistered(bool registered) {
  // Keeps registering and unregistering in pairs. Without a time service the flag stays unchanged,
  // so a later call tries again.
  if (registered == intervalRegistered_) return;
  TimeService* time = TimeService::TryGet();
  if (time == nullptr) return;
  const auto callback = TimeService::Callback::From(this, &EnergyUIView::UpdateView);
  if (registered) {
    time->RegisterInterval(callback, 1);
  } else {
    time->UnregisterInterval(callback);
  }
  intervalRegistered_ = registered;
}

int64_t EnergyUIView::InfiniteSecondsLeft() const {
  return manager_ != nullptr ? manager_->InfiniteEnergySecondsLeft() : 0;
}

void EnergyUIView::UpdateView() {
  // Dropped on every update and taken up again at the end only if still needed, so the ticking
  // stops by itself at the cap or when infinite energy begins.
  SetIntervalRegistered(false);
  if (manager_ == nullptr) {
    if (EnergyService* energy = EnergyService::TryGet()) manager_ = energy->Manager();
  }
  if (manager_ == nullptr) return;
  const int64_t toNextCharge = manager_->RefreshCoolDown();
  const EnergyService* energy = EnergyService::TryGet();
  const int charges = energy != nullptr ? energy->VisualBalance() : manager_->currentEnergy();
  Render(toNextCharge, charges);
  // The infinite-energy countdown owns the label until it ends.
  if (!manager_->IsMaximised() && InfiniteSecondsLeft() < 1) SetIntervalRegistered(true);
}

void EnergyUIView::FadeDecoration(bool in) {
  // A fade-out still running would switch the group off at its end, even after a new fade-in had
  // begun.
  fade_.Kill();
  platform::ui::CanvasGroup* group = overrideWidgetCanvasGroup.get();
  if (group == nullptr) return;
  if (in) group->gameObject().SetActive(true);
  fade_ = platform::tween::DOFade(*group, in ? 1.0f : 0.0f, overrideWidgetFadeDuration)
              .SetEase(platform::tween::Ease::InOutSine);
  if (!in) {
    // The group may be destroyed before the fade ends, so the callback holds a Ptr and checks it
    // then.
    platform::Ptr<platform::ui::CanvasGroup> target(group);
    fade_.OnComplete([target] {
      if (platform::ui::CanvasGroup* live = target.get()) live->gameObject().SetActive(false);
    });
  }
}

void EnergyUIView::Render(int64_t secondsToNextCharge, int charges) {
  // showingOverride_ remembers which side was rendered last, so the fade, the events and the
  // expiry sound run on a change and not on each refresh.
  const int64_t left = InfiniteSecondsLeft();
  if (left > 0 && !showingOverride_) {
    FadeDecoration(true);
    showOverridden.Invoke();
    showingOverride_ = true;
  } else if (left < 1 && showingOverride_) {
    FadeDecoration(false);
    if (AudioService* audio = AudioService::TryGet())
      audio->PlaySound(Sound::notification_energybooster_expired);
    hideOverridden.Invoke();
    showingOverride_ = false;
  }

  if (platform::ui::Text* text = chargesLabel.get()) text->set_text(std::to_string(charges));

  if (left < 1) {
    // The tween writes the same label and would overwrite the normal countdown on its next step.
    cooldownLabelTween_.Kill();
    std::string shown = FormatCountdown(secondsToNextCharge);
    if (manager_ != nullptr && charges >= manager_->MaxCap())
      shown = Hook<ILocalizedTextProvider>::Get().GetLocalizedText(FULL_LABEL_KEY, {});
    if (platform::ui::Text* text = coolDownLabel.get()) text->set_text(shown);
    return;
  }

  cooldownLabelTween_.Kill();
  // Shared, because the tween's callbacks go on using the value after this method has returned.
  auto value = std::make_shared<float>(static_cast<float>(left));
  platform::Ptr<platform::ui::Text> label = coolDownLabel;
  // Runs linearly from the seconds left to 0 over as many seconds, so the value drops by one a
  // second: from 90, after 30.5 seconds it is 59.5, floored to "00:59". No interval runs
  // meanwhile, so the completion has to call UpdateView, which reads the time left again and
  // returns to the normal countdown once it is below 1.
  cooldownLabelTween_ =
      platform::tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 0.0f,
                                 static_cast<float>(left))
          .SetEase(platform::tween::Ease::Linear)
          .OnUpdate([value, label] {
            platform::ui::Text* text = label.get();
            if (text == nullptr) return;
            const std::string countdown = FormatCountdown(static_cast<int64_t>(std::floor(*value)));
            text->set_text(UiViewHelper::SetColor(
                UiViewHelper::SetMonoSpace(countdown, INFINITE_COUNTDOWN_MONOSPACE), platform::Color::red()));
          })
          .OnComplete([this] { UpdateView(); });
}

}  // namespace hollin
