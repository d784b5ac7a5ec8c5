/*
 * Works out which bonus items drop and which slots they get. The constructor copies the available
 * slots into a free list, TakeSlot removes a random one from it, Add pairs item ids with slots,
 * and TakeItems hands the pairs over. ForGeneratorTap runs this whole path for one generator tap.
 */
#include "merge_engine/modules/bonus_drops.h"

#include <algorithm>
#include <ranges>

#include "frame/utils/collection_extension.h"
#include "merge_engine/configs/properties/generator_bonus_property.h"
#include "merge_engine/engine/merge_engine.h"

namespace hollin {

BonusDrops::BonusDrops(MergeEngine& engine, const std::vector<InventorySlotPtr>& taken)
    : random_(&engine.Random()) {
  for (auto& slot : engine.GetInventory().GetAllAvailableSlots()) {
    if (std::find(taken.begin(), taken.end(), slot) == taken.end()) free_.push_back(std::move(slot));
  }
}

bool BonusDrops::DrawBelow(platform::Rng& random, float chance) {
  // The comparison is strict and the draw stays below 1, so a chance of 0 never passes and a
  // chance of 1 always does.
  return random.NextDouble() < static_cast<double>(chance);
}

int BonusDrops::PickIndex(const std::vector<float>& weights) {
  const int count = static_cast<int>(weights.size());
  // Gives -1 for no weights and 0 for one.
  if (count <= 1) return count - 1;
  auto drawn = CollectionExtension::RandomElementByWeight(
      std::views::iota(0, count), [&](int i) { return weights[static_cast<std::size_t>(i)]; }, *random_);
  return drawn.ValueOr(count - 1);
}

InventorySlotPtr BonusDrops::TakeSlot() {
  if (free_.empty()) return nullptr;
  const auto at = free_.begin() + random_->Next(0, static_cast<int>(free_.size()));
  InventorySlotPtr slot = std::move(*at);
  free_.erase(at);
  return slot;
}

void BonusDrops::Add(const std::string& templateId, int quantity, bool queueWhenFull) {
  for (int unit = 0; unit < quantity; ++unit) {
    InventorySlotPtr slot = TakeSlot();
    // With two free slots and a quantity of 3, the third unit has a null slot: it is kept as a
    // pair without a slot when queueWhenFull is set, and dropped otherwise.
    if (slot != nullptr || queueWhenFull) items_.push_back({templateId, std::move(slot)});
  }
}

std::vector<ItemIdSlotPair> BonusDrops::ForGeneratorTap(MergeEngine& engine, const IItemConfig& config,
                                                        int usesBefore, const InventorySlotPtr& output) {
  if (!config.HasCustomProperty<GeneratorBonusProperty>()) return {};
  // Holding back the output slot keeps a bonus item from being sent where the tap's own item goes.
  BonusDrops drops(engine, {output});
  for (const auto& property : config.CustomProperties()) {
    const auto* bonus = dynamic_cast<const GeneratorBonusProperty*>(property.get());
    // With a threshold of 3, a usesBefore of 2 is skipped and 3 goes on to the roll. Skipped
    // properties use up no draw.
    if (bonus == nullptr || bonus->applyToAutoGenerator || usesBefore < bonus->tapsBeforeChanceToSpawn)
      continue;
    if (!drops.Roll(bonus->chanceToSpawn)) continue;
    std::vector<float> weights;
    for (const auto& entry : bonus->bonusItemsDropTable) weights.push_back(entry.weight);
    const int picked = drops.PickIndex(weights);
    if (picked >= 0)
      drops.Add(bonus->bonusItemsDropTable[static_cast<std::size_t>(picked)].itemId, 1, bonus->addToQueue);
  }
  return drops.TakeItems();
}

}  // namespace hollin
