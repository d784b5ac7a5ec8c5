#pragma once
// The card templates of the missions panel, one prefab per card kind. The template of a kind is looked
// up by the concrete card class its prefab builds; the cache is rebuilt whenever its size differs from
// the list's length (the first template of a class wins).

#include <map>
#include <typeindex>
#include <vector>

#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace platform {
class Prefab;
}

namespace hollin {

class MissionCardControllersConfig : public platform::ScriptableObject {
 public:
  static constexpr const char* NOT_ASSIGNED_ERROR =
      "Mission card controller of type {0} is not assigned in the mission cards configuration.";

  std::vector<platform::PrefabReference> missionCardTemplates;

  // Null, logged, when no template builds that card class.
  const platform::Prefab* GetMissionCardTemplate(const std::type_info& cardType) const;
  void Recache() const;
  void Dispose();

  PLATFORM_RECORD(MissionCardControllersConfig, missionCardTemplates)

 private:
  mutable std::map<std::type_index, const platform::Prefab*> cache_;
};

}  // namespace hollin
