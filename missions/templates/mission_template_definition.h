#pragma once
// One kind of generated mission: the items it may ask for and how likely each is, how likely a second
// item and a difficult item are, its weight along the chain and the texts it draws from.

#include <vector>

#include "merge_engine/configs/scriptable_item_config.h"
#include "missions/templates/mission_text_list.h"
#include "platform/anim/animation_curve.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct WeightedTemplateItem {
  ScriptableItemConfig* item = nullptr;
  int weight = 1;
  bool isDifficult = false;

  PLATFORM_RECORD(WeightedTemplateItem, item, weight, isDifficult)
};

struct MissionTemplateDefinition {
  std::vector<WeightedTemplateItem> templateItems;
  float chanceToRequireTwoItems = 0;
  float chanceToPickDifficultItemAsFirst = 0;
  float chanceToPickDifficultItemAsSecond = 0;
  // Indexed by the mission's position along the chain, 0 (first) to 1 (last).
  platform::anim::AnimationCurve weightCurve = platform::anim::AnimationCurve::Linear(0, 0, 1, 1);
  MissionTextList* textLists = nullptr;

  PLATFORM_RECORD(MissionTemplateDefinition, templateItems, chanceToRequireTwoItems,
                  chanceToPickDifficultItemAsFirst, chanceToPickDifficultItemAsSecond, weightCurve, textLists)
};

}  // namespace hollin
