/*
 * Feeds a mesh asset into the canvas as UI vertices and triangles. LateUpdate compares the mesh's
 * pointer and version with those of the last index copy and marks the graphic dirty on a
 * difference; OnPopulateMesh then refreshes the copy and emits the geometry. The two working lists
 * are borrowed from a shared pool in OnEnable and given back in OnDisable.
 */
#include "ui/effects/canvas_mesh_renderer.h"

#include <string>

#include "platform/canvas/rect_transform.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/quaternion.h"

namespace hollin {
namespace {

// Lists handed between renderers as they are enabled and disabled, so their storage is reused.
template <class T>
struct ListPool {
  // The newest released list goes out first; Release has already cleared it, so callers get an
  // empty list either way.
  static std::unique_ptr<std::vector<T>> Get() {
    auto& free = Free();
    if (free.empty()) return std::make_unique<std::vector<T>>();
    auto list = std::move(free.back());
    free.pop_back();
    return list;
  }
  static void Release(std::unique_ptr<std::vector<T>>& list) {
    if (!list) return;
    list->clear();
    // The move leaves the caller's pointer null, which RefreshIndices takes as having no list to
    // fill.
    Free().push_back(std::move(list));
  }
  static std::vector<std::unique_ptr<std::vector<T>>>& Free() {
    static std::vector<std::unique_ptr<std::vector<T>>> free;
    return free;
  }
};

}  // namespace

void CanvasMeshRenderer::OnEnable() {
  vertices_ = ListPool<platform::ui::UIVertex>::Get();
  indices_ = ListPool<int>::Get();
  // Must come before RefreshIndices: forgetting the source forces a copy into the newly borrowed
  // list even when the mesh is unchanged.
  copiedFrom_ = nullptr;
  RefreshIndices();
  MaskableGraphic::OnEnable();
}

void CanvasMeshRenderer::OnDisable() {
  ListPool<platform::ui::UIVertex>::Release(vertices_);
  ListPool<int>::Release(indices_);
  copiedFrom_ = nullptr;
  MaskableGraphic::OnDisable();
}

void CanvasMeshRenderer::LateUpdate() {
  if (mesh.get() != copiedFrom_ || (mesh && mesh->version() != copiedVersion_)) SetVerticesDirty();
}

bool CanvasMeshRenderer::RefreshIndices() {
  if (!indices_) return false;
  if (!mesh) {
    indices_->clear();
    copiedFrom_ = nullptr;
    return false;
  }
  // An unchanged mesh returns the stored verdict, so a bad one is not checked and logged again on
  // each rebuild.
  if (mesh.get() == copiedFrom_ && mesh->version() == copiedVersion_) return indicesValid_;
  copiedFrom_ = mesh.get();
  copiedVersion_ = mesh->version();
  *indices_ = mesh->triangles();
  const int count = static_cast<int>(mesh->vertices().size());
  // With 4 vertices, index 3 passes and index 4 fails; a list of 5 indices fails because 5 % 3 is
  // 2.
  indicesValid_ = indices_->size() % 3 == 0;
  for (int index : *indices_) indicesValid_ = indicesValid_ && index >= 0 && index < count;
  if (!indicesValid_) {
    platform::Debug::LogError("CanvasMeshRenderer on " + gameObject().name() + ": the mesh's " +
                              std::to_string(indices_->size()) +
                              " triangle indices do not all name one of its " + std::to_string(count) +
                              " vertices in whole triangles; nothing drawn");
  }
  return indicesValid_;
}

void CanvasMeshRenderer::OnPopulateMesh(platform::ui::VertexHelper& vh) {
  vh.Clear();
  if (!RefreshIndices()) return;
  const platform::Color c = color();
  const platform::Rect r = rectTransform().rect();
  const platform::Quaternion rotation = platform::Quaternion::Euler(eulerRotation);
  const auto& points = mesh->vertices();
  // A colour or coordinate list of another length is ignored as a whole, so indexing it by i stays
  // in range.
  const bool coloured = mesh->colors().size() == points.size();
  const bool textured = mesh->uv().size() == points.size();
  vertices_->clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    platform::Vector3 p = applyRotation ? rotation * points[i] : points[i];
    platform::ui::UIVertex& vertex = vertices_->emplace_back();
    // Points act as fractions of the rectangle: at width 200 and height 100, (0.5, -0.5, z) lands
    // at (100, -50, 0). Depth is dropped only after the rotation has used it.
    vertex.position = {r.width * p.x, r.height * p.y, 0};
    vertex.color =
        coloured ? platform::Color32(c * platform::Color(mesh->colors()[i])) : platform::Color32(c);
    if (textured) vertex.uv0 = {mesh->uv()[i].x, mesh->uv()[i].y, 0, 0};
  }
  for (const auto& vertex : *vertices_) vh.AddVert(vertex);
  for (std::size_t i = 0; i + 2 < indices_->size(); i += 3) {
    vh.AddTriangle((*indices_)[i], (*indices_)[i + 1], (*indices_)[i + 2]);
  }
}

// The borrowed lists and the copy bookkeeping are left out, because each renderer keeps its own.
void CanvasMeshRenderer::CopyStateFrom(const platform::Component& original) {
  MaskableGraphic::CopyStateFrom(original);
  const auto* source = dynamic_cast<const CanvasMeshRenderer*>(&original);
  if (!source) return;
  mesh = source->mesh;
  texture = source->texture;
  applyRotation = source->applyRotation;
  eulerRotation = source->eulerRotation;
}

}  // namespace hollin
