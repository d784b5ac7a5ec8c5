/*
 * Adds an offset copy beneath a graphic by rewriting its vertex stream, and in the other direction
 * reads a finished mesh back into a colour, a saturation and an outline. Changes made through the
 * setters, or by switching an effect on or off, mark the graphic's vertices dirty, which leads
 * back to ModifyMesh on the next rebuild.
 */
#include "platform/canvas/mesh_effect.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/graphic.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
namespace {

constexpr float OFFSET_TOLERANCE = 1e-3f;

bool Near(Vector2 a, Vector2 b) {
  return std::fabs(a.x - b.x) <= OFFSET_TOLERANCE && std::fabs(a.y - b.y) <= OFFSET_TOLERANCE;
}

Vector2 Flat(Vector3 v) {
  return {v.x, v.y};
}

std::optional<MeshOutline> ReadOutline(const std::vector<UIVertex>& v) {
  // The caller has turned away an empty mesh, so a size that divides by nine makes n at least 1
  // and the first vertex of every block exists.
  if (v.size() % 9 != 0) return std::nullopt;
  const std::size_t n = v.size() / 9;
  const std::size_t source = 8 * n;
  MeshOutline outline;
  outline.color = v[0].color;
  for (std::size_t block = 0; block < 8; ++block) {
    // The block's first vertex sets the offset, and the others must be moved by the same amount
    // within the tolerance; z is not compared.
    Vector2 offset = Flat(v[block * n].position) - Flat(v[source].position);
    for (std::size_t i = 0; i < n; ++i) {
      const UIVertex& copy = v[block * n + i];
      if (copy.uv1.x != 1) return std::nullopt;
      if (!Near(Flat(copy.position) - Flat(v[source + i].position), offset)) return std::nullopt;
    }
    outline.offsets[block] = offset;
  }
  // The first block's offset serves as the distance: (2, -3) requires (2, 3) next, then (-2, -3),
  // and so on.
  const std::array<Vector2, 8> expected = OutlineOffsets(outline.offsets[0]);
  for (std::size_t block = 0; block < 8; ++block) {
    if (!Near(outline.offsets[block], expected[block])) return std::nullopt;
  }
  return outline;
}

}  // namespace

std::optional<MeshEffectLook> ReadMeshEffectLook(const UIMesh& mesh) {
  const std::vector<UIVertex>& v = mesh.vertices;
  if (v.empty()) return std::nullopt;
  MeshEffectLook look;
  look.color = v.back().color;
  const float first = v.front().uv0.x;
  // The comparison is exact, so a single differing vertex leaves the saturation at 1.
  if (std::all_of(v.begin(), v.end(), [first](const UIVertex& vertex) { return vertex.uv0.x == first; }))
    look.saturation = first;
  look.outline = ReadOutline(v);
  return look;
}

Graphic* BaseMeshEffect::graphic() const {
  return GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable() {
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void Shadow::set_effectColor(Color value) {
  effectColor = value;
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void Shadow::set_effectDistance(Vector2 value) {
  effectDistance = value;
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, Color32 color, std::size_t start, std::size_t end,
                         float x, float y) const {
  stream.reserve(stream.size() + (end - start));
  for (std::size_t i = start; i < end; ++i) {
    UIVertex vertex = stream[i];
    // The untouched vertex goes to the end and slot i is overwritten below. With start 0 and end
    // 6, the copies fill 0 to 5 and the originals 6 to 11.
    stream.push_back(vertex);
    vertex.position.x += x;
    vertex.position.y += y;
    Color32 shadowColor = color;
    if (useGraphicAlpha) {
      // Slot i still holds the original here, so its own alpha is read. The product is worked out
      // as int and cannot wrap: 128 * 128 / 255 gives 64.
      shadowColor.a = static_cast<std::uint8_t>(shadowColor.a * stream[i].color.a / 255);
    }
    vertex.color = shadowColor;
    stream[i] = vertex;
  }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  ApplyShadow(stream, Color32(effectColor), 0, stream.size(), effectDistance.x, effectDistance.y);
  // The stream is taken out before the clear, and the clear keeps the old triangles from being
  // drawn beside the new ones.
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

void Shadow::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const Shadow*>(&original);
  if (!source) return;
  effectColor = source->effectColor;
  effectDistance = source->effectDistance;
  useGraphicAlpha = source->useGraphicAlpha;
}

}  // namespace platform::ui
