/*
 * Turns a template definition into an item objective by weighted random picks. SelectItems draws
 * whether an item is to be difficult, PickOfDifficulty narrows the template items to that kind,
 * and SelectFromPool draws one of them by weight. They share the caller's generator, so changing
 * the order of the draws changes the result for a seed.
 */
#include "missions/templates/select_weighted_item_helper.h"

#include "platform/engine/debug.h"

namespace hollin {
namespace {

ScriptableItemConfig* PickOfDifficulty(const MissionTemplateDefinition& definition, bool difficult,
                                       ITemplateRandom& random) {
  std::vector<const WeightedTemplateItem*> pool;
  for (const WeightedTemplateItem& item : definition.templateItems) {
    if (item.isDifficult == difficult) pool.push_back(&item);
  }
  return SelectWeightedItemHelper::SelectFromPool(pool, random);
}

}  // namespace

std::shared_ptr<ItemMissionObjective> SelectWeightedItemHelper::SelectItems(
    const MissionTemplateDefinition& definition, ITemplateRandom& random) {
  const bool firstDifficult = random.Value() < definition.chanceToPickDifficultItemAsFirst;
  ScriptableItemConfig* first = PickOfDifficulty(definition, firstDifficult, random);
  ScriptableItemConfig* second = nullptr;
  if (definition.chanceToRequireTwoItems > random.Value()) {
    const bool secondDifficult = random.Value() < definition.chanceToPickDifficultItemAsSecond;
    second = PickOfDifficulty(definition, secondDifficult, random);
  }
  auto objective = std::make_shared<ItemMissionObjective>();
  objective->AddItemsToRequirement(first, 1);
  objective->AddItemsToRequirement(second, 1);
  return objective;
}

ScriptableItemConfig* SelectWeightedItemHelper::SelectFromPool(
    const std::vector<const WeightedTemplateItem*>& pool, ITemplateRandom& random) {
  int totalWeight = 0;
  for (const WeightedTemplateItem* item : pool) totalWeight += item->weight;
  int draw = random.Range(totalWeight);
  for (const WeightedTemplateItem* item : pool) {
    // Weights 2 and 3 give draws 0 to 4: 0 and 1 take the first item, while 3 leaves 1 and takes
    // the second. An item of weight 0 is never taken.
    if (draw < item->weight) return item->item;
    draw -= item->weight;
  }
  platform::Debug::LogError(EMPTY_POOL_ERROR);
  return nullptr;
}

}  // namespace hollin
