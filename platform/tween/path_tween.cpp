/*
 * Moves a value along a path at even speed by measuring the path first. Path checks its arguments,
 * fills a PathCore and launches it. Startup then records the points and a table of lengths along
 * them, and Render turns eased progress into a length, finds it in the table and sets the point
 * there. Startup has to run before Render, which reads both.
 */
#include "platform/tween/path_tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/tween/tween_core.h"

namespace platform::tween {
namespace {

class PathCore final : public detail::TweenCore {
 public:
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  std::vector<Vector3> waypoints;
  PathType type = PathType::Linear;
  int resolution = 10;

 protected:
  // The getter is called here and not in Path, so the trip begins from the value at the moment the
  // tween starts.
  void Startup() override {
    points_.clear();
    points_.push_back(getter());
    points_.insert(points_.end(), waypoints.begin(), waypoints.end());
    samples_.clear();
    samples_.push_back({0, 0, 0});
    // Length grows evenly with t on a straight leg, so one sample is exact. A curve is measured by
    // chords, and more steps come closer to its true length.
    const int steps = type == PathType::Linear ? 1 : std::max(1, resolution);
    double length = 0;
    for (int leg = 0; leg + 1 < static_cast<int>(points_.size()); ++leg) {
      Vector3 previous = PointOn(leg, 0);
      for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const Vector3 point = PointOn(leg, t);
        length += Vector3::Distance(previous, point);
        samples_.push_back({leg, t, length});
        previous = point;
      }
    }
  }

  void Render(int loop, double seconds, bool) override {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    // An odd yoyo loop reads the ease from its end: 0.5 seconds into a duration of 2 it evaluates
    // 1.5. The clamp holds eases that overshoot at the ends of the path.
    const float progress = std::clamp(EaseAt(backwards ? duration - seconds : seconds), 0.0f, 1.0f);
    Vector3 value = At(progress);
    if (snapping) value = {std::nearbyint(value.x), std::nearbyint(value.y), std::nearbyint(value.z)};
    setter(value);
  }

  // Dropping the functions frees what they captured, even if something still holds the core.
  void Release() override {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
  }

 private:
  struct Sample {
    int leg;
    float t;        // on the leg
    double length;  // along the path up to here
  };

  Vector3 PointOn(int leg, float t) const {
    const auto at = [this](int index) {
      return points_[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(points_.size()) - 1))];
    };
    const Vector3 p1 = at(leg);
    const Vector3 p2 = at(leg + 1);
    if (type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    // The ends repeat themselves, so the curve starts and stops along its first and last legs.
    const Vector3 p0 = at(leg - 1);
    const Vector3 p3 = at(leg + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1, so neighbouring legs meet on the waypoint.
    return 0.5f *
           (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
  }

  Vector3 At(float progress) const {
    if (points_.size() < 2) return points_.front();
    const double total = samples_.back().length;
    // All points coincide, so there is no length to divide up.
    if (total <= 0) return points_.back();
    const double wanted = progress * total;
    // The search skips the zero sample so that the one before the result exists. For straight
    // points at 0, 10 and 30, progress 0.5 wants length 15, found between samples 10 and 30:
    // within is 0.25 on leg 1, which gives 15.
    auto after = std::lower_bound(samples_.begin() + 1, samples_.end(), wanted,
                                  [](const Sample& sample, double length) { return sample.length < length; });
    if (after == samples_.end()) return points_.back();
    const Sample& before = *(after - 1);
    const double stretch = after->length - before.length;
    const float within = stretch > 0 ? static_cast<float>((wanted - before.length) / stretch) : 1.0f;
    // When the earlier sample closes the previous leg, its t of 1 is the same point as 0 on this
    // one.
    const float startT = before.leg == after->leg ? before.t : 0.0f;
    return PointOn(after->leg, startT + (after->t - startT) * within);
  }

  std::vector<Vector3> points_;
  std::vector<Sample> samples_;
};

}  // namespace

Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
           std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  if (!getter || !setter) throw std::invalid_argument("A path tween needs a getter and a setter");
  if (waypoints.empty()) throw std::invalid_argument("A path tween needs at least one waypoint");
  if (!std::isfinite(duration)) throw std::invalid_argument("A tween's duration must be finite");
  auto core = std::make_shared<PathCore>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->waypoints = std::move(waypoints);
  core->type = type;
  core->resolution = resolution;
  core->duration = std::max(0.0f, duration);
  return detail::Launch(std::move(core));
}

}  // namespace platform::tween
