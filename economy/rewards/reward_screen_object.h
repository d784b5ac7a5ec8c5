#pragma once
// One reward of the reward collect screen: items for a board's item queue, soft and hard currency, a
// currency by id, or a picture with an amount that is only shown (its caller grants what it stands
// for). Each constructor fills one kind; the object never changes.

#include <string>
#include <utility>

#include "platform/engine/asset_refs.h"

namespace hollin {

class MergeItemConfig;

class RewardScreenObject {
 public:
  RewardScreenObject(const MergeItemConfig* itemConfig, int amount, std::string targetGrid)
      : ItemConfig(itemConfig), MergeItemAmount(amount), MergeItemTargetGrid(std::move(targetGrid)) {}
  RewardScreenObject(int softCurrency, int hardCurrency, std::string action)
      : SoftCurrency(softCurrency), HardCurrency(hardCurrency), CurrencyChangedAction(std::move(action)) {}
  RewardScreenObject(std::string currencyId, int amount, std::string action)
      : CurrencyId(std::move(currencyId)), CurrencyAmount(amount), CurrencyChangedAction(std::move(action)) {}
  RewardScreenObject(platform::SpriteReference sprite, int amount)
      : GenericObject(std::move(sprite), amount) {}

  const MergeItemConfig* ItemConfig = nullptr;
  int MergeItemAmount = 0;
  std::string MergeItemTargetGrid;
  int SoftCurrency = 0;
  int HardCurrency = 0;
  std::string CurrencyId;
  int CurrencyAmount = 0;
  std::string CurrencyChangedAction;
  std::pair<platform::SpriteReference, int> GenericObject;
};

}  // namespace hollin
