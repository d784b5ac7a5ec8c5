#include "conditions/conditions_types.h"

#include <string>

#include "conditions/always_active_matcher.h"
#include "conditions/days_of_week_matcher.h"
#include "conditions/group_matcher.h"
#include "conditions/group_so_matcher.h"
#include "conditions/group_so_matcher_data.h"
#include "conditions/matchers_collection.h"
#include "conditions/within_date_range_matcher.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/type_registry.h"

namespace hollin {

namespace {

// The assemblies and namespaces the condition wire form names its types by.
constexpr const char* FOUNDATION = "Velmora.Foundation.Matchers";
constexpr const char* GAMECODE_ASSEMBLY = "Gamecode";
constexpr const char* GAMECODE_NAMESPACE = "games.velmora.tarnwick";

template <class T>
void AddMatcher(const std::string& name, const std::string& nameSpace, const std::string& assembly) {
  platform::TypeRegistry::Register<T>(nameSpace + "." + name, assembly);
  platform::PolyRegistry<IReactiveMatcher>::Get().template Register<T>(name);
}

void RegisterAll() {
  AddMatcher<GroupMatcher>("GroupMatcher", FOUNDATION, FOUNDATION);
  AddMatcher<AlwaysActiveMatcher>("AlwaysActiveMatcher", FOUNDATION, FOUNDATION);
  AddMatcher<DaysOfWeekMatcher>("DaysOfWeekMatcher", GAMECODE_NAMESPACE, GAMECODE_ASSEMBLY);
  AddMatcher<WithinDateRangeMatcher>("WithinDateRangeMatcher", GAMECODE_NAMESPACE, GAMECODE_ASSEMBLY);
  // Holds a config reference: named in config files only, never in the wire form.
  platform::PolyRegistry<IReactiveMatcher>::Get().Register<GroupSOMatcher>("GroupSOMatcher");

  using platform::ConfigsCollection;
  ConfigsCollection::RegisterType<GroupSOMatcherData>("GroupSOMatcherData");
  ConfigsCollection::RegisterType<MatchersCollection>("MatchersCollection");
}

}  // namespace

void RegisterConditionsTypes() {
  static const bool registered = (RegisterAll(), true);
  (void)registered;
}

}  // namespace hollin
