/*
 * Turns the configured points into a piecewise-linear function of t that stays flat before the
 * first point and after the last.
 */
#include "merge_board/configs/slot_vfx_config.h"

#include <algorithm>

namespace hollin {

platform::tween::EaseCurve SlotVfxConfig::LightningFactorCurve() const {
  std::vector<platform::Vector2> points = lightningFactorCurve;
  // Stable, so points that share an x keep their configured order and the curve steps from the
  // first of them to the last.
  std::stable_sort(points.begin(), points.end(),
                   [](const platform::Vector2& a, const platform::Vector2& b) { return a.x < b.x; });
  return [points = std::move(points)](float t) -> float {
    if (points.empty()) return t;
    if (t <= points.front().x) return points.front().y;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const platform::Vector2& a = points[i - 1];
      const platform::Vector2& b = points[i];
      if (t > b.x) continue;
      const float span = b.x - a.x;
      // Points (0, 2) and (4, 10) give 2 + 8 * 1 / 4 = 4 at t = 1.
      return span <= 0 ? b.y : a.y + (b.y - a.y) * (t - a.x) / span;
    }
    return points.back().y;
  };
}

}  // namespace hollin
