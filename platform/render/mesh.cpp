#include "platform/render/mesh.h"

#include <utility>

namespace platform::render {

void Mesh::SetVertices(std::vector<Vector3> value) {
  vertices_ = std::move(value);
  ++version_;
}

void Mesh::SetColors(std::vector<Color32> value) {
  colors_ = std::move(value);
  ++version_;
}

void Mesh::SetUVs(std::vector<Vector2> value) {
  uv_ = std::move(value);
  ++version_;
}

void Mesh::SetTriangles(std::vector<int> value) {
  triangles_ = std::move(value);
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  colors_.clear();
  uv_.clear();
  triangles_.clear();
  ++version_;
}

}  // namespace platform::render
