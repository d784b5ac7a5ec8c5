#pragma once
// The live operations' perks, by name ("PiggyBankPerk"), and the level of an unlocked one. Reached
// through Hook<IPerksHook>; none is unlocked until the perks service installs it.

#include <optional>
#include <string>
#include <string_view>

namespace hollin {

// An unlocked perk at the current city points; perkLevel counts from 0.
struct PerkInfo {
  std::string perkId;
  int perkLevel = 0;
};

class IPerksHook {
 public:
  virtual ~IPerksHook() = default;
  virtual bool IsPerkUnlocked(std::string_view /*perk*/) const { return false; }
  // None while the perk is locked.
  virtual std::optional<PerkInfo> GetPerkInfo(std::string_view /*perkId*/) const { return std::nullopt; }
};

}  // namespace hollin
