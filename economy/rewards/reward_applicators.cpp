/*
 * Each applicator casts the reward to its own type, logs an error and grants nothing on a
 * mismatch, then passes the amount to the service it looked up at construction. The flights for
 * all three start from the HUD centre found at the moment of granting. The service pointers are
 * not owned and are not looked up again, so an applicator built before its service exists keeps a
 * null for good.
 */
#include "economy/rewards/reward_applicators.h"

#include "economy/currency/currency_service.h"
#include "economy/doobering/doobering_service.h"
#include "economy/energy/energy_service.h"
#include "frame/log/log.h"
#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/energy_reward.h"
#include "missions/rewards/item_reward.h"
#include "platform/engine/transform.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin {

namespace {

// Where reward flights start; empty while the HUD is not loaded.
platform::Ptr<platform::Transform> HudScreenCenter() {
  // Both the controller and its view can be null, so each step is checked.
  GameUiSceneController* hud = GameUiSceneController::Get();
  GameUiSceneView* view = hud != nullptr ? hud->View() : nullptr;
  return view != nullptr ? view->screenCenter : platform::Ptr<platform::Transform>{};
}

}  // namespace

ItemRewardApplicator::ItemRewardApplicator()
    : inventory_(InventoryService::TryGet()),
      dynamicItems_(DynamicItemService::TryGet()),
      items_(MergeItemService::TryGet()),
      doobering_(DooberingService::TryGet()) {}

// Has to name the same type that Apply casts to; a reward matched by a different type would only
// log the error.
std::type_index ItemRewardApplicator::RewardType() const {
  return typeid(ItemReward);
}

void ItemRewardApplicator::Apply(IReward& reward) {
  auto* itemReward = dynamic_cast<ItemReward*>(&reward);
  if (itemReward == nullptr) {
    Log::Error(WRONG_TYPE_ERROR);
    return;
  }
  const ScriptableItemConfig* config = itemReward->ItemConfig();
  // Only the config and the inventory are essential. The other services are checked where they are
  // used, and a missing one skips just its own step.
  if (config == nullptr || inventory_ == nullptr) return;
  const std::string& templateId = config->TemplateId();
  const double amount = itemReward->Amount();
  // Comparing the counter with the fractional amount rounds up: 2.5 runs for k = 0, 1 and 2 and
  // queues three items, while the flight below shows 2. Zero or a negative amount queues none.
  for (int k = 0; amount > k; ++k) {
    // A template the item service does not know is registered before it is queued, so that the
    // queued id can be resolved to a config.
    if (items_ != nullptr && dynamicItems_ != nullptr && items_->FindConfigForTemplate(templateId) == nullptr)
      dynamicItems_->AddConfig(itemReward->SharedItemConfig());
    inventory_->AddQueueItemsToGrid(templateId, 1, InventoryService::MAIN_GRID_NAME);
  }
  if (doobering_ != nullptr)
    doobering_->DooberMergeItem(config->ItemSprite(), static_cast<int>(amount), HudScreenCenter());
}

CurrencyRewardApplicator::CurrencyRewardApplicator() : currency_(CurrencyService::TryGet()) {}

std::type_index CurrencyRewardApplicator::RewardType() const {
  return typeid(CurrencyReward);
}

void CurrencyRewardApplicator::Apply(IReward& reward) {
  auto* currencyReward = dynamic_cast<CurrencyReward*>(&reward);
  if (currencyReward == nullptr) {
    Log::Error(WRONG_TYPE_ERROR);
    return;
  }
  if (currency_ == nullptr) return;
  // The cast drops the fraction, so 2.9 adds 2.
  currency_->Add(currencyReward->CurrencyId(), static_cast<int>(currencyReward->Amount()),
                 currencyReward->RewardSource(), HudScreenCenter());
}

EnergyRewardApplicator::EnergyRewardApplicator() : energy_(EnergyService::TryGet()) {}

std::type_index EnergyRewardApplicator::RewardType() const {
  return typeid(EnergyReward);
}

void EnergyRewardApplicator::Apply(IReward& reward) {
  // The cast serves only as a type check; the amount is read through the base class.
  if (dynamic_cast<EnergyReward*>(&reward) == nullptr) {
    Log::Error(WRONG_TYPE_ERROR);
    return;
  }
  // Truncation comes before the check for 0, so 0.9 becomes 0 and grants nothing.
  const int amount = static_cast<int>(reward.Amount());
  // The energy service books a negative gain as a spend; a reward never takes energy away.
  if (energy_ == nullptr || amount <= 0) return;
  energy_->Add(amount, HudScreenCenter());
}

}  // namespace hollin
