#pragma once
// What a grid's lookup knows of one item on its board: its slot, config and state flags, plus three
// values that cost more and are computed only when a filter or caller first asks for them.

#include <cstdint>
#include <functional>
#include <limits>

#include "merge_board/items/item_family_info.h"
#include "merge_engine/board/inventory_slot.h"

namespace hollin {

class MergeItemService;

// A bool computed on first use.
enum class LazyBool : uint8_t { None = 0, True = 1, False = 2 };

struct InventorySlotItemInfo {
  InventorySlotPtr slot;
  MergeItemConfigPtr mergeItemConfig;
  bool isBlocked = false;
  bool isLocked = false;
  bool isInBubble = false;
  bool isTimeLocked = false;
  bool isTimeLockUnlocking = false;
  // None of blocked, locked, in a bubble, time-locked.
  bool isUsable = false;
  bool isConsumable = false;
  bool isGenerator = false;
  bool isPartOfGeneratorFamily = false;
  bool isPartOfBoosterFamily = false;
  bool isAnyTimeComponentIgnoringTimeSkips = false;
  bool isTopTier = false;
  LazyBool isDisposable = LazyBool::None;
  LazyBool isGeneratorUsedForActiveMission = LazyBool::None;
  // Seconds left of the generator cooldown; not a number until computed.
  float cooldownTime = std::numeric_limits<float>::quiet_NaN();
  MergeItemService* mergeItemService = nullptr;
  // The disposal rule of the lookup that made the record.
  const std::function<bool(const MergeItem&)>* canBeDisposed = nullptr;

  // False in a bubble or locked; else the disposal rule (InventoryQueries::CanBeDisposed).
  bool IsDisposable();
  // 0 without a cooldown.
  float CooldownTime();
  // False for a non-generator.
  bool IsGeneratorUsedForActiveMission();
};

}  // namespace hollin
