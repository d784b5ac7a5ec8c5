#pragma once
// The discovered-tier kinds read from content: IgnoreFamilyDiscoveryCustomProperty (as
// "Hollin.MergeBoard.IgnoreFamilyDiscoveryCustomProperty" in dynamic item records) and the config asset
// FamilyDiscoveryRewardsConfig.

namespace hollin {

// Idempotent; the board's type registration calls it.
void RegisterTierTypes();

}  // namespace hollin
