#pragma once
// The special (golden) bubble: which bubble config gives its chance and lifetime, its loot, and how
// often the high-value video path may spawn one.
//
// JSON: {"bubbleChanceConfigID": "SpecialBubbleItemConfig", "bubbleViewType": "GoldenBubble",
//        "rvCooldownSeconds": 600, "enableGemPopping": true, "bubbleLootTable": {"bubbleLootPairs":
//        [{"mergeItem": "gem_1", "weight": 1, "availableForRV": true, "popPrice": 5}]}}

#include <cstdint>
#include <string>

#include "merge_engine/configs/bonus/bubble_loot_table.h"
#include "merge_engine/configs/item_config.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/json_record.h"
#include "platform/engine/random.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

// How special bubbles look on the board.
PLATFORM_ENUM(BubbleViewType, int, DefaultBubble = 0, GoldenBubble = 1)

class SpecialBubbleConfiguration : public platform::ScriptableObject {
 public:
  static constexpr const char* ACTIVATION_KEY = "activation_key_special_bubble";

  // The name of the special BubbleItemConfig asset.
  std::string bubbleChanceConfigID;
  BubbleViewType bubbleViewType = BubbleViewType::DefaultBubble;
  // The least time between two special bubbles spawned on the high-value video path.
  int rvCooldownSeconds = 0;
  // Allows the last special-bubble attempt after a merge.
  bool enableGemPopping = false;
  BubbleLootTable bubbleLootTable;

  // A high-value video is available (IHighRevenueRvHook) and the video path is not cooling down.
  bool HighRevenueRvAvailable() const;
  bool IsSpawnFromRvOnCooldown() const { return isSpawnFromRvOnCooldown_; }
  // Unix seconds. Run-time state on the shared asset, so the board may set it through a const config.
  void UpdateCooldown(int64_t now, int64_t lastSpawn) const;

  // A loot item drawn by weight (only the video-openable ones while HighRevenueRvAvailable); empty
  // when none can be drawn.
  std::string GetRandomItemId(platform::Rng& random) const;
  // The popPrice of the item's loot entry; 0 when it is no loot.
  int GetBubbleBreakHcPrice(const IItemConfig& item) const;

  PLATFORM_RECORD(SpecialBubbleConfiguration, bubbleChanceConfigID, bubbleViewType, rvCooldownSeconds,
                  enableGemPopping, bubbleLootTable)

 private:
  // Run-time state, never saved.
  mutable bool isSpawnFromRvOnCooldown_ = false;
};

// Whether a bubble's label shows its opening price instead of its countdown.
class BubbleItemLabelConfig : public platform::ScriptableObject {
 public:
  bool showPriceInsteadOfTimer = false;

  PLATFORM_RECORD(BubbleItemLabelConfig, showPriceInsteadOfTimer)
};

}  // namespace hollin
