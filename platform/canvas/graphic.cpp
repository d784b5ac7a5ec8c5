/*
 * Builds the meshes of UI graphics and answers how they are drawn: their canvas, draw order,
 * colour and clipping. Enabled graphics register themselves in a shared list; setters only mark
 * them dirty, and RebuildDirtyGraphics later goes through the list and rebuilds what changed.
 * Canvas, group alpha and masks are looked up by walking the parents on each call, so they follow
 * changes in the hierarchy without notice.
 */
#include "platform/canvas/graphic.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/mesh_effect.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/cached_cast.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/render/material.h"

namespace platform::ui {
namespace {

// Holds plain pointers to enabled graphics that have a RectTransform; OnDisable must take a
// graphic out before it goes away.
std::vector<Graphic*>& Registry() {
  static std::vector<Graphic*> graphics;
  return graphics;
}

}  // namespace

Graphic::Graphic() = default;

Graphic::~Graphic() = default;

void Graphic::set_color(Color value) {
  // Compares the exact components, so even a tiny step of a fade marks the mesh dirty.
  if (value.r == color_.r && value.g == color_.g && value.b == color_.b && value.a == color_.a) return;
  color_ = value;
  SetVerticesDirty();
}

RectTransform& Graphic::rectTransform() const {
  return RectOf(*this);
}

Canvas* Graphic::canvas() const {
  for (const Transform* at = &transform(); at; at = at->parent()) {
    for (const auto& component : at->gameObject().components()) {
      if (auto* found = CachedCast<Canvas>(component.get()); found && found->isActiveAndEnabled())
        return found;
    }
  }
  return nullptr;
}

int Graphic::depth() const {
  Canvas* own = canvas();
  if (!own || !isActiveAndEnabled()) return -1;
  // Collects the whole root canvas to find one entry, so a call costs as much as the canvas is
  // large; avoid it in loops over graphics.
  detail::CanvasContents contents;
  detail::CollectCanvasContents(*own->rootCanvas(), contents);
  for (const auto& drawn : contents.graphics) {
    if (drawn.graphic == this) return drawn.depth;
  }
  return -1;
}

Color Graphic::DrawColorFor(Color meshColor) const {
  Color result = meshColor * rendererColor_;
  // Groups fade only the alpha: mesh alpha 1, renderer alpha 0.5 and a group at 0.5 give 0.25.
  // None of this is stored in the mesh, so fading through the renderer colour or a group needs no
  // rebuild.
  result.a *= CanvasGroup::AlphaFor(gameObject());
  return result;
}

void Graphic::SetLayoutDirty() {
  if (auto* rect = AsRectTransform(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = rectTransform().rect();
  UIVertex quad[4];
  // Corners run bottom-left, top-left, top-right, bottom-right, and the texture coordinates below
  // must keep the same order or the image is twisted.
  const Vector2 positions[] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
  const Vector2 coords[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    quad[i].position = positions[i];
    quad[i].color = color_;
    quad[i].uv0 = coords[i];
  }
  vh.AddUIVertexQuad(quad);
}

void Graphic::Rebuild() {
  VertexHelper vh;
  // Virtual, so a derived graphic supplies its own vertices here; the effects below then each work
  // on the output of the one before.
  OnPopulateMesh(vh);
  bool modified = false;
  for (const auto& component : gameObject().components()) {
    auto* modifier = CachedCast<IMeshModifier>(component.get());
    if (!modifier) continue;
    if (auto* behaviour = CachedCast<Behaviour>(component.get());
        behaviour && !behaviour->isActiveAndEnabled())
      continue;
    modifier->ModifyMesh(vh);
    modified = true;
  }
  vh.FillMesh(mesh_);
  // The look is read from the finished mesh, so this must follow FillMesh. With no active effect
  // it is cleared, so that a removed effect leaves nothing behind.
  std::optional<MeshEffectLook> look = modified ? ReadMeshEffectLook(mesh_) : std::nullopt;
  if (!look) {
    effectLook_.reset();
  } else if (effectLook_) {
    *effectLook_ = *look;
  } else {
    effectLook_ = std::make_unique<MeshEffectLook>(*look);
  }
  builtRect_ = rectTransform().rect();
  // Cleared last: if populating or an effect throws, the graphic stays dirty and is tried again in
  // the next pass.
  verticesDirty_ = false;
}

void Graphic::RebuildDirtyGraphics() {
  // A copy, because a rebuild may enable or disable graphics and so change the registry during the
  // loop. One enabled meanwhile waits for the next pass.
  std::vector<Graphic*> graphics = Registry();
  for (Graphic* graphic : graphics) {
    if (!graphic->isActiveAndEnabled()) continue;
    // The rectangle is compared with the one last built, so a resize by a layout or parent is
    // noticed without anyone calling SetVerticesDirty.
    if (!graphic->verticesDirty_ && graphic->rectTransform().rect() == graphic->builtRect_) continue;
    GuardedCall([graphic] { graphic->Rebuild(); });
  }
}

void Graphic::Awake() {
  if (!AsRectTransform(&transform())) {
    throw std::logic_error("Graphic on '" + gameObject().name() +
                           "' needs a RectTransform (make it a UI object)");
  }
}

void Graphic::OnEnable() {
  auto* rect = AsRectTransform(&transform());
  if (!rect) return;  // reported when it woke up; it is never drawn
  // The rectangle must be in step with its parent before layouts and meshes read it.
  rect->SyncWithParent();
  Registry().push_back(this);
  SetAllDirty();
}

void Graphic::OnDisable() {
  std::erase(Registry(), this);
  // Leaving also marks the layout, so that a layout holding this graphic can be worked out without
  // it.
  SetLayoutDirty();
}

std::optional<Rect> MaskableGraphic::clipRect() const {
  // No value means unclipped, which differs from an empty rectangle, where nothing shows.
  if (!maskable) return std::nullopt;
  std::optional<Rect> clip;
  // Starts at the graphic's own object, so a mask beside it clips it too.
  for (const Transform* at = &transform(); at; at = at->parent()) {
    for (const auto& component : at->gameObject().components()) {
      if (!detail::HasUiRole(*component, detail::UiRole::Mask)) continue;
      auto* mask = static_cast<RectMask2D*>(component.get());
      if (!mask->isActiveAndEnabled()) continue;
      Rect box = mask->worldRect();
      if (!clip) {
        clip = box;
      } else {
        clip = Rect::MinMaxRect(std::max(clip->xMin(), box.xMin()), std::max(clip->yMin(), box.yMin()),
                                std::min(clip->xMax(), box.xMax()), std::min(clip->yMax(), box.yMax()));
        // Masks that do not overlap give a negative size: x 0 to 100 with 150 to 200 yields 150 to
        // 100, so the width -50 becomes 0 and the graphic is fully clipped.
        if (clip->width < 0) clip->width = 0;
        if (clip->height < 0) clip->height = 0;
      }
    }
  }
  return clip;
}

render::Material& Graphic::material() {
  if (!material_) material_ = std::make_unique<render::Material>();
  return *material_;
}

void Graphic::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const Graphic*>(&original);
  if (!source) return;
  color_ = source->color_;
  raycastTarget = source->raycastTarget;
  // The material is duplicated, not shared, so changing a property on the clone leaves the
  // original alone.
  if (source->material_) material_ = std::make_unique<render::Material>(*source->material_);
  verticesDirty_ = true;
}

void MaskableGraphic::CopyStateFrom(const Component& original) {
  Graphic::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const MaskableGraphic*>(&original)) maskable = source->maskable;
}

}  // namespace platform::ui
