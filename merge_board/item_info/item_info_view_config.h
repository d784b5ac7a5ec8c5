#pragma once
// The item info screen's designer values: the cell backgrounds by tile type, the fade of the collection
// reward and the look of the discovery toasts.
//
//   {"regular": "#F2E6D0", "generator": "#CDE8B5", "autogenerator": "#BBD7F0", "crossFamily": "#F0D0E0",
//    "fadeContainerDuration": 0.3, "discoveredRewardToasterColor": "#FFD84A",
//    "discoveredRewardToasterFontMaterial": "outline_dark"}

#include <string>

#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ItemInfoViewConfig : public platform::ScriptableObject {
 public:
  platform::Color regular{1, 1, 1, 1};
  platform::Color generator{1, 1, 1, 1};
  platform::Color autogenerator{1, 1, 1, 1};
  platform::Color crossFamily{1, 1, 1, 1};
  float fadeContainerDuration = 0.3f;
  platform::Color discoveredRewardToasterColor{1, 1, 1, 1};
  std::string discoveredRewardToasterFontMaterial;

  PLATFORM_RECORD(ItemInfoViewConfig, regular, generator, autogenerator, crossFamily, fadeContainerDuration,
                  discoveredRewardToasterColor, discoveredRewardToasterFontMaterial)
};

}  // namespace hollin
