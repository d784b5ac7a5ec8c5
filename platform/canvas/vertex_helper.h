#pragma once
// The vertex stream of a UI graphic: what its populate step fills and mesh effects rewrite before it is
// drawn. Positions are in the graphic's local space (its rectangle's pivot at the origin).

#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/color32.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"

namespace platform::ui {

struct UIVertex {
  Vector3 position;
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0, uv1, uv2, uv3;

  static UIVertex simpleVert() { return {}; }
};

// The mesh a graphic ends up with: vertices and triangle indices (three per triangle).
struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
};

class VertexHelper {
 public:
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  // Throws std::out_of_range for an index outside the vertices.
  void PopulateUIVertex(UIVertex& vertex, int index) const;
  void SetUIVertex(const UIVertex& vertex, int index);

  void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddVert(Vector3 position, Color32 color, Vector4 uv0);
  // Indices of vertices already added; throws std::out_of_range otherwise.
  void AddTriangle(int a, int b, int c);
  // Four corners in order; two triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(const UIVertex (&quad)[4]);

  // The triangles as a flat list, three vertices each (shared vertices repeated).
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  // Appends a flat triangle list: every three vertices one triangle.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  void Clear();
  void FillMesh(UIMesh& mesh) const;

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform::ui
