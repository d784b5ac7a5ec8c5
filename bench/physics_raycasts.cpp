// 1,000 ray casts into a scene of 1,000 colliders (boxes, spheres and capsules on a 10 × 10 × 10 grid,
// some turned), each ray from above the grid down through it; beside its floor: the same rays against
// spheres at the colliders' positions, known beforehand: the arithmetic of the cheapest shape test alone,
// without reading a transform.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bench/canvas_bench_support.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"

namespace {

using namespace platform;
using namespace platform::physics;

constexpr int SIDE = 10;  // colliders per axis: 1,000 in all
constexpr int RAYS = 1000;

// The decimal digits of the index give the place in the grid, 3 units apart, so centres run from 0
// to 27 on each axis. Collider 347 has x digit 7, y digit 4 and z digit 3 and sits at (21, 12, 9);
// 347 % 7 is 4, so it is turned by 60 degrees, and 347 % 3 is 2, so it is a capsule.
void BuildScene() {
  for (int i = 0; i < SIDE * SIDE * SIDE; ++i) {
    GameObject& object = GameObject::Create("Collider" + std::to_string(i));
    object.transform().set_position({3.0f * static_cast<float>(i % SIDE),
                                     3.0f * static_cast<float>(i / SIDE % SIDE),
                                     3.0f * static_cast<float>(i / (SIDE * SIDE))});
    object.transform().set_rotation(Quaternion::Euler(0, 15.0f * static_cast<float>(i % 7), 0));
    switch (i % 3) {
      case 0:
        object.AddComponent<BoxCollider>();
        break;
      case 1:
        object.AddComponent<SphereCollider>();
        break;
      default:
        object.AddComponent<CapsuleCollider>().direction = i % 2 == 0 ? 1 : 2;
        break;
    }
  }
}

// The rays are computed without random numbers, so both benchmarks cast the same ones. They start
// at height 40, above the top centres at 27, with x up to about 30.4 and z up to about 30.0. On
// the way down to height 0 a ray drifts by 2 in x and 0.8 in z.
std::vector<Ray> Rays() {
  std::vector<Ray> rays;
  for (int r = 0; r < RAYS; ++r) {
    const float x = 0.137f * static_cast<float>(r % 223);
    const float z = 0.091f * static_cast<float>(r % 331);
    rays.emplace_back(Vector3{x, 40, z}, Vector3{0.05f, -1, 0.02f});
  }
  return rays;
}

void BM_RaycastsIntoAThousandColliders(benchmark::State& state) {
  bench::UiBenchEngine bench("physics-raycasts");
  BuildScene();
  bench.engine().RunFrames(1);
  const std::vector<Ray> rays = Rays();
  // One buffer serves all rays and is overwritten by each cast; a ray adds at most 16 to the
  // total.
  std::array<RaycastHit, 16> hits;
  long total = 0;
  for (auto _ : state) {
    for (const Ray& ray : rays) total += Physics::RaycastNonAlloc(ray, hits);
    benchmark::DoNotOptimize(total);
  }
  state.counters["colliders"] = static_cast<double>(Physics::Colliders().size());
  // The total runs over all iterations, hence the division by iterations times rays.
  state.counters["hitsPerRay"] = static_cast<double>(total) / static_cast<double>(state.iterations() * RAYS);
  state.SetItemsProcessed(state.iterations() * RAYS);
}
BENCHMARK(BM_RaycastsIntoAThousandColliders)->Unit(benchmark::kMillisecond);

void BM_RaycastsIntoAThousandCollidersFloor(benchmark::State& state) {
  bench::UiBenchEngine bench("physics-raycasts-floor");
  BuildScene();
  bench.engine().RunFrames(1);
  const std::vector<Ray> rays = Rays();
  std::vector<Vector3> centres;
  for (const Collider* collider : Physics::Colliders()) centres.push_back(collider->transform().position());
  long total = 0;
  for (auto _ : state) {
    for (const Ray& ray : rays) {
      const Vector3 direction = ray.direction();
      // 1,000 rays against 1,000 centres make a million tests per iteration.
      for (const Vector3 centre : centres) {
        const Vector3 toOrigin = ray.origin - centre;
        const float b = Vector3::Dot(toOrigin, direction);
        // 0.25 is the square of a radius of 0.5. For a unit direction, b * b - c is that square
        // minus the squared distance from the centre to the ray's line: passing 0.3 away gives
        // 0.25 - 0.09 = 0.16, a hit, and 0.6 away gives -0.11, a miss.
        const float c = Vector3::Dot(toOrigin, toOrigin) - 0.25f;
        total += b * b - c >= 0 ? 1 : 0;
      }
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * RAYS);
}
BENCHMARK(BM_RaycastsIntoAThousandCollidersFloor)->Unit(benchmark::kMillisecond);

}  // namespace
