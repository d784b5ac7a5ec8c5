#pragma once
// The HUD's energy widget: the energy as a number, the time to the next charge ("mm:ss", hours
// dropped) or the localized "full_label" at the cap, and while infinite energy runs its decoration and
// a red monospaced countdown of the time it has left.
//
// It refreshes on every EnergyUpdatedSignal and, while the energy is below the cap and no infinite-
// energy countdown owns the label, every second through the time service, and on a change of language
// (the "full" label is a text of the player's language). The end of infinite energy
// fades the decoration out, plays its expiry sound once and brings the normal countdown back.

#include <cstdint>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace hollin {

class AClickable;
class EnergyManager;
class LocalizationService;
struct EnergyUpdatedSignal;

class EnergyUIView : public platform::SceneComponent {
 public:
  static constexpr const char* FULL_LABEL_KEY = "full_label";
  // The monospace of the infinite-energy countdown, in em.
  static constexpr float INFINITE_COUNTDOWN_MONOSPACE = 0.45f;

  platform::Ptr<platform::ui::Text> chargesLabel;
  platform::Ptr<platform::ui::Text> coolDownLabel;
  platform::Ptr<AClickable> purchaseButton;
  platform::Ptr<platform::ui::CanvasGroup> overrideWidgetCanvasGroup;
  float overrideWidgetFadeDuration = 0.3f;
  platform::Event<> showOverridden;
  platform::Event<> hideOverridden;

  AClickable* PurchaseButton() const { return purchaseButton.get(); }
  bool ShowingOverride() const { return showingOverride_; }

  // Minutes and seconds, two digits each; hours are dropped; "00:00" at 0 or below.
  static std::string FormatCountdown(int64_t seconds);

  void UpdateView();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnEnergyUpdated(const EnergyUpdatedSignal& signal);
  void Render(int64_t secondsToNextCharge, int charges);
  void FadeDecoration(bool in);
  int64_t InfiniteSecondsLeft() const;
  void SetIntervalRegistered(bool registered);

  EnergyManager* manager_ = nullptr;
  // The service whose language changes this view listens to; it may be gone before the view.
  LocalizationService* localization_ = nullptr;
  bool subscribed_ = false;
  bool intervalRegistered_ = false;
  bool showingOverride_ = false;
  platform::tween::Tween cooldownLabelTween_;
  platform::tween::Tween fade_;
};

}  // namespace hollin
