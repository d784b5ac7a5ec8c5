/*
 * Draws a special bubble's loot item by weight and reads its opening price from the same table.
 * The cooldown flag changes only in UpdateCooldown, so a caller refreshes it before
 * GetRandomItemId, which uses it to choose between the whole table and the video-openable entries.
 */
#include "merge_engine/configs/bonus/special_bubble_configuration.h"

#include <vector>

#include "frame/utils/collection_extension.h"
#include "merge_engine/configs/bonus/high_revenue_rv_hook.h"

namespace hollin {

bool SpecialBubbleConfiguration::HighRevenueRvAvailable() const {
  return Hook<IHighRevenueRvHook>::Get().HighRevenueRvAvailable() && !isSpawnFromRvOnCooldown_;
}

void SpecialBubbleConfiguration::UpdateCooldown(int64_t now, int64_t lastSpawn) const {
  // With rvCooldownSeconds 600 and a last spawn at 1000, the flag holds at 1599 and clears at
  // 1600.
  isSpawnFromRvOnCooldown_ = now - lastSpawn < rvCooldownSeconds;
}

std::string SpecialBubbleConfiguration::GetRandomItemId(platform::Rng& random) const {
  const bool videoOnly = HighRevenueRvAvailable();
  std::vector<const BubbleLootPair*> candidates;
  for (const auto& pair : bubbleLootTable.bubbleLootPairs) {
    if (!videoOnly || pair.availableForRV) candidates.push_back(&pair);
  }
  auto drawn = CollectionExtension::RandomElementByWeight(
      candidates, [](const BubbleLootPair* pair) { return pair->weight; }, random);
  return drawn.IsSome() ? drawn.Value()->mergeItem : std::string();
}

int SpecialBubbleConfiguration::GetBubbleBreakHcPrice(const IItemConfig& item) const {
  for (const auto& pair : bubbleLootTable.bubbleLootPairs) {
    if (pair.mergeItem == item.TemplateId()) return pair.popPrice;
  }
  return 0;
}

}  // namespace hollin
