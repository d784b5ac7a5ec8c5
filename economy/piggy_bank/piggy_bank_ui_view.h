#pragma once
// The piggy bank's tab of the city popup: the bank, the energy bar towards the next item, the open
// button that fits (the key, the discounted or the regular purchase), the prices, the countdown of a
// running discount and the badge of new items ("PiggyBankNotification").
//
// The bar animates what was filled in since the player last looked: one step per earned item, from
// "ClaimedEnergyCount" up to "EnergyCount", each step adding its energy to "ClaimedEnergyCount" when
// it ends and revealing the item it completed. Disabling the tab cancels the steps and kills the tween.

#include <memory>
#include <string>

#include "economy/piggy_bank/piggy_bank_open_type.h"
#include "frame/time/countdown_label.h"
#include "platform/async/cancellation.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/tween.h"
#include "ui/notifications/notification_flag_service.h"

namespace platform::ui {
class CanvasGroup;
class Slider;
class Text;
}  // namespace platform::ui

namespace hollin {

class ClickableButton;
class PiggyBankView;
class PopupButton;
struct PiggyBankRewardData;

class PiggyBankUIView final : public platform::SceneComponent,
                              public NotificationFlagService::INotificationConsumer,
                              public ICountdownLabelView {
 public:
  static constexpr const char* PREFAB = "PiggyBankTab";
  static constexpr float COMPLETE_FADE_SECONDS = 1.0f;

  platform::Ptr<PiggyBankView> piggyBankView;
  platform::Ptr<platform::ui::Text> progressLabel;
  platform::Ptr<platform::ui::Slider> progressSlider;
  platform::Ptr<ClickableButton> infoButton;
  platform::Ptr<PopupButton> discountIapOpenButton;
  platform::Ptr<PopupButton> iapOpenButton;
  platform::Ptr<PopupButton> openButton;
  platform::Ptr<platform::ui::Text> discountOriginalPriceLabel;
  platform::Ptr<platform::ui::Text> discountTimerLabel;
  platform::Ptr<platform::ui::CanvasGroup> progressGroup;
  platform::Ptr<platform::ui::CanvasGroup> completeGroup;
  platform::Ptr<platform::GameObject> itemAlertBadge;
  float progressAnimationDelay = 0.3f;
  float progressDurationPerEnergy = 0.02f;
  float progressAnimationDurationMin = 0.4f;
  float progressAnimationDurationMax = 1.5f;

  PiggyBankUIView();
  ~PiggyBankUIView() override;

  void RefreshProgress(const PiggyBankRewardData& data);
  void SetProgress(int value, int requirement, float fraction);
  // Throws std::invalid_argument for Invalid or an unknown type.
  void SetOpenButton(PiggyBankOpenType type, bool canOpen, const std::string& label);
  // Counts discountTimerLabel down to `endUtc`, ending on "piggybank_last_chance".
  void StartDiscountCountdown(platform::DateTime endUtc);

  void OnNotificationFlagChanged(std::string_view flag, bool value) override;
  void SetText(const std::string& text) override;
  std::string Localize(const std::string& key) const override;

  bool IsFilling() const { return fill_.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartFillStep(const PiggyBankRewardData& data, platform::async::CancellationToken token);

  platform::tween::Tween fill_;
  platform::tween::Tween fadeProgress_;
  platform::tween::Tween fadeComplete_;
  platform::async::CancellationTokenSource enabled_;
  std::unique_ptr<CountdownLabel> countdown_;
  bool consuming_ = false;
};

}  // namespace hollin
