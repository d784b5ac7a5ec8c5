#pragma once
// The body of the generator recharge popup: the generator, the time its cooldown has left (the popup
// closes itself once it ends) and the two ways to pay, gems and a rewarded video. The gem price falls
// with the time left, on unscaled time so a paused game still shows the live price. Each button closes
// the popup first, then pays through the board's own operation, which checks the item again.

#include <memory>
#include <string>

#include "frame/time/countdown_label.h"
#include "merge_engine/items/merge_item.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class InterfaceConfig;
class PopupButton;
class SkipGeneratorCooldownCostConfiguration;

class RechargeGeneratorOptionsPopup final : public platform::SceneComponent, public ICountdownLabelView {
 public:
  static constexpr const char* PREFAB = "RechargeGeneratorOptionsExtraContent";
  static constexpr const char* RECHARGED_KEY = "generic_timer_recharged";
  static constexpr int COUNTDOWN_DEPTH = 3;
  static constexpr int GEM_LABEL_SCALE_PERCENT = 110;
  static constexpr int VIDEO_LABEL_SCALE_PERCENT = 90;

  platform::Ptr<platform::ui::Image> generatorImage;
  platform::Ptr<platform::ui::Text> countdownLabel;
  platform::Ptr<PopupButton> hardCurrencyButton;
  platform::Ptr<PopupButton> rewardedVideoButton;

  RechargeGeneratorOptionsPopup();
  ~RechargeGeneratorOptionsPopup() override;

  void Initialize(MergeItemPtr item, const InterfaceConfig& interfaceConfig,
                  const SkipGeneratorCooldownCostConfiguration& costConfiguration);

  // The gem label of `seconds` of cooldown left.
  std::string GemLabel(int64_t seconds) const;

 protected:
  void OnDisable() override;

 public:
  // The countdown's text sink.
  void SetText(const std::string& text) override;
  std::string Localize(const std::string& key) const override;

 private:
  MergeItemPtr item_;
  const InterfaceConfig* interfaceConfig_ = nullptr;
  const SkipGeneratorCooldownCostConfiguration* costConfiguration_ = nullptr;
  std::unique_ptr<CountdownLabel> countdown_;
  platform::tween::Tween labelTween_;
};

}  // namespace hollin
