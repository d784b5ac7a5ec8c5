#pragma once
// Draws the item requirement of a generated mission from a template definition. Draw order: the first
// item's difficulty, its pick, whether a second item is asked, its difficulty, its pick.

#include <memory>
#include <vector>

#include "missions/objectives/item_mission_objective.h"
#include "missions/templates/mission_template_definition.h"
#include "missions/templates/template_random.h"

namespace hollin {

class SelectWeightedItemHelper {
 public:
  inline static constexpr const char* EMPTY_POOL_ERROR =
      "No random item could be selected from the pool. Do you have at least one Template Item defined "
      "inside the Template definition?";

  // A new objective asking for one or two items, each amount 1 (the same item twice: amount 2). An
  // item the pool cannot give is left out.
  static std::shared_ptr<ItemMissionObjective> SelectItems(const MissionTemplateDefinition& definition,
                                                           ITemplateRandom& random);
  // Weighted pick: a draw in [0, sum of weights), then the first item whose weight exceeds what is
  // left of it. Null with the error above when nothing is taken (an empty pool).
  static ScriptableItemConfig* SelectFromPool(const std::vector<const WeightedTemplateItem*>& pool,
                                              ITemplateRandom& random);
};

}  // namespace hollin
