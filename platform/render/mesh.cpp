/*
 * Stores each vertex attribute and the index list in its own array and moves the version on with
 * each change to them. Setters take vectors by value and move them in, so a caller that passes a
 * temporary avoids a copy. The bounds are separate: new vertices leave them as they were until
 * RecalculateBounds or set_bounds is called.
 */
#include "platform/render/mesh.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace platform::render {

// The version is not copied: the new mesh starts at 0, so versions compare only within one mesh.
Mesh::Mesh(const Mesh& other)
    : Object(),
      isReadable(other.isReadable),
      debugColor(other.debugColor),
      vertices_(other.vertices_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      colors_(other.colors_),
      uv_(other.uv_),
      uvs_(other.uvs_),
      triangles_(other.triangles_),
      bounds_(other.bounds_) {
  set_name(other.name());
}

const std::vector<Vector4>& Mesh::GetUVs(int channel) const {
  // The cast lets the const getter share the range check; Channel itself modifies nothing.
  return const_cast<Mesh*>(this)->Channel(channel);
}

std::vector<Vector4>& Mesh::Channel(int channel) {
  if (channel < 1 || channel >= UV_CHANNELS) {
    throw std::out_of_range("Mesh texture coordinate channel " + std::to_string(channel) + " is not 1 to 7");
  }
  return uvs_[static_cast<std::size_t>(channel)];
}

void Mesh::SetVertices(std::vector<Vector3> value) {
  vertices_ = std::move(value);
  ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> value) {
  normals_ = std::move(value);
  ++version_;
}

void Mesh::SetTangents(std::vector<Vector4> value) {
  tangents_ = std::move(value);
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

void Mesh::SetUVs(int channel, std::span<const Vector3> value) {
  // Throws on a bad channel before anything is cleared, leaving the mesh unchanged.
  std::vector<Vector4>& target = Channel(channel);
  target.clear();
  target.reserve(value.size());
  for (const Vector3& v : value) target.emplace_back(v.x, v.y, v.z, 0.0f);
  ++version_;
}

void Mesh::SetTriangles(std::vector<int> value) {
  triangles_ = std::move(value);
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex keeps the origin out of the box: x values 3 and 5 give 3 to 5, not
  // 0 to 5.
  Vector3 low = vertices_.front();
  Vector3 high = low;
  for (const Vector3& v : vertices_) {
    low = Vector3::Min(low, v);
    high = Vector3::Max(high, v);
  }
  bounds_.SetMinMax(low, high);
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  colors_.clear();
  uv_.clear();
  for (auto& channel : uvs_) channel.clear();
  triangles_.clear();
  ++version_;
}

}  // namespace platform::render
