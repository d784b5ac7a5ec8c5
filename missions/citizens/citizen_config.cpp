/*
 * Supplies the fallbacks of the citizen data: a generic name key for an unnamed citizen and the
 * first listed citizen for an unknown id.
 */
#include "missions/citizens/citizen_config.h"

namespace hollin {

const std::string& CitizenConfig::NameLoca() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string generic = CITIZEN_NAME_GENERIC_LOCA;
  return nameLoca.empty() ? generic : nameLoca;
}

std::vector<const CitizenConfig*> CitizenRegistryConfig::Citizens() const {
  return {citizens.begin(), citizens.end()};
}

const CitizenConfig* CitizenRegistryConfig::GetById(const std::string& citizenId) const {
  for (const CitizenConfig* citizen : citizens) {
    if (citizen != nullptr && citizen->id == citizenId) return citizen;
  }
  return citizens.empty() ? nullptr : citizens.front();
}

}  // namespace hollin
