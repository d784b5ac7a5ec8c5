#pragma once
// Moves along a path: from the value at the start through every waypoint, at an even speed along the
// path's length (so the ease shapes the whole trip, not each leg).

#include <functional>
#include <vector>

#include "platform/engine/math/vector3.h"
#include "platform/tween/tween.h"

namespace platform::tween {

enum class PathType {
  Linear,      // straight legs
  CatmullRom,  // a smooth curve through every point
};

// `resolution`: samples per leg used to measure a curved path (at least 1).
Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
           std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
           int resolution = 10);

}  // namespace platform::tween
