/*
 * Assembles the energy popup's config and hands it to the generic popup command. Execute collects
 * the buy button, the optional video button, a title chosen by the balance and optional extra
 * content; each button's action starts a command of its own once the popup has closed. A missing
 * service or interface config changes what the popup shows instead of stopping it. The prefab
 * builder registered here supplies a content row that can be found by name.
 */
#include "economy/energy/show_purchase_energy_popup_command.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/currency/currency_type.h"
#include "economy/currency/not_enough_currency_item.h"
#include "economy/energy/buy_energy_for_hc_command.h"
#include "economy/energy/buyable_service.h"
#include "economy/energy/energy_purchase_helpers.h"
#include "economy/energy/energy_service.h"
#include "economy/energy/refill_energy_for_rewarded_video_command.h"
#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/text/format.h"
#include "ui/audio/audio_service.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/popups/generic_popup_config.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {
namespace {

// The same text as the literal in PLATFORM_PREFAB below: this constant names the built object, the
// literal is the name it is registered under.
constexpr const char* POPUP_CONTENT_PREFAB = "EnergyPopupContent";
constexpr const char* PACK_SPRITE = "reward_energy";

// The pack the popup sells: "+100" beside the energy picture, laid out as the not-enough popup's row.
platform::GameObject& BuildEnergyPopupContent(platform::Transform* parent) {
  // The builder returns a reference, so without the row prefab it has nothing to return and
  // throws.
  const platform::Prefab* row = platform::Prefab::Find(NotEnoughCurrencyItem::PREFAB);
  if (row == nullptr)
    throw std::logic_error("EnergyPopupContent: no prefab " + std::string(NotEnoughCurrencyItem::PREFAB));
  platform::GameObject& root = *platform::Object::Instantiate(*row, parent);
  root.set_name(POPUP_CONTENT_PREFAB);
  // The row prefab must carry this component with its label and image set, as all three are used
  // without a test.
  auto* item = root.GetComponent<NotEnoughCurrencyItem>();
  // Appended, not "+" + a temporary: GCC 12 warns falsely (-Wrestrict) on that in release builds.
  std::string amount = "+";
  amount += std::to_string(BuyableService::ENERGY_AMOUNT);
  item->amountLabel->set_text(amount);
  item->currencyImage->set_sprite(PACK_SPRITE);
  return root;
}

PLATFORM_PREFAB("EnergyPopupContent", &BuildEnergyPopupContent);

// Null when no interface config is present; VideoButton and ExtraContent both accept that.
const InterfaceConfig* Interface() {
  return ConfigService::LoadIfPresent<InterfaceConfig>();
}

// The price is read when the popup is built and shows as 0 without the buyable service. A running
// tutorial replaces only the label; the action stays the same command.
GenericPopupConfig::ButtonConfig BuyButton() {
  const BuyableService* buyables = BuyableService::TryGet();
  const int price = buyables != nullptr ? buyables->CostForItemId(BuyableService::ENERGY_ID) : 0;
  const bool tutorial = Hook<ITutorialHook>::Get().IsTutorialRunning();
  const std::string label =
      tutorial ? LocalizePopupText(ShowPurchaseEnergyPopupCommand::FREE_LABEL_KEY) : std::to_string(price);
  GenericPopupConfig::ButtonConfig button;
  button.text = UiViewHelper::FormatCurrency(CurrencyType::HardCurrency, label, false, true);
  button.type = PopupButton::Type::Negative;
  button.gameObjectLinkName = ShowPurchaseEnergyPopupCommand::BUY_BUTTON_LINK_NAME;
  // Captures nothing, so the price in the label is not handed to the command.
  button.postCloseAction = [] { BuyEnergyForHcCommand().Execute(); };
  return button;
}

// Offered only while a video is loaded and its network reward is energy.
std::optional<GenericPopupConfig::ButtonConfig> VideoButton(const InterfaceConfig* config) {
  const char* placement = RefillEnergyForRewardedVideoCommand::PLACEMENT;
  // Tested before the placement data is read: an unavailable video just leaves the button out,
  // while an available one with a different reward is logged as an error below.
  if (Hook<IRewardedVideoAvailabilityHook>::Get().GetRewardedAvailability(placement) !=
      AdAvailability::Available)
    return std::nullopt;
  const AdPlacementData data = EnergyPlacementData(placement);
  // Rejected only when the name matches neither constant; accepting the mock name lets the button
  // appear in the editor too.
  if (data.RewardName != ShowPurchaseEnergyPopupCommand::ENERGY_REWARD_NAME &&
      data.RewardName != ShowPurchaseEnergyPopupCommand::MOCK_REWARD_NAME) {
    Log::Error(ShowPurchaseEnergyPopupCommand::NO_ENERGY_REWARD_ERROR);
    return std::nullopt;
  }
  GenericPopupConfig::ButtonConfig button;
  // The format uses its arguments out of order: an amount of 20 with sprite names "e" and "v"
  // shows the sprite "v_ui" first, then "e_ui" followed by x20. Without a config both names are
  // empty.
  button.text = platform::Format(ShowPurchaseEnergyPopupCommand::VIDEO_BUTTON_FORMAT, data.RewardAmount,
                                 config != nullptr ? config->EnergySpriteName() : std::string(),
                                 config != nullptr ? config->VideoSpriteName() : std::string());
  button.type = PopupButton::Type::Regular;
  button.postCloseAction = [] { RefillEnergyForRewardedVideoCommand::FireAndForget(); };
  return button;
}

// The designer's picture of the pack, or nothing when the interface config names no template.
platform::GameObject* ExtraContent(const InterfaceConfig* config) {
  // An empty name means no picture is wanted and stays quiet; a name that finds no prefab is
  // logged below.
  if (config == nullptr || config->energyPopupContent.name.empty()) return nullptr;
  const platform::Prefab* prefab = platform::Prefab::Find(config->energyPopupContent.name);
  if (prefab == nullptr) {
    Log::Error(
        "ShowPurchaseEnergyPopupCommand: InterfaceConfig.energyPopupContent names no prefab '{0}'; the "
        "popup shows without it",
        config->energyPopupContent.name);
    return nullptr;
  }
  return platform::Object::Instantiate(*prefab);
}

}  // namespace

void ShowPurchaseEnergyPopupCommand::Execute() {
  const InterfaceConfig* config = Interface();
  GenericPopupConfig popup;
  // The buy button goes in first, so it stays at index 0 whether or not a video is offered.
  popup.buttonConfigs.push_back(BuyButton());
  if (std::optional<GenericPopupConfig::ButtonConfig> video = VideoButton(config))
    popup.buttonConfigs.push_back(std::move(*video));
  const EnergyService* energy = EnergyService::TryGet();
  // A missing service counts as no energy and gives the same title as a balance of 0.
  const bool hasEnergy = energy != nullptr && energy->Balance() != 0;
  popup.titleText = LocalizePopupText(hasEnergy ? TITLE_KEY : NO_ENERGY_TITLE_KEY);
  if (platform::GameObject* content = ExtraContent(config)) {
    // This is an object already instantiated by ExtraContent, not a prefab, which the flag on the
    // next line declares.
    popup.extraContentTemplate = content;
    popup.useExtraContentAsInstance = true;
  }
  popup.useCloseButton = true;
  popup.useBackgroundCloseButton = true;
  popup.interactivityDelay = INTERACTIVITY_DELAY_SECONDS;
  // Plays whatever the balance is, so also under the ordinary title.
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::notification_outofenergy);
  // The config is moved away here, so nothing may read popup after this line.
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(popup)).Execute();
}

}  // namespace hollin
