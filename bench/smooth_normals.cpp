// Smoothing the normals of a 20,000-vertex mesh into its tangents: 5,000 quads with four vertices of
// their own each, so every inner grid point is shared by four quads with four different normals. The
// floor writes the same tangents straight from the normals, without grouping the positions.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "ui/graphics/smooth_normals_to_tex_coord.h"

namespace {

using platform::Vector3;
using platform::Vector4;
using platform::render::Mesh;

constexpr int QUADS_X = 100;
constexpr int QUADS_Y = 50;

std::unique_ptr<Mesh> Terrain() {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  for (int y = 0; y < QUADS_Y; ++y) {
    for (int x = 0; x < QUADS_X; ++x) {
      // A faceted surface: each quad tilts its own way.
      const Vector3 normal =
          Vector3(std::sin(static_cast<float>(x) * 0.7f), 1, std::cos(static_cast<float>(y) * 0.3f))
              .normalized();
      for (int corner = 0; corner < 4; ++corner) {
        vertices.push_back({static_cast<float>(x + (corner & 1)), 0, static_cast<float>(y + (corner >> 1))});
        normals.push_back(normal);
      }
    }
  }
  auto mesh = std::make_unique<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  return mesh;
}

// Each round needs a mesh the run has not processed yet: a copy is a new mesh.
template <class Process>
void Run(benchmark::State& state, Process process) {
  const std::unique_ptr<Mesh> source = Terrain();
  for (auto _ : state) {
    state.PauseTiming();
    auto mesh = std::make_unique<Mesh>(*source);
    state.ResumeTiming();
    process(*mesh);
    benchmark::DoNotOptimize(mesh->tangents().data());
    state.PauseTiming();
    mesh.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(source->vertices().size()));
}

void BM_LoadSmoothNormals20000Vertices(benchmark::State& state) {
  Run(state, [](Mesh& mesh) {
    hollin::SmoothNormalsToTexCoord::LoadSmoothNormals(mesh,
                                                       hollin::SmoothNormalsToTexCoord::OutputTypes::Tangent);
  });
}

void BM_LoadSmoothNormals20000VerticesFloor(benchmark::State& state) {
  Run(state, [](Mesh& mesh) {
    std::vector<Vector4> tangents(mesh.normals().begin(), mesh.normals().end());
    mesh.SetTangents(std::move(tangents));
  });
}

BENCHMARK(BM_LoadSmoothNormals20000Vertices)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSmoothNormals20000VerticesFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
