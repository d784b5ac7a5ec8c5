#pragma once
// A mesh asset: vertex positions with optional per-vertex normals, tangents, colours and texture
// coordinates, and a triangle list (three indices per triangle). Every change moves `version`, so
// whoever copied a part of it (a renderer's index list) can tell that its copy is stale.
//
// Channel 0 of the texture coordinates is uv(); channels 1 to 7 hold up to four components each
// (GetUVs). A mesh that is not readable keeps its data for drawing only: the processor-side tools that
// edit meshes refuse it.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/color32.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/object.h"

namespace platform::render {

class Mesh : public Object {
 public:
  static constexpr int UV_CHANNELS = 8;

  Mesh() = default;
  // A copy with its own identity (and so its own instance id).
  Mesh(const Mesh& other);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Empty, or one per vertex.
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector4>& tangents() const { return tangents_; }
  // Empty, or one per vertex when the mesh is coloured.
  const std::vector<Color32>& colors() const { return colors_; }
  // Empty, or one per vertex when the mesh is textured.
  const std::vector<Vector2>& uv() const { return uv_; }
  // Channels 1 to 7; throws std::out_of_range for any other.
  const std::vector<Vector4>& GetUVs(int channel) const;
  const std::vector<int>& triangles() const { return triangles_; }

  void SetVertices(std::vector<Vector3> value);
  void SetNormals(std::vector<Vector3> value);
  void SetTangents(std::vector<Vector4> value);
  void SetColors(std::vector<Color32> value);
  void SetUVs(std::vector<Vector2> value);
  // Channels 1 to 7, w = 0; throws std::out_of_range for any other.
  void SetUVs(int channel, std::span<const Vector3> value);
  void SetTriangles(std::vector<int> value);
  void Clear();

  // The local box the vertices span; set by RecalculateBounds or by hand (culling reads it).
  const Bounds& bounds() const { return bounds_; }
  void set_bounds(const Bounds& value) { bounds_ = value; }
  void RecalculateBounds();

  bool isReadable = true;
  // The colour the window draws it in while there is no art.
  Color debugColor = Color::white();

  std::uint64_t version() const { return version_; }

 private:
  std::vector<Vector4>& Channel(int channel);

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Color32> colors_;
  std::vector<Vector2> uv_;
  std::array<std::vector<Vector4>, UV_CHANNELS> uvs_;  // [0] unused: channel 0 is uv_
  std::vector<int> triangles_;
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

}  // namespace platform::render
