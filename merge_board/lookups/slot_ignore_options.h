#pragma once
// Bit flags that filter a grid's slot lists: a slot is left out when any set flag matches its item.

#include <cstdint>

namespace hollin {

enum class SlotIgnoreOptions : uint32_t {
  None = 0,
  Blocked = 1,
  Locked = 2,
  Consumable = 4,
  // Items of a family that has generators.
  GeneratorFamily = 8,
  BoosterFamily = 16,
  // Items that may not be disposed of.
  NonDisposable = 32,
  // Items whose generator cooldown is not running.
  NonGeneratorOnCooldown = 64,
  NonGenerator = 128,
  GeneratorOnCooldown = 256,
  GeneratorNotUsedForAnyActiveMission = 512,
  AnyIgnoringTimeSkip = 1024,
  InBubble = 2048,
};

constexpr SlotIgnoreOptions operator|(SlotIgnoreOptions a, SlotIgnoreOptions b) {
  return static_cast<SlotIgnoreOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr bool HasFlag(SlotIgnoreOptions options, SlotIgnoreOptions flag) {
  return (static_cast<uint32_t>(options) & static_cast<uint32_t>(flag)) != 0;
}

}  // namespace hollin
