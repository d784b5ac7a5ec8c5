/*
 * Writes an analysis as one line of text, families in the map's insertion order, such as "energy
 * needed 4| family wood surplus: 1".
 */
#include "missions/analysis/analytics_results.h"

#include "platform/engine/text/format.h"

namespace hollin {

std::string AnalyticsResults::ToString() const {
  std::string text = platform::Format("energy needed {0}|", energyNeeded);
  for (const auto& [family, surplus] : familyBalance) {
    text += platform::Format(" family {0} surplus: {1}", family, surplus);
  }
  return text;
}

}  // namespace hollin
