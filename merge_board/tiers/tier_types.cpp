/*
 * Makes the discovery property and the rewards config known to the platform's registries, after
 * the merge engine's own types, so that content can name them.
 */
#include "merge_board/tiers/tier_types.h"

#include "merge_board/tiers/family_discovery_rewards_config.h"
#include "merge_board/tiers/ignore_family_discovery_custom_property.h"
#include "merge_engine/merge_engine_types.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/type_registry.h"

namespace hollin {

namespace {

void RegisterAll() {
  RegisterMergeEngineTypes();
  platform::TypeRegistry::Register<IgnoreFamilyDiscoveryCustomProperty>(
      "Hollin.MergeBoard.IgnoreFamilyDiscoveryCustomProperty", "Hollin.MergeBoard");
  platform::PolyRegistry<ICustomItemProperty>::Get().Register<IgnoreFamilyDiscoveryCustomProperty>(
      "IgnoreFamilyDiscoveryCustomProperty");
  platform::ConfigsCollection::RegisterType<FamilyDiscoveryRewardsConfig>("FamilyDiscoveryRewardsConfig");
}

}  // namespace

void RegisterTierTypes() {
  // The initializer of a local static runs once, even when threads arrive together; the comma
  // expression only gives the void call a value to store.
  static const bool registered = (RegisterAll(), true);
  (void)registered;
}

}  // namespace hollin
