#pragma once
// The draws behind bonus items, shared by the after-merge bonus, the bubbles and the generator bonus:
// a chance, a weighted entry, and distinct random available slots (each slot used once per result),
// all from the engine's generator so a seeded engine repeats them. Nothing here changes the board.

#include <string>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "merge_engine/results/item_id_slot_pair.h"
#include "platform/engine/random.h"

namespace hollin {

class MergeEngine;

class BonusDrops {
 public:
  // The board's available slots, less `taken` (slots the same result already fills).
  explicit BonusDrops(MergeEngine& engine, const std::vector<InventorySlotPtr>& taken = {});

  // One uniform draw in [0, 1), true below `chance`.
  static bool DrawBelow(platform::Rng& random, float chance);
  bool Roll(float chance) { return DrawBelow(*random_, chance); }
  // One entry by weight: a single entry is taken without a draw; the last one when no weight is
  // positive; -1 for none.
  int PickIndex(const std::vector<float>& weights);
  // A random available slot not handed out yet, or null.
  InventorySlotPtr TakeSlot();
  // `quantity` units, each into its own slot; a unit without a slot is queued when `queueWhenFull`,
  // else skipped.
  void Add(const std::string& templateId, int quantity, bool queueWhenFull);

  const std::vector<ItemIdSlotPair>& Items() const { return items_; }
  std::vector<ItemIdSlotPair> TakeItems() { return std::move(items_); }

  // The bonus items of one tap of a generator, from each GeneratorBonusProperty of its config that
  // is for taps: once `usesBefore` reaches its tapsBeforeChanceToSpawn, a draw below its chance drops
  // one weighted item. `output` is the slot the tap's own item takes.
  static std::vector<ItemIdSlotPair> ForGeneratorTap(MergeEngine& engine, const IItemConfig& config,
                                                     int usesBefore, const InventorySlotPtr& output);

 private:
  platform::Rng* random_;
  std::vector<InventorySlotPtr> free_;
  std::vector<ItemIdSlotPair> items_;
};

}  // namespace hollin
