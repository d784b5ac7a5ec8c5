/*
 * Builds the mesh of an image from its fill settings and rectangle. The setters store a value and
 * mark the graphic dirty; OnPopulateMesh later reads them all, first shrinking the rectangle if
 * the aspect ratio is kept. It then adds a whole quad, a cropped quad for straight fills, or a
 * triangle fan from AddRadial. Sprite sizes come through NominalSize, which also serves the
 * preferred sizes and SetNativeSize.
 */
#include "platform/canvas/image.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/canvas/rect_transform.h"
#include "platform/engine/math/mathf.h"
#include "platform/render/sprites.h"

namespace platform::ui {
namespace {

std::optional<Vector2> NominalSize(const std::string& sprite) {
  if (sprite.empty()) return std::nullopt;
  return render::Sprites::NominalSize(sprite);
}

// The point where a ray from `from` (inside or on the rectangle) along `angle` leaves it.
Vector2 Boundary(const Rect& rect, Vector2 from, float angle) {
  Vector2 direction(std::cos(angle), std::sin(angle));
  // Each side the ray faces gives a distance, and the smallest is where it leaves. From the centre
  // of a 100 by 50 rectangle at 45 degrees, the right side is 70.7 away and the top 35.4, so the
  // ray leaves through the top at (75, 50).
  float best = Mathf::Infinity;
  // The small thresholds matter because the cosine of a quarter turn is not exactly 0 in floats.
  // Starting on the left edge, a tiny negative x would give distance 0 and end the ray where it
  // began.
  if (direction.x > 1e-6f) best = std::min(best, (rect.xMax() - from.x) / direction.x);
  if (direction.x < -1e-6f) best = std::min(best, (rect.xMin() - from.x) / direction.x);
  if (direction.y > 1e-6f) best = std::min(best, (rect.yMax() - from.y) / direction.y);
  if (direction.y < -1e-6f) best = std::min(best, (rect.yMin() - from.y) / direction.y);
  if (best == Mathf::Infinity) best = 0;
  return from + direction * best;
}

struct RadialFill {
  Vector2 center;
  float start;  // radians, counter-clockwise from +x
  float sweep;  // full sweep in radians
};

// Where the sweep of a radial fill is centred and where it starts when filling clockwise.
RadialFill RadialSetup(const Rect& r, FillMethod method, int origin) {
  constexpr float HALF_PI = Mathf::PI / 2;
  Vector2 c = r.center();
  switch (method) {
    case FillMethod::Radial90: {
      // Masking with 3 wraps any origin into 0 to 3, so 5 acts as 1, TopLeft.
      switch (static_cast<Origin90>(origin & 3)) {
        case Origin90::BottomLeft:
          // Starts pointing up and sweeps a quarter turn clockwise to point right, which covers
          // the whole rectangle seen from this corner.
          return {r.min(), HALF_PI, HALF_PI};
        case Origin90::TopLeft:
          return {{r.xMin(), r.yMax()}, 0, HALF_PI};
        case Origin90::TopRight:
          return {r.max(), -HALF_PI, HALF_PI};
        case Origin90::BottomRight:
          return {{r.xMax(), r.yMin()}, Mathf::PI, HALF_PI};
      }
      break;
    }
    case FillMethod::Radial180: {
      switch (static_cast<Origin180>(origin & 3)) {
        case Origin180::Bottom:
          return {{c.x, r.yMin()}, Mathf::PI, Mathf::PI};
        case Origin180::Left:
          return {{r.xMin(), c.y}, HALF_PI, Mathf::PI};
        case Origin180::Top:
          return {{c.x, r.yMax()}, 0, Mathf::PI};
        case Origin180::Right:
          return {{r.xMax(), c.y}, -HALF_PI, Mathf::PI};
      }
      break;
    }
    default: {
      float starts[] = {-HALF_PI, 0, HALF_PI, Mathf::PI};  // bottom, right, top, left
      return {c, starts[origin & 3], 2 * Mathf::PI};
    }
  }
  return {c, 0, 2 * Mathf::PI};
}

// Builds a fan round the fill's centre, with outline points at the start of the sweep, at each
// corner it passes and at its end. For a square filled Radial90 from BottomLeft, clockwise, at
// 0.75, the extent is 67.5 degrees. The top-right corner lies 45 degrees along and is kept, the
// bottom-right at 90 is dropped, and three outline points give two triangles.
void AddRadial(VertexHelper& vh, const Rect& r, FillMethod method, int origin, bool clockwise, float amount,
               Color32 color) {
  RadialFill fill = RadialSetup(r, method, origin);
  // Counter-clockwise fills start from the other end of the same sweep.
  float direction = clockwise ? -1.0f : 1.0f;
  float start = clockwise ? fill.start : fill.start - fill.sweep;
  float extent = fill.sweep * amount;

  std::vector<std::pair<float, Vector2>> points;  // (position along the sweep, point)
  points.emplace_back(0.0f, Boundary(r, fill.center, start));
  const Vector2 corners[] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
  for (Vector2 corner : corners) {
    Vector2 offset = corner - fill.center;
    // For Radial90 the centre is itself a corner, which has no direction from the centre.
    if (offset.sqrMagnitude() < 1e-8f) continue;
    float along = (std::atan2(offset.y, offset.x) - start) * direction;
    // fmod keeps the sign, so a negative remainder is raised by a full turn to land in the range
    // from 0 to 2 pi.
    along = std::fmod(along, 2 * Mathf::PI);
    if (along < 0) along += 2 * Mathf::PI;
    // The margins drop corners that coincide with the start or end point, which Boundary already
    // supplies; they would add empty triangles.
    if (along > 1e-5f && along < extent - 1e-5f) points.emplace_back(along, corner);
  }
  points.emplace_back(extent, Boundary(r, fill.center, start + direction * extent));
  // Corners were added in a fixed order, but neighbouring points must follow the sweep or the
  // triangles would overlap.
  std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  // Coordinates follow the point's place in the whole rectangle, so a partial fill uncovers the
  // sprite instead of squeezing it. A zero width or height yields 0 in place of a division by
  // zero.
  auto uv = [&](Vector2 p) {
    return Vector4(r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0, 0,
                   0);
  };
  // Taken before the centre is added, because triangle indices count from the start of the
  // helper's vertices.
  int centerIndex = vh.currentVertCount();
  vh.AddVert(fill.center, color, uv(fill.center));
  for (const auto& [along, point] : points) vh.AddVert(point, color, uv(point));
  for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
    // Clockwise like every UI quad, whatever the fill direction.
    if (clockwise) {
      vh.AddTriangle(centerIndex, centerIndex + 1 + i, centerIndex + 2 + i);
    } else {
      vh.AddTriangle(centerIndex, centerIndex + 2 + i, centerIndex + 1 + i);
    }
  }
}

void AddQuad(VertexHelper& vh, const Rect& r, const Rect& uvs, Color32 color) {
  UIVertex quad[4];
  // Both arrays list the corners in the same order, from bottom-left clockwise; changing one alone
  // would twist the picture.
  const Vector2 positions[] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
  const Vector2 coords[] = {uvs.min(), {uvs.xMin(), uvs.yMax()}, uvs.max(), {uvs.xMax(), uvs.yMin()}};
  for (int i = 0; i < 4; ++i) {
    quad[i].position = positions[i];
    quad[i].color = color;
    quad[i].uv0 = coords[i];
  }
  vh.AddUIVertexQuad(quad);
}

}  // namespace

void Image::set_sprite(std::string id) {
  if (id == sprite_) return;
  sprite_ = std::move(id);
  // The sprite decides the preferred size as well as the mesh, so more than the vertices is marked
  // dirty here.
  SetAllDirty();
}

void Image::set_type(ImageType value) {
  type_ = value;
  SetVerticesDirty();
}
void Image::set_fillMethod(FillMethod value) {
  fillMethod_ = value;
  SetVerticesDirty();
}
void Image::set_fillAmount(float value) {
  // The clamp keeps straight fills inside the rectangle and radial ones within their sweep.
  fillAmount_ = Mathf::Clamp01(value);
  SetVerticesDirty();
}
// Stored unchecked: straight fills treat any value but Right or Top as the opposite side, and
// radial fills use its two lowest bits.
void Image::set_fillOrigin(int value) {
  fillOrigin_ = value;
  SetVerticesDirty();
}
void Image::set_fillClockwise(bool value) {
  fillClockwise_ = value;
  SetVerticesDirty();
}
void Image::set_preserveAspect(bool value) {
  preserveAspect_ = value;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  auto size = NominalSize(sprite_);
  if (!size) return;
  RectTransform& rect = rectTransform();
  rect.set_anchorMax(rect.anchorMin());
  rect.set_sizeDelta(*size);
  SetAllDirty();
}

float Image::preferredWidth() const {
  auto size = NominalSize(sprite_);
  return size ? size->x : 0;
}

float Image::preferredHeight() const {
  auto size = NominalSize(sprite_);
  return size ? size->y : 0;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = rectTransform().rect();
  if (preserveAspect_ && (type_ == ImageType::Simple || type_ == ImageType::Filled)) {
    // Without usable sizes the full rectangle is kept, since either ratio could divide by zero.
    if (auto size = NominalSize(sprite_); size && size->x > 0 && size->y > 0 && r.height > 0) {
      float spriteRatio = size->x / size->y;
      float rectRatio = r.width / r.height;
      Vector2 pivot = rectTransform().pivot();
      // The side that would overflow stays full and the other shrinks. A 2:1 sprite in a 100 by
      // 100 rectangle gets height 50, and the pivot shares out the 50 left over: pivot.y 0.5 moves
      // it up 25, 0 leaves it at the bottom.
      if (spriteRatio > rectRatio) {
        float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
      } else {
        float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
      }
    }
  }
  Color32 tint = color();
  if (type_ != ImageType::Filled) {
    AddQuad(vh, r, Rect(0, 0, 1, 1), tint);
    return;
  }
  // The helper is already cleared, so an amount of 0 leaves an empty mesh.
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Rect part = r;
    Rect uvs(0, 0, 1, 1);
    // Rectangle and sprite are cropped by the same share. At 0.25 from the right, a 200 wide image
    // draws its last 50 units with u from 0.75 to 1.
    if (fillMethod_ == FillMethod::Horizontal) {
      part.width = r.width * fillAmount_;
      uvs.width = fillAmount_;
      if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right)) {
        part.x = r.xMax() - part.width;
        uvs.x = 1 - fillAmount_;
      }
    } else {
      part.height = r.height * fillAmount_;
      uvs.height = fillAmount_;
      if (fillOrigin_ == static_cast<int>(OriginVertical::Top)) {
        part.y = r.yMax() - part.height;
        uvs.y = 1 - fillAmount_;
      }
    }
    AddQuad(vh, part, uvs, tint);
    return;
  }
  AddRadial(vh, r, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_, tint);
}

void Image::CopyStateFrom(const Component& original) {
  MaskableGraphic::CopyStateFrom(original);
  const auto* source = dynamic_cast<const Image*>(&original);
  // An original of another type still hands over the base class's state. A field added to Image
  // must be added below as well, or copies lose it.
  if (!source) return;
  sprite_ = source->sprite_;
  type_ = source->type_;
  fillMethod_ = source->fillMethod_;
  fillAmount_ = source->fillAmount_;
  fillOrigin_ = source->fillOrigin_;
  fillClockwise_ = source->fillClockwise_;
  preserveAspect_ = source->preserveAspect_;
}

}  // namespace platform::ui
