#pragma once
// The live operations' perks, by name ("PiggyBankPerk"). Reached through Hook<IPerksHook>; none is
// unlocked until the perks service installs it.

#include <string_view>

namespace hollin {

class IPerksHook {
 public:
  virtual ~IPerksHook() = default;
  virtual bool IsPerkUnlocked(std::string_view /*perk*/) const { return false; }
};

}  // namespace hollin
