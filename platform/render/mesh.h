#pragma once
// A mesh asset: vertex positions with optional per-vertex colours and texture coordinates, and a
// triangle list (three indices per triangle). Every change moves `version`, so whoever copied a part
// of it (a renderer's index list) can tell that its copy is stale.

#include <cstdint>
#include <vector>

#include "platform/engine/math/color32.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace platform::render {

class Mesh {
 public:
  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Empty, or one per vertex when the mesh is coloured.
  const std::vector<Color32>& colors() const { return colors_; }
  // Empty, or one per vertex when the mesh is textured.
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<int>& triangles() const { return triangles_; }

  void SetVertices(std::vector<Vector3> value);
  void SetColors(std::vector<Color32> value);
  void SetUVs(std::vector<Vector2> value);
  void SetTriangles(std::vector<int> value);
  void Clear();

  std::uint64_t version() const { return version_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<Color32> colors_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
  std::uint64_t version_ = 0;
};

}  // namespace platform::render
