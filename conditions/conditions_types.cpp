/*
 * Fills the registries that turn type names in condition data into C++ types. A guarded entry
 * point runs one pass over the list, and two small templates put a matcher into both lookups: the
 * qualified name with its assembly for the wire form, and the bare name for "$type" in config
 * files. Matchers that hold config references go into the second lookup alone, while config assets
 * and the group handler have registries of their own. Data that names these types can be resolved
 * only after the pass has run.
 */
#include "conditions/conditions_types.h"

#include <string>

#include "conditions/always_active_matcher.h"
#include "conditions/can_level_up_matcher.h"
#include "conditions/can_merge_items_matcher.h"
#include "conditions/currency_matcher.h"
#include "conditions/days_of_week_matcher.h"
#include "conditions/demo_reactive_matchers_group_handler.h"
#include "conditions/discord_reward_matcher.h"
#include "conditions/event_matcher.h"
#include "conditions/feature_matcher.h"
#include "conditions/game_object_link_matcher.h"
#include "conditions/group_matcher.h"
#include "conditions/group_so_matcher.h"
#include "conditions/group_so_matcher_data.h"
#include "conditions/has_empty_slots_matcher.h"
#include "conditions/has_support_message_matcher.h"
#include "conditions/item_queue_data_matcher.h"
#include "conditions/locale_matcher.h"
#include "conditions/matchers_collection.h"
#include "conditions/merge_item_data_matcher.h"
#include "conditions/milestone_activity_matcher.h"
#include "conditions/mission_matcher.h"
#include "conditions/mission_ui_matcher.h"
#include "conditions/missions_amount_matcher.h"
#include "conditions/offer_availability_matcher.h"
#include "conditions/party_carousel_matcher.h"
#include "conditions/perk_matcher.h"
#include "conditions/piggy_bank_discounted_matcher.h"
#include "conditions/piggy_bank_open_matcher.h"
#include "conditions/player_age_matcher.h"
#include "conditions/player_energy_amount_matcher.h"
#include "conditions/player_experience_level_matcher.h"
#include "conditions/reactive_matchers_demo_config.h"
#include "conditions/remote_config_matcher.h"
#include "conditions/shop_initialized_state_matcher.h"
#include "conditions/survey_availability_matcher.h"
#include "conditions/temporary_data_matcher.h"
#include "conditions/tutorial_matcher.h"
#include "conditions/ui_state_matcher.h"
#include "conditions/within_date_range_matcher.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/type_registry.h"

namespace hollin {

namespace {

// The assemblies and namespaces the condition wire form names its types by.
constexpr const char* FOUNDATION = "Velmora.Foundation.Matchers";
// The assembly is passed on its own and the namespace becomes the prefix of the type name; for the
// foundation matchers one string serves as both.
constexpr const char* GAMECODE_ASSEMBLY = "Gamecode";
constexpr const char* GAMECODE_NAMESPACE = "games.velmora.tarnwick";

// Enters T twice. For `CurrencyMatcher` the type registry gets GAMECODE_NAMESPACE +
// ".CurrencyMatcher" with assembly "Gamecode", and the polymorphic registry gets plain
// "CurrencyMatcher". The second key carries no namespace, so matchers of the same class name in
// different namespaces would share it.
template <class T>
void AddMatcher(const std::string& name, const std::string& nameSpace, const std::string& assembly) {
  platform::TypeRegistry::Register<T>(nameSpace + "." + name, assembly);
  platform::PolyRegistry<IReactiveMatcher>::Get().template Register<T>(name);
}

template <class T>
void AddGameMatcher(const std::string& name) {
  AddMatcher<T>(name, GAMECODE_NAMESPACE, GAMECODE_ASSEMBLY);
}

// The names are string literals, not derived from the C++ types: renaming a class leaves its key
// as it was, while editing a literal changes what existing data must say. A new matcher needs a
// row here before data can name it.
void RegisterAll() {
  AddMatcher<GroupMatcher>("GroupMatcher", FOUNDATION, FOUNDATION);
  AddMatcher<AlwaysActiveMatcher>("AlwaysActiveMatcher", FOUNDATION, FOUNDATION);
  // These two rows spell out the namespace and assembly that AddGameMatcher would supply, so their
  // keys have the same form as the game rows below.
  AddMatcher<DaysOfWeekMatcher>("DaysOfWeekMatcher", GAMECODE_NAMESPACE, GAMECODE_ASSEMBLY);
  AddMatcher<WithinDateRangeMatcher>("WithinDateRangeMatcher", GAMECODE_NAMESPACE, GAMECODE_ASSEMBLY);
  AddGameMatcher<CanLevelUpMatcher>("CanLevelUpMatcher");
  AddGameMatcher<CurrencyMatcher>("CurrencyMatcher");
  AddGameMatcher<DiscordRewardMatcher>("DiscordRewardMatcher");
  AddGameMatcher<MissionMatcher>("MissionMatcher");
  AddGameMatcher<MissionsAmountMatcher>("MissionsAmountMatcher");
  AddGameMatcher<MissionUIMatcher>("MissionUIMatcher");
  AddGameMatcher<PiggyBankDiscountedMatcher>("PiggyBankDiscountedMatcher");
  AddGameMatcher<PiggyBankOpenMatcher>("PiggyBankOpenMatcher");
  AddGameMatcher<PlayerAgeMatcher>("PlayerAgeMatcher");
  AddGameMatcher<PlayerEnergyAmountMatcher>("PlayerEnergyAmountMatcher");
  AddGameMatcher<PlayerExperienceLevelMatcher>("PlayerExperienceLevelMatcher");
  AddGameMatcher<CanMergeItemsMatcher>("CanMergeItemsMatcher");
  AddGameMatcher<GameObjectLinkMatcher>("GameObjectLinkMatcher");
  AddGameMatcher<HasEmptySlotsMatcher>("HasEmptySlotsMatcher");
  AddGameMatcher<ItemQueueDataMatcher>("ItemQueueDataMatcher");
  AddGameMatcher<MergeItemDataMatcher>("MergeItemDataMatcher");
  AddGameMatcher<FeatureMatcher>("FeatureMatcher");
  AddGameMatcher<HasSupportMessageMatcher>("HasSupportMessageMatcher");
  AddGameMatcher<LocaleMatcher>("LocaleMatcher");
  AddGameMatcher<OfferAvailabilityMatcher>("OfferAvailabilityMatcher");
  AddGameMatcher<PartyCarouselMatcher>("PartyCarouselMatcher");
  AddGameMatcher<RemoteConfigMatcher>("RemoteConfigMatcher");
  AddGameMatcher<ShopInitializedStateMatcher>("ShopInitializedStateMatcher");
  AddGameMatcher<TutorialMatcher>("TutorialMatcher");
  AddGameMatcher<UIStateMatcher>("UIStateMatcher");
  AddGameMatcher<EventMatcher>("EventMatcher");
  AddGameMatcher<MilestoneActivityMatcher>("MilestoneActivityMatcher");
  AddGameMatcher<PerkMatcher>("PerkMatcher");
  AddGameMatcher<TemporaryDataMatcher>("TemporaryDataMatcher");
  // Hold config references: named in config files only, never in the wire form.
  platform::PolyRegistry<IReactiveMatcher>::Get().Register<GroupSOMatcher>("GroupSOMatcher");
  platform::PolyRegistry<IReactiveMatcher>::Get().Register<SurveyAvailabilityMatcher>(
      "SurveyAvailabilityMatcher");

  using platform::ConfigsCollection;
  ConfigsCollection::RegisterType<GroupSOMatcherData>("GroupSOMatcherData");
  ConfigsCollection::RegisterType<MatchersCollection>("MatchersCollection");
  ConfigsCollection::RegisterType<ReactiveMatchersDemoConfig>("ReactiveMatchersDemoConfig");
  // The handler implements another interface, so it goes into a separate PolyRegistry, apart from
  // the matcher names.
  platform::PolyRegistry<IReactiveMatchersGroupHandler>::Get().Register<DemoReactiveMatchersGroupHandler>(
      "DemoReactiveMatchersGroupHandler");
}

}  // namespace

void RegisterConditionsTypes() {
  // A function-local static is initialised once, so RegisterAll runs on the first call and later
  // calls skip it. RegisterAll returns void; the comma expression supplies the `true` that the
  // variable needs.
  static const bool registered = (RegisterAll(), true);
  (void)registered;
}

}  // namespace hollin
