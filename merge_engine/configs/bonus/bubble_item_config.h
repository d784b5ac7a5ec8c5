#pragma once
// One kind of bubble (regular or special): how long it lives, what it costs to open, and the chance
// that a merge spawns it, rising with the merged tier along a curve.
//
// JSON: {"bubbleDurationSeconds": 60, "unopenedBubbleItemTemplateId": "coin_0",
//        "maxHcPriceForRewardedVideo": 10, "tiers": {"x": 1, "y": 7}, "chances": {"x": 2, "y": 15},
//        "curvatureSteepnessCoefficient": 1, "excludedFamilies": ["chest"]}

#include <string>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

// A pair (x, y) of the chance curve: the tier range, or the chances in percent at its two ends.
template <class T>
struct BubbleCurvePair {
  T x{};
  T y{};

  PLATFORM_RECORD(BubbleCurvePair, x, y)
};

class BubbleItemConfig : public platform::ScriptableObject {
 public:
  int bubbleDurationSeconds = 0;
  // What an expired bubble turns into (only the regular config's value is used, for every bubble).
  std::string unopenedBubbleItemTemplateId;
  int maxHcPriceForRewardedVideo = 0;
  // Turns item values into gem prices, and scales the video price limit.
  float bubbleCostMultiplier = 1;
  BubbleCurvePair<int> tiers;
  BubbleCurvePair<float> chances;
  // The slope of the curve at tier x.
  float curvatureSteepnessCoefficient = 0;
  std::vector<std::string> excludedFamilies;

  // The highest gem price a rewarded video may replace: the scaled base, rounded, at least 1.
  int MaxHcPriceForRewardedVideo() const;
  bool IsAvailableForRewardedVideo(int price) const { return MaxHcPriceForRewardedVideo() >= price; }

  bool IsExcluded(const IItemConfig& item) const;
  // The chance in [0, 1] that merging into this item spawns the bubble: 0 for an excluded family or
  // below the tier range, the curve inside it, the top chance from its end.
  float GetChance(const IItemConfig& item) const;

  PLATFORM_RECORD(BubbleItemConfig, bubbleDurationSeconds, unopenedBubbleItemTemplateId,
                  maxHcPriceForRewardedVideo, bubbleCostMultiplier, tiers, chances,
                  curvatureSteepnessCoefficient, excludedFamilies)
};

}  // namespace hollin
