/*
 * Decides whether a merge qualifies for a bonus group, without rolling its chance.
 */
#include "merge_engine/configs/bonus/bonus_group_config.h"

#include <algorithm>

namespace hollin {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool BonusGroupConfig::AppliesTo(const std::string& gridName, const IItemConfig& merged) const {
  if (bonusGroupEntries.empty()) return false;
  // A limited group with an empty grid list applies nowhere.
  if (limitToGrids && !Contains(gridsList, gridName)) return false;
  const bool listed = Contains(itemsList, merged.TemplateId()) || Contains(familiesList, merged.Family());
  switch (inclusionType) {
    case ListInclusionType::All:
      return merged.Tier() >= bonusStartingTier;
    case ListInclusionType::Exclude:
      return !listed && merged.Tier() >= bonusStartingTier;
    case ListInclusionType::Include:
      // The starting tier is ignored here: with a start of 2, a listed item of tier 1 still
      // qualifies.
      return listed;
  }
  return false;
}

}  // namespace hollin
