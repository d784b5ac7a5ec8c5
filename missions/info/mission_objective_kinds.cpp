/*
 * Recognises a city-points objective by its registered type name, so this folder needs no header
 * of the concrete class.
 */
#include "missions/info/mission_objective_kinds.h"

#include "missions/model/i_mission_objective.h"
#include "platform/engine/poly_registry.h"

namespace hollin {

bool MissionObjectiveKinds::IsCityPoints(const IMissionObjective* objective) {
  return objective != nullptr &&
         platform::PolyRegistry<IMissionObjective>::Get().NameOf(*objective) == CITY_POINTS;
}

}  // namespace hollin
