/*
 * Turns the bank's current state into a snapshot for views and derives item counts from its
 * energy. The record is copied, so later changes to the bank do not reach a snapshot, while the
 * config is held by pointer and must outlive it.
 */
#include "economy/piggy_bank/piggy_bank_reward_helper.h"

#include <string>

#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/item_info/i_item_info_hook.h"

namespace hollin {

namespace {

// Integer division drops the started item: 250 energy at 100 per item gives 2. A missing config or
// a requirement of 0 gives 0 instead of a division by zero.
int PerRequirement(const PiggyBankConfig* config, int energy) {
  return config != nullptr && config->itemEnergyRequirement > 0 ? energy / config->itemEnergyRequirement : 0;
}

}  // namespace

int PiggyBankRewardData::RewardCount() const {
  return PerRequirement(piggyBankConfig, piggyBankData.EnergyCount);
}

int PiggyBankRewardData::ClaimedRewardCount() const {
  return PerRequirement(piggyBankConfig, piggyBankData.ClaimedEnergyCount);
}

PiggyBankRewardData PiggyBankRewardHelper::GetRewardData(const PiggyBankService& service,
                                                         bool withCallbacks) {
  PiggyBankRewardData result;
  result.piggyBankConfig = &service.Config();
  result.piggyBankData = service.Data();
  const std::vector<std::string> items = service.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MergeItemConfig* config = nullptr;
    for (const MergeItemConfig* candidate : service.Config().mergeItemPool) {
      if (candidate != nullptr && candidate->TemplateId() == items[i]) config = candidate;
    }
    // An id without a config still adds an empty sprite, so sprites[i] and callbacks[i] keep
    // belonging to item i.
    result.sprites.push_back(config != nullptr ? config->ItemSprite() : platform::SpriteReference());
    if (withCallbacks) {
      result.callbacks.emplace_back([id = items[i]] { Hook<IItemInfoHook>::Get().ShowItemInfo(id); });
    }
  }
  return result;
}

}  // namespace hollin
