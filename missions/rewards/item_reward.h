#pragma once
// A number of one item.

#include <memory>
#include <string>
#include <utility>

#include "merge_engine/configs/scriptable_item_config.h"
#include "missions/model/i_reward.h"
#include "platform/engine/json_record.h"

namespace hollin {

class ItemReward : public IReward {
 public:
  double Amount() const override { return amount; }
  // Whole items: the fraction is dropped.
  void SetAmount(double value) override { amount = static_cast<int>(value); }
  platform::SpriteReference Sprite() const override;
  std::string Label() const override;
  std::string Id() const override { return Label(); }

  const ScriptableItemConfig* ItemConfig() const { return itemConfig; }
  void SetItemConfig(ScriptableItemConfig* config) { itemConfig = config; }
  // A config made at run time: the reward shares it, so the board's items keep it after the mission
  // that made it is gone.
  void SetOwnedItemConfig(std::shared_ptr<ScriptableItemConfig> config) {
    itemConfig = config.get();
    ownedItemConfig_ = std::move(config);
  }
  // The run-time config shared, a content config without ownership.
  ItemConfigPtr SharedItemConfig() const {
    return ownedItemConfig_ ? ItemConfigPtr(ownedItemConfig_) : NonOwningConfig(itemConfig);
  }

  // Authoring validator: true when the amount is above 0.
  static bool ValidateAmount(int value) { return value > 0; }

  int amount = 0;
  ScriptableItemConfig* itemConfig = nullptr;

  PLATFORM_RECORD(ItemReward, amount, itemConfig)

 private:
  std::shared_ptr<ScriptableItemConfig> ownedItemConfig_;
};

}  // namespace hollin
