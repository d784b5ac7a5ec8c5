/*
 * Assembles a popup around an instantiated piece of bank content and opens it. The content comes
 * from a prefab named in the interface config and is filled from the bank's reward data before the
 * popup receives it. If the content cannot be made, the popup still opens with its title and
 * buttons. The task itself completes as soon as the popup has been requested; OnFinished reports
 * that the player has left.
 */
#include "economy/piggy_bank/show_piggy_bank_key_popup_command.h"

#include <memory>

#include "city/i_city_popup_hook.h"
#include "economy/piggy_bank/piggy_bank_key_content.h"
#include "economy/piggy_bank/piggy_bank_reward_helper.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {

namespace {

// Resolves the config's name to a prefab and returns the component on a fresh instance. A missing
// config and an empty name both end in the logged error and null, which the caller treats as a
// popup without content.
PiggyBankKeyContent* MakeContent() {
  const auto* config = platform::ConfigsCollection::Get().GetConfig<InterfaceConfig>();
  const std::string name = config != nullptr ? config->piggyBankKeyPopupContent.name : std::string();
  const platform::Prefab* prefab = name.empty() ? nullptr : platform::Prefab::Find(name);
  if (prefab == nullptr) {
    platform::Debug::LogError(
        "ShowPiggyBankKeyPopupCommand: InterfaceConfig.piggyBankKeyPopupContent names no prefab '" + name +
        "'; the popup shows without the bank");
    return nullptr;
  }
  platform::GameObject* object = platform::Object::Instantiate(*prefab);
  // Also null when the instance carries no PiggyBankKeyContent.
  return object != nullptr ? object->GetComponent<PiggyBankKeyContent>() : nullptr;
}

}  // namespace

platform::async::Task<> ShowPiggyBankKeyPopupCommand::Execute(platform::async::CancellationToken /*token*/) {
  GenericPopupConfig popup;
  if (PiggyBankKeyContent* content = MakeContent()) {
    // With no bank service the content is still attached, just without being set up.
    if (const PiggyBankService* bank = PiggyBankService::TryGet()) {
      const PiggyBankRewardData data = PiggyBankRewardHelper::GetRewardData(*bank);
      // One reward is enough for the ready text; a count of 0 picks the empty one.
      content->Setup(data, LocalizePopupText(data.RewardCount() > 0 ? READY_KEY : EMPTY_KEY),
                     LocalizePopupText(PLUS_REWARDS_KEY));
    }
    // The content is already a live, filled object, so the flag below has the popup use it
    // directly instead of treating it as a template to copy.
    popup.extraContentTemplate = &content->gameObject();
    popup.useExtraContentAsInstance = true;
    popup.extraContentContainerLayoutOffset = platform::ui::RectOffset{0, 0, CONTAINER_TOP_OFFSET, 0};
  }
  popup.titleText = LocalizePopupText(TITLE_KEY);
  popup.useCloseButton = true;
  popup.useBackgroundCloseButton = false;
  // This callback and the button's one both use the command's OnFinished, so the command must stay
  // alive until the popup is left, which is after Execute has returned.
  popup.closeAction = [this] { OnFinished.Invoke(); };
  GenericPopupConfig::ButtonConfig button;
  button.text = LocalizePopupText(BUTTON_KEY);
  button.type = PopupButton::Type::Regular;
  button.postCloseAction = [this] {
    OnFinished.Invoke();
    Hook<ICityPopupHook>::Get().ShowTab(CityPopupTab::PiggyBank);
  };
  popup.buttonConfigs.push_back(std::move(button));
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(popup)).Execute();
  co_return;
}

}  // namespace hollin
