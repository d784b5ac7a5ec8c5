/*
 * Collects vertices and the triangle indices that point into them, then copies both into a UIMesh.
 * Vertices must be added before the triangles that use them. A mesh effect can take the flat list
 * from GetUIVertexStream, change it, call Clear and put it back with AddUIVertexTriangleStream.
 */
#include "platform/canvas/vertex_helper.h"

#include <stdexcept>
#include <string>

namespace platform::ui {
namespace {

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) {
    throw std::out_of_range("Vertex " + std::to_string(index) + " out of range (" + std::to_string(count) +
                            " vertices)");
  }
}

}  // namespace

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
  CheckIndex(index, currentVertCount());
  vertex = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
  CheckIndex(index, currentVertCount());
  vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
  UIVertex vertex;
  vertex.position = position;
  vertex.color = color;
  vertex.uv0 = uv0;
  vertices_.push_back(vertex);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  // All three are checked before any is stored, so a throw leaves the indices unchanged.
  for (int index : {a, b, c}) CheckIndex(index, currentVertCount());
  indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  // Read before the corners go in: with 4 vertices present, the new indices are 4, 5, 6 and 6, 7,
  // 4.
  int start = currentVertCount();
  for (const auto& vertex : quad) vertices_.push_back(vertex);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  // No check is needed: indices were valid when added, and vertices go away only in Clear,
  // together with the indices. A lone quad gives 6 vertices.
  for (int index : indices_) stream.push_back(vertices_[static_cast<std::size_t>(index)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  int start = currentVertCount();
  vertices_.insert(vertices_.end(), stream.begin(), stream.end());
  // Adding 2 to i, not taking 2 from the size, keeps an empty stream from wrapping round. With 7
  // vertices, triangles start at 0 and 3; the seventh is stored but no triangle uses it.
  for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
    int first = start + static_cast<int>(i);
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
  }
}

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::FillMesh(UIMesh& mesh) const {
  mesh.vertices = vertices_;
  mesh.indices = indices_;
}

}  // namespace platform::ui
