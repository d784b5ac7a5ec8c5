/*
 * Computes the video price limit and the spawn chance of a bubble, turning configured percentages
 * into fractions.
 */
#include "merge_engine/configs/bonus/bubble_item_config.h"

#include <algorithm>
#include <climits>

#include "platform/engine/math/mathf.h"

namespace hollin {

int BubbleItemConfig::MaxHcPriceForRewardedVideo() const {
  const int rounded =
      platform::Mathf::RoundToInt(bubbleCostMultiplier * static_cast<float>(maxHcPriceForRewardedVideo));
  return std::clamp(rounded, 1, INT_MAX);
}

bool BubbleItemConfig::IsExcluded(const IItemConfig& item) const {
  return std::find(excludedFamilies.begin(), excludedFamilies.end(), item.Family()) != excludedFamilies.end();
}

float BubbleItemConfig::GetChance(const IItemConfig& item) const {
  if (IsExcluded(item)) return 0;
  const int t = item.Tier();
  if (t < tiers.x) return 0;
  if (t == tiers.x) return chances.x / 100;
  // Past this line the tier lies strictly between the two ends, so the span below is at least 2
  // and never zero.
  if (t >= tiers.y) return chances.y / 100;
  // A parabola through (x, cx) and (y, cy) whose slope at x is k.
  const float span = static_cast<float>(tiers.y - tiers.x);
  const float k = curvatureSteepnessCoefficient;
  // With tiers 1 to 7, chances 2 to 15 and k = 1, a is 7/36; tier 4 gives 2 + 1.75 + 3 = 6.75
  // percent, returned as 0.0675.
  const float a = (chances.y - chances.x - k * span) / (span * span);
  const float d = static_cast<float>(t - tiers.x);
  return (chances.x + a * d * d + k * d) / 100;
}

}  // namespace hollin
