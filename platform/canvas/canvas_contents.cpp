/*
 * Flattens the tree under a root canvas into a list of graphics and a list of masks, depth first,
 * parents before children. CollectCanvasContents sets up what holds above the root, and Visit
 * carries that state down, adjusting it at each object from the enabled components found there.
 * UiRoleOf picks the branch for each component, which is what makes the static casts in Visit
 * valid. Matrices and rectangles are built from the parent's on the way down, so no object has to
 * climb back up the hierarchy for them.
 */
#include "platform/canvas/canvas_contents.h"

#include <typeinfo>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/cached_cast.h"
#include "platform/engine/game_object.h"

namespace platform::ui::detail {
namespace {

// No UI type has two roles, so the order of the tests does not matter.
UiRole RoleOfType(const Component& component) {
  if (dynamic_cast<const Graphic*>(&component)) return UiRole::Graphic;
  if (dynamic_cast<const Canvas*>(&component)) return UiRole::Canvas;
  if (dynamic_cast<const GraphicRaycaster*>(&component)) return UiRole::Raycaster;
  if (dynamic_cast<const CanvasGroup*>(&component)) return UiRole::Group;
  if (dynamic_cast<const RectMask2D*>(&component)) return UiRole::Mask;
  if (dynamic_cast<const CanvasScaler*>(&component)) return UiRole::Scaler;
  return UiRole::None;
}

// parent × TRS(local), without building the three factor matrices: the walk does it for every object.
Matrix4x4 ChildToWorld(const Matrix4x4& parent, const Transform& transform) {
  const Vector3 p = transform.localPosition();
  const Vector3 s = transform.localScale();
  Quaternion q = transform.localRotation();
  // Column-major, element (row, column) at column * 4 + row, so the translation sits at 12 to 14.
  // This is already the full local matrix when there is no rotation.
  float local[16] = {s.x, 0, 0, 0, 0, s.y, 0, 0, 0, 0, s.z, 0, p.x, p.y, p.z, 1};
  if (q.x != 0 || q.y != 0 || q.z != 0) {
    // The products below give a pure rotation only for a unit quaternion.
    q.Normalize();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    const float columns[3][3] = {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)},
                                 {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)},
                                 {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)}};
    const float scale[3] = {s.x, s.y, s.z};
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) local[c * 4 + r] = columns[c][r] * scale[c];
    }
  }
  Matrix4x4 result;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += parent.values[k * 4 + r] * local[c * 4 + k];
      result.values[c * 4 + r] = sum;
    }
  }
  return result;
}

// State handed down the tree. It is passed by value, so what an object changes reaches its own
// children but not its siblings. The counter is the exception: it is a pointer, so all graphics of
// one sorting canvas number themselves from the same count.
struct Walk {
  const Canvas* sorting;
  int* counter;
  bool blocksRaycasts;
  int mask;
  const GraphicRaycaster* raycaster;
  Matrix4x4 parentToWorld;
  Rect parentRect;
  float groupAlpha;
};

void Visit(const GameObject& object, Walk walk, const Canvas& root, CanvasContents& out) {
  if (!object.activeInHierarchy()) return;
  const Transform& transform = object.transform();
  const auto* rectTransform = AsRectTransform(&transform);
  // Must come before the local position is read for the matrix below.
  if (rectTransform) rectTransform->SyncWithParent();
  const Matrix4x4 toWorld = ChildToWorld(walk.parentToWorld, transform);
  const Rect rect = rectTransform ? rectTransform->rectWithin(walk.parentRect) : Rect();

  // Used only if this object starts a sorting canvas. The pointer to it stays valid because all
  // descendants are visited before this call returns.
  int ownCounter = 0;
  float ownAlpha = 1;
  bool ignoresParentGroups = false;
  std::size_t firstGraphic = out.graphics.size();
  for (const auto& component : object.components()) {
    const Component* c = component.get();
    if (c == &transform) continue;
    switch (UiRoleOf(*c)) {
      case UiRole::Canvas: {
        const auto* canvas = static_cast<const Canvas*>(c);
        if (!canvas->enabled()) break;
        // A nested canvas that overrides sorting starts again at 0 and leaves the outer count
        // alone: with graphics A, nested C, then B, the depths are A 0, C 0, B 1. Other nested
        // canvases keep counting with the one above.
        if (canvas == &root || canvas->overrideSorting) {
          walk.sorting = canvas;
          walk.counter = &ownCounter;
        }
        break;
      }
      case UiRole::Raycaster: {
        const auto* raycaster = static_cast<const GraphicRaycaster*>(c);
        // A raycaster serves the canvas on its own object only.
        if (raycaster->enabled() && raycaster->canvas() && raycaster->canvas()->enabled())
          walk.raycaster = raycaster;
        break;
      }
      case UiRole::Group: {
        const auto* group = static_cast<const CanvasGroup*>(c);
        if (!group->enabled()) break;
        // A group that ignores its parents replaces the inherited answer; otherwise one group that
        // lets hits through is enough to turn blocking off for everything below it.
        walk.blocksRaycasts =
            group->ignoreParentGroups ? group->blocksRaycasts : walk.blocksRaycasts && group->blocksRaycasts;
        ownAlpha *= group->alpha;
        ignoresParentGroups = ignoresParentGroups || group->ignoreParentGroups;
        break;
      }
      case UiRole::Mask: {
        const auto* mask = static_cast<const RectMask2D*>(c);
        if (!mask->enabled() || !rectTransform) break;
        // The mask in force so far becomes the parent, then this one takes over. A parent
        // therefore has a lower index than its child, and following parents ends at -1.
        out.masks.push_back({mask, walk.mask, toWorld, rect});
        walk.mask = static_cast<int>(out.masks.size()) - 1;
        break;
      }
      case UiRole::Graphic: {
        auto* graphic = const_cast<Graphic*>(static_cast<const Graphic*>(c));
        // Placeholders for now: a later component of this object may still change the canvas,
        // mask, raycaster or alpha, so these are filled in after the loop.
        if (graphic->enabled() && rectTransform)
          out.graphics.push_back({graphic, nullptr, 0, false, -1, nullptr, toWorld, rect, 1});
        break;
      }
      case UiRole::Scaler:
      case UiRole::None:
        break;
    }
  }
  // With 0.5 from above and an own group at 0.5 the result is 0.25; if that group ignores its
  // parents it is 0.5.
  walk.groupAlpha = ignoresParentGroups ? ownAlpha : walk.groupAlpha * ownAlpha;
  // The object's own settings apply to its own graphics whatever the component order.
  for (std::size_t i = firstGraphic; i < out.graphics.size(); ++i) {
    DrawnGraphic& drawn = out.graphics[i];
    drawn.sortingCanvas = walk.sorting;
    // Numbered before the children are visited, so an object's own graphics lie behind those of
    // its descendants.
    drawn.depth = (*walk.counter)++;
    drawn.blocksRaycasts = walk.blocksRaycasts;
    drawn.mask = walk.mask;
    drawn.raycaster = walk.raycaster;
    drawn.groupAlpha = walk.groupAlpha;
  }
  walk.parentToWorld = toWorld;
  // Below an object without a RectTransform this is an empty rectangle, so children do not measure
  // against a rectangle further up.
  walk.parentRect = rect;
  for (int i = 0; i < transform.childCount(); ++i)
    Visit(transform.GetChild(i)->gameObject(), walk, root, out);
}

}  // namespace

UiRole UiRoleOf(const Component& component) {
  struct RoleTag {};
  // Keyed by the dynamic type, so the chain of casts need not run again for a type already known.
  // The local tag keeps these entries apart from other uses of the helper.
  return platform::detail::RememberedForType<RoleTag, UiRole>(&typeid(component),
                                                              [&] { return RoleOfType(component); });
}

void CollectCanvasContents(const Canvas& rootCanvas, CanvasContents& out) {
  // Clearing first lets a caller pass the same object again and reuse its storage.
  out.graphics.clear();
  out.masks.clear();
  const Transform& transform = rootCanvas.transform();
  const Transform* parent = transform.parent();
  Rect parentRect;
  if (const auto* parentRectTransform = AsRectTransform(parent)) {
    // The canvas is laid out against its real parent, so a walk can start below other UI objects.
    parentRect = parentRectTransform->rect();
  }
  int counter = 0;
  // Groups above the canvas count too.
  float alphaAbove = parent ? CanvasGroup::AlphaFor(parent->gameObject()) : 1;
  Visit(rootCanvas.gameObject(),
        {&rootCanvas, &counter, true, -1, nullptr,
         parent ? parent->localToWorldMatrix() : Matrix4x4::identity(), parentRect, alphaAbove},
        rootCanvas, out);
}

}  // namespace platform::ui::detail
