/*
 * Turns the bank's template ids and gem count into rewards and delivers them by one of two routes.
 * With an initialised reward screen, Execute hands it a queue and a callback, then suspends until
 * the callback fires or the screen is no longer the current one. Otherwise GrantWithoutScreen adds
 * straight to the inventory and the currency balance. Both routes pass the same grid name and the
 * same gem action.
 */
#include "economy/piggy_bank/grant_piggy_bank_rewards_command.h"

#include <memory>

#include "economy/currency/currency_service.h"
#include "economy/currency/currency_type.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/rewards/reward_scene_controller.h"
#include "economy/rewards/reward_view_config.h"
#include "frame/configs/config_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "platform/async/awaiters.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/debug.h"
#include "ui/localization/localization_service.h"

namespace hollin {

// Equal ids are not merged: two of "chest_0" give two separate objects. Without the item service
// each id fails its lookup and is logged, which leaves only the gems.
RewardObjectQueue GrantPiggyBankRewardsCommand::BuildQueue() const {
  std::vector<RewardScreenObject> rewards;
  const MergeItemService* items = MergeItemService::TryGet();
  for (const std::string& id : templateIds_) {
    MergeItemConfigPtr config = items != nullptr ? items->FindMergeItemConfigForTemplate(id) : nullptr;
    if (!config) {
      platform::Debug::LogError("GrantPiggyBankRewardsCommand: no merge item config for the bank's item '" +
                                id + "'; it is left out.");
      continue;
    }
    rewards.emplace_back(config.get(), 1, InventoryService::MAIN_GRID_NAME);
  }
  // Added after the loop so the gems come last; with 0 gems no empty reward is queued.
  if (gems_ > 0) rewards.emplace_back(0, gems_, PiggyBankService::REWARD_ACTION);
  return RewardObjectQueue(rewards);
}

platform::async::Task<> GrantPiggyBankRewardsCommand::Execute(platform::async::CancellationToken token) {
  RewardSceneController* screen = RewardSceneController::Get();
  // A screen that exists but is not initialised counts as missing.
  if (screen == nullptr || !screen->IsInitialized()) {
    GrantWithoutScreen();
    co_return;
  }
  const LocalizationService* texts = LocalizationService::TryGet();
  const std::string title = texts != nullptr ? texts->GetLocalizedText(TITLE_KEY) : std::string(TITLE_KEY);
  // Shared rather than a plain local, because the screen may still hold the callback after a
  // cancelled wait has ended this coroutine.
  auto received = std::make_shared<bool>(false);
  const auto markReceived = [received] { *received = true; };
  ConfigService* configs = ConfigService::TryGet();
  // The config is first searched by name and its type checked, so Load runs only when one of the
  // right type exists; otherwise the default container is used.
  if (configs != nullptr &&
      dynamic_cast<const RewardViewConfig*>(
          platform::ConfigsCollection::Get().FindByName(RewardViewConfig::PIGGY_BANK)) != nullptr) {
    screen->GrantRewards(configs->Load<RewardViewConfig>(RewardViewConfig::PIGGY_BANK), title, BuildQueue(),
                         markReceived, nullptr);
  } else {
    platform::Debug::LogError(std::string("GrantPiggyBankRewardsCommand: no RewardViewConfig '") +
                              RewardViewConfig::PIGGY_BANK + "'; the default container shows the bank.");
    screen->GrantRewards(title, BuildQueue(), markReceived, nullptr);
  }
  // Also ends when the screen went away (the game is reloading).
  platform::async::Task<> collected = platform::async::WaitUntil(
      [received, screen] { return *received || RewardSceneController::Get() != screen; },
      platform::Timing::Update, token);
  // The condition only compares screen by address and never follows it, so the wait also works
  // once that screen is destroyed.
  co_await collected;
}

// The two services are tested separately: without an inventory the gems are still added, and the
// other way round.
void GrantPiggyBankRewardsCommand::GrantWithoutScreen() const {
  if (InventoryService* inventory = InventoryService::TryGet()) {
    for (const std::string& id : templateIds_)
      inventory->AddQueueItemsToGrid(id, 1, InventoryService::MAIN_GRID_NAME);
  }
  if (gems_ > 0) {
    if (CurrencyService* currencies = CurrencyService::TryGet())
      currencies->Add(GameConstants::Currencies::HARD, gems_, PiggyBankService::REWARD_ACTION);
  }
}

}  // namespace hollin
