/*
 * Builds the popup body in code and brings it to life in Initialize, which sets the picture,
 * starts the countdown and wires both buttons. Two clocks start from one reading of the seconds
 * left: CountdownLabel writes through SetText and closes the popup when it completes, while a
 * tween reprices the gem button through GemLabel. Disabling or destroying the component stops the
 * tween, so Initialize belongs after the body has been put in place.
 */
#include "merge_board/recharge/recharge_generator_options_popup.h"

#include <cmath>
#include <utility>

#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/time/time_provider_static.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/info_panel/show_regular_item_info_panel_command.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {

namespace {

namespace ui = platform::ui;

void ClosePopup() {
  if (PopupsSceneController* popups = PopupsSceneController::Get()) popups->ClosePopup();
}

PopupButton& BuildButton(platform::Transform& parent, const char* name, platform::Vector2 offset) {
  platform::GameObject& object = SceneWidgets::Centred(parent, name, {360, 140}, offset);
  ui::Text& label = SceneWidgets::CentredLabel(object.transform(), "Label", 56);
  label.set_color({1, 1, 1, 1});
  return AddStandardPopupButton(object, label);
}

// Initialize and SetText test the widget pointers set here before using them, so a body that lacks
// one simply goes without it.
platform::GameObject& BuildRechargeGeneratorOptionsExtraContent(platform::Transform* parent) {
  platform::GameObject& root = ui::CreateUiObject(RechargeGeneratorOptionsPopup::PREFAB, parent);
  ui::RectOf(root).set_sizeDelta({800, 520});
  auto& content = root.AddComponent<RechargeGeneratorOptionsPopup>();
  platform::GameObject& picture =
      SceneWidgets::Centred(root.transform(), "GeneratorImage", {220, 220}, {0, 150});
  content.generatorImage = &picture.AddComponent<ui::Image>();
  content.generatorImage->set_preserveAspect(true);
  content.countdownLabel = &SceneWidgets::CentredLabel(
      SceneWidgets::Centred(root.transform(), "Countdown", {600, 70}, {0, 0}).transform(), "Label", 48);
  content.hardCurrencyButton = &BuildButton(root.transform(), "HardCurrencyButton", {-200, -180});
  content.rewardedVideoButton = &BuildButton(root.transform(), "RewardedVideoButton", {200, -180});
  return root;
}

PLATFORM_PREFAB("RechargeGeneratorOptionsExtraContent", &BuildRechargeGeneratorOptionsExtraContent);

}  // namespace

RechargeGeneratorOptionsPopup::RechargeGeneratorOptionsPopup() = default;
RechargeGeneratorOptionsPopup::~RechargeGeneratorOptionsPopup() {
  labelTween_.Kill();
}

// Keeps pointers to both configurations, so they must outlive this component. A null item leaves
// the widgets as they were built. A second call replaces the countdown, the tween and the
// listeners instead of adding to them.
void RechargeGeneratorOptionsPopup::Initialize(
    MergeItemPtr item, const InterfaceConfig& interfaceConfig,
    const SkipGeneratorCooldownCostConfiguration& costConfiguration) {
  item_ = std::move(item);
  interfaceConfig_ = &interfaceConfig;
  costConfiguration_ = &costConfiguration;
  if (item_ == nullptr) return;

  if (generatorImage) {
    if (const IItemConfig* config = item_->ItemConfig())
      generatorImage->set_sprite(config->ItemSprite().name);
  }

  const int64_t seconds = MergeItemService::Get().GetGenericCooldownTime(*item_).secondsLeft;
  // Without a time provider there is no countdown text and the popup does not close itself at the
  // end; the price tween runs all the same.
  if (const ITimeProvider* provider = TimeProviderStatic::TryGet()) {
    CountdownLabelConfig config;
    config.Depth = COUNTDOWN_DEPTH;
    config.EndDate = provider->GetTime().UtcDateTime().AddSeconds(static_cast<double>(seconds));
    config.CompletedLocaKey = RECHARGED_KEY;
    config.OnCompleteAction = [] { ClosePopup(); };
    countdown_ = std::make_unique<CountdownLabel>(*this);
    countdown_->Setup(std::move(config), *provider);
  }

  if (hardCurrencyButton) {
    hardCurrencyButton->SetType(PopupButton::Type::Positive);
    hardCurrencyButton->SetLabel(GemLabel(seconds));
    hardCurrencyButton->ClearListeners();
    // The listener captures the prepared operation and not `this`, so paying reads none of this
    // component's fields once the popup has been closed.
    hardCurrencyButton->SetListener(
        [pay = OnBoardOperation(item_, &MergeSceneController::RechargeGeneratorWithCurrency)] {
          ClosePopup();
          pay();
        });
  }
  labelTween_.Kill();
  const auto duration = static_cast<float>(seconds);
  platform::Ptr<RechargeGeneratorOptionsPopup> self(this);
  // Running from `seconds` to 0 in `seconds` makes the tweened value the time left: of 90 seconds,
  // 60 remain after 30. The callback looks the component up through `self` on each update and does
  // nothing once it is gone.
  labelTween_ = platform::tween::VirtualFloat(duration, 0, duration, [self](float remaining) {
    RechargeGeneratorOptionsPopup* content = self.get();
    if (content == nullptr || !content->hardCurrencyButton) return;
    // Rounding up prices a begun second in full: 59.2 seconds left cost as much as 60.
    content->hardCurrencyButton->SetLabel(content->GemLabel(static_cast<int64_t>(std::ceil(remaining))));
  });
  // The ease has to be linear, as any other would let the price run ahead of or behind the
  // countdown.
  labelTween_.SetEase(platform::tween::Ease::Linear).SetUpdate(true).SetTarget(this);

  if (rewardedVideoButton) {
    rewardedVideoButton->SetType(PopupButton::Type::Positive);
    rewardedVideoButton->SetLabel(UiViewHelper::SetRelativeScale(
        UiViewHelper::SpriteTag(interfaceConfig.VideoSpriteName(), false), VIDEO_LABEL_SCALE_PERCENT));
    rewardedVideoButton->ClearListeners();
    rewardedVideoButton->SetListener(
        [pay = OnBoardOperation(item_, &MergeSceneController::RechargeGeneratorWithRewardedVideo)] {
          ClosePopup();
          pay();
        });
  }
}

// Before Initialize has supplied the cost configuration, the label shows a cost of 0.
std::string RechargeGeneratorOptionsPopup::GemLabel(int64_t seconds) const {
  const int cost = costConfiguration_ != nullptr ? costConfiguration_->GetGeneratorSkipCost(seconds) : 0;
  return UiViewHelper::SetRelativeScale(
      UiViewHelper::FormatCurrency(CurrencyType::HardCurrency, std::to_string(cost), false, false),
      GEM_LABEL_SCALE_PERCENT);
}

// Nothing here restarts the tween on enabling. A body disabled after Initialize keeps its last
// price until Initialize runs again.
void RechargeGeneratorOptionsPopup::OnDisable() {
  labelTween_.Kill();
}

void RechargeGeneratorOptionsPopup::SetText(const std::string& text) {
  if (countdownLabel) countdownLabel->set_text(text);
}

std::string RechargeGeneratorOptionsPopup::Localize(const std::string& key) const {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, {});
}

}  // namespace hollin
