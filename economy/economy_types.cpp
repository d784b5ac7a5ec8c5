/*
 * Makes the economy's classes known by name to two kinds of platform registry, so that JSON
 * content can create them. Kinds chosen by name inside a config go into a PolyRegistry for their
 * interface, and whole config assets go into ConfigsCollection. Everything happens in one function
 * that does its work on the first call, which has to come before the configs are loaded.
 */
#include "economy/economy_types.h"

#include "economy/ads/ads_tracking_module.h"
#include "economy/ads/limited_ads_config.h"
#include "economy/currency/currencies_config.h"
#include "economy/doobering/currency_ui_doobering_agent.h"
#include "economy/doobering/doobering_agent_config_value.h"
#include "economy/doobering/doobering_agent_project_references_resolver.h"
#include "economy/doobering/doobering_config.h"
#include "economy/doobering/fake_doobering_agent.h"
#include "economy/doobering/sprite_ui_doobering_agent.h"
#include "economy/energy/energy_config.h"
#include "economy/energy/energy_notification_actions.h"
#include "economy/energy/energy_tracking_module.h"
#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_tracking_module.h"
#include "economy/pricing/item_pricing_config.h"
#include "economy/rewards/reward_view_config.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/poly_registry.h"

namespace hollin {

void RegisterEconomyTypes() {
  // The initializer of a function-local static runs exactly once, even when several threads arrive
  // together, so later calls find it set and skip the whole list. A new registration belongs
  // inside this lambda to keep that guarantee.
  static const bool registered = [] {
    // The registry is chosen by the interface, so a kind is found only by fields that hold that
    // interface. The string is the name the assets carry, so renaming the C++ class must leave the
    // string alone unless the content changes with it.
    platform::PolyRegistry<IDooberingAgentConfig>::Get().Register<FakeDooberingAgentConfig>(
        "FakeDooberingAgentConfig");
    platform::PolyRegistry<IDooberingAgentConfig>::Get().Register<CurrencyUiDooberingAgentConfig>(
        "CurrencyUiDooberingAgentConfig");
    platform::PolyRegistry<IDooberingAgentConfig>::Get().Register<SpriteUiDooberingAgentConfig>(
        "SpriteUiDooberingAgentConfig");
    // These two go under INotificationAction, a separate registry from the doobering agents above.
    platform::PolyRegistry<INotificationAction>::Get().Register<EnergyNotificationAction>(
        "EnergyNotificationAction");
    platform::PolyRegistry<INotificationAction>::Get().Register<CollectFreeEnergyNotificationAction>(
        "CollectFreeEnergyNotificationAction");
    platform::ConfigsCollection::RegisterType<DooberingAgentProjectReferencesResolver>(
        "DooberingAgentProjectReferencesResolver");
    platform::ConfigsCollection::RegisterType<DooberingConfig>("DooberingConfig");
    platform::ConfigsCollection::RegisterType<DooberingAgentConfigValue>("DooberingAgentConfigValue");
    platform::ConfigsCollection::RegisterType<CurrenciesConfig>("CurrenciesConfig");
    platform::ConfigsCollection::RegisterType<EnergyConfig>("EnergyConfig");
    platform::ConfigsCollection::RegisterType<ItemPricingConfig>("ItemPricingConfig");
    platform::ConfigsCollection::RegisterType<LimitedAdsConfig>("LimitedAdsConfig");
    platform::ConfigsCollection::RegisterType<PiggyBankConfig>("PiggyBankConfig");
    platform::ConfigsCollection::RegisterType<RewardViewConfig>("RewardViewConfig");
    // The energy notifications' configs; registering again where another folder does is harmless.
    platform::ConfigsCollection::RegisterType<LocalNotificationActionConfig>("LocalNotificationActionConfig");
    platform::ConfigsCollection::RegisterType<EnergyTrackingModule>("EnergyTrackingModule");
    platform::ConfigsCollection::RegisterType<AdsTrackingModule>("AdsTrackingModule");
    platform::ConfigsCollection::RegisterType<PiggyBankTrackingModule>("PiggyBankTrackingModule");
    // The value carries no information; the lambda returns it only so that the static has
    // something to be initialized with.
    return true;
  }();
  (void)registered;
}

}  // namespace hollin
