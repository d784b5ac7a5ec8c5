/*
 * Walks the sorted overlay canvases and appends one draw command for each graphic that has
 * something to show. Every graphic first gets its screen rectangle, colour, clip and sorting
 * order, then takes one of three paths: text is split into placed runs, a graphic with its own
 * triangles becomes a mesh, and the rest stay a rectangle with a sprite, a texture or a plain
 * colour. Text without runs, meshes without triangles, and rectangles without area or opacity are
 * left out.
 */
#include "platform/desktop/canvas_draws.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/render/texture.h"

namespace platform::desktop {
namespace {

// The walk already placed the graphic: its corners need no second climb to the root.
Rect ScreenRect(const ui::PlacedGraphic& placed) {
  const Rect& r = placed.rect;
  std::array<Vector3, 4> corners = {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()),
                                    Vector3(r.xMax(), r.yMax()), Vector3(r.xMax(), r.yMin())};
  for (Vector3& corner : corners) corner = placed.localToWorld.MultiplyPoint3x4(corner);
  // Under a rotation any corner can be the outermost, so all four are compared. A unit square
  // turned by 45 degrees gives a box about 1.41 wide.
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (const Vector3& c : corners) {
    xMin = std::min(xMin, c.x);
    xMax = std::max(xMax, c.x);
    yMin = std::min(yMin, c.y);
    yMax = std::max(yMax, c.y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// A turned picture: its unturned rectangle about its centre, and the turn in degrees.
bool TurnedRect(const ui::PlacedGraphic& placed, Rect& rect, float& degrees) {
  // Elements 0 and 1 are where the local x axis points on the screen, 4 and 5 the y axis. A
  // quarter turn has (0, 1) in the first pair, and atan2 gives 90 degrees.
  const float* m = placed.localToWorld.values;
  const float angle = std::atan2(m[1], m[0]);
  // Below about 0.006 degrees the picture counts as upright, and rect and degrees keep the values
  // the caller passed in.
  if (std::abs(angle) < 1e-4f) return false;
  const Vector3 centre =
      placed.localToWorld.MultiplyPoint3x4(Vector3(placed.rect.center().x, placed.rect.center().y));
  // The length of an axis is its scale without the turn: with (0, 2) in the matrix, a width of 50
  // becomes 100.
  const float width = placed.rect.width * std::hypot(m[0], m[1]);
  const float height = placed.rect.height * std::hypot(m[4], m[5]);
  rect = {centre.x - width / 2, centre.y - height / 2, width, height};
  degrees = angle * Mathf::Rad2Deg;
  return true;
}

// Horizontal fills shrink from their origin; other fills draw whole until the renderer draws meshes.
Rect FilledRect(const ui::Image& image, Rect rect) {
  if (image.type() != ui::ImageType::Filled) return rect;
  float amount = image.fillAmount();
  if (image.fillMethod() == ui::FillMethod::Horizontal) {
    float width = rect.width * amount;
    // Keeps the right edge in place: a rectangle at x 100, 200 wide and a quarter full becomes 50
    // wide at x 250, still ending at 300.
    if (image.fillOrigin() == static_cast<int>(ui::OriginHorizontal::Right)) rect.x += rect.width - width;
    rect.width = width;
  } else if (image.fillMethod() == ui::FillMethod::Vertical) {
    float height = rect.height * amount;
    // Vertical fills shrink as well. Screen y grows upwards, so a fill from the top raises y to
    // hold the upper edge.
    if (image.fillOrigin() == static_cast<int>(ui::OriginVertical::Top)) rect.y += rect.height - height;
    rect.height = height;
  }
  return rect;
}

void AddTextRuns(const ui::Text& text, Rect rect, render::DrawCommand& command) {
  const ui::TextInfo& info = text.textInfo();
  int visible = text.maxVisibleCharacters();
  // The alignment's number is row * 3 + column: 5 is row 1, column 2, so middle right.
  int column = static_cast<int>(text.alignment()) % 3;  // left, centre, right
  int row = static_cast<int>(text.alignment()) / 3;     // top, middle, bottom
  float top = rect.yMax();
  // Centres the block: text 40 high in a rectangle 100 high from y 0 starts at 70, with 30 left
  // above and below.
  if (row == 1) top = rect.y + (rect.height + info.height) / 2;
  if (row == 2) top = rect.y + info.height;
  Color base = text.drawColor();
  for (const ui::TextLine& line : info.lines) {
    float x = rect.x;
    if (column == 1) x = rect.x + (rect.width - line.width) / 2;
    if (column == 2) x = rect.xMax() - line.width;
    for (const ui::TextRun& run : line.runs) {
      // Leaves only this line's loop; each later line makes the same test on its own runs.
      if (run.firstCharacter >= visible) break;
      render::DrawRun out;
      // The run's top, so that its baseline sits on the line's.
      out.position = {x, top - (line.ascent - run.ascent)};
      out.size = run.size;
      out.font = run.font.empty() ? text.font() : run.font;
      // A run's own colour still takes the label's alpha, so fading the label fades it too: 0.5 on
      // 0.5 draws at 0.25.
      out.color = run.color ? *run.color * Color(1, 1, 1, base.a) : base;
      if (run.kind == ui::TextRunKind::Sprite) {
        out.sprite = run.spriteName;
        // White leaves the sprite's own colours as they are, and only the label's fade applies.
        if (!run.tint) out.color = Color(1, 1, 1, base.a);
      } else {
        out.text = run.text;
        // Cut at the visible count, keeping whole UTF-8 characters.
        int keep = visible - run.firstCharacter;
        // The break above guarantees that keep is at least 1 here.
        if (keep < run.characterCount) {
          std::size_t bytes = 0;
          for (int n = 0; n < keep && bytes < out.text.size(); ++n) {
            ++bytes;
            // Bytes of the form 10xxxxxx continue a character. Keeping 1 character of "éa" takes
            // the lead byte and then its continuation, 2 bytes in all.
            while (bytes < out.text.size() && (static_cast<unsigned char>(out.text[bytes]) & 0xC0) == 0x80)
              ++bytes;
          }
          out.text.resize(bytes);
        }
      }
      command.runs.push_back(std::move(out));
      x += run.width;
    }
    top -= line.height;
  }
}

// The effects' channels as the renderer draws them: the mesh colour in place of the graphic's colour,
// the saturation and the outline (its offsets scaled to the screen).
void ApplyEffectLook(const ui::Graphic& graphic, const ui::MeshEffectLook& look,
                     render::DrawCommand& command) {
  command.color = graphic.DrawColorFor(look.color);
  command.saturation = look.saturation;
  if (!look.outline) return;
  Vector3 scale = graphic.transform().lossyScale();
  auto outline = std::make_shared<render::DrawOutline>();
  outline->color = graphic.DrawColorFor(look.outline->color);
  for (std::size_t i = 0; i < outline->offsets.size(); ++i) {
    outline->offsets[i] = {look.outline->offsets[i].x * scale.x, look.outline->offsets[i].y * scale.y};
  }
  command.outline = std::move(outline);
}

// A graphic that fills its own triangles, in screen pixels.
void AddMesh(const ui::PlacedGraphic& placed, render::DrawCommand& command) {
  const ui::Graphic& graphic = *placed.graphic;
  command.kind = render::DrawCommand::Kind::Mesh;
  command.sprite = graphic.mainTexture();
  const ui::UIMesh& built = graphic.mesh();
  // The command's mesh stays null, which CollectCanvasDraws takes as the sign to drop it.
  if (built.indices.empty()) return;
  auto mesh = std::make_shared<render::DrawMesh>();
  const Matrix4x4& toWorld = placed.localToWorld;
  mesh->vertices.reserve(built.vertices.size());
  for (const ui::UIVertex& vertex : built.vertices) {
    Vector3 at = toWorld.MultiplyPoint3x4(vertex.position);
    mesh->vertices.push_back(
        {{at.x, at.y}, graphic.DrawColorFor(vertex.color), {vertex.uv0.x, vertex.uv0.y}});
  }
  // The indices can be copied as they are because the vertices above keep their order.
  mesh->indices = built.indices;
  command.mesh = std::move(mesh);
}

}  // namespace

void CollectCanvasDraws(std::vector<render::DrawCommand>& out) {
  // One walk per root canvas, shared by the sorting canvases nested in it.
  using Placed = std::unordered_map<const ui::Canvas*, std::vector<ui::PlacedGraphic>>;
  std::unordered_map<const ui::Canvas*, Placed> byRoot;
  // Stands in for a canvas that has no graphics in the walk, so the loop below can bind to a list
  // in either case without copying one.
  static const std::vector<ui::PlacedGraphic> none;
  for (ui::Canvas* canvas : ui::Canvas::SortedCanvases()) {
    if (canvas->renderModeInUse() != ui::RenderMode::ScreenSpaceOverlay) continue;
    const ui::Canvas* root = canvas->rootCanvas();
    if (root == nullptr) continue;
    auto tree = byRoot.find(root);
    // Whichever canvas of a tree comes first in the sorted order starts the walk; the others then
    // find their own graphics in the stored result.
    if (tree == byRoot.end()) tree = byRoot.emplace(root, canvas->GraphicsInDrawOrderBySortingCanvas()).first;
    auto own = tree->second.find(canvas);
    for (const ui::PlacedGraphic& placed : own == tree->second.end() ? none : own->second) {
      ui::Graphic* graphic = placed.graphic;
      render::DrawCommand command;
      command.rect = ScreenRect(placed);
      command.color = graphic->drawColor();
      command.clip = graphic->clipRect();
      command.sortingOrder = canvas->renderSortingOrder();
      command.name = graphic->gameObject().name();
      // Text is tested first, so a label goes out as runs whatever drawsMesh() says.
      if (auto* text = dynamic_cast<ui::Text*>(graphic)) {
        command.kind = render::DrawCommand::Kind::Text;
        AddTextRuns(*text, command.rect, command);
        if (command.runs.empty()) continue;
      } else if (graphic->drawsMesh()) {
        AddMesh(placed, command);
        if (!command.mesh) continue;
      } else {
        if (auto* image = dynamic_cast<ui::Image*>(graphic)) {
          command.sprite = image->sprite();
          // For an upright image the call changes nothing, and the box from ScreenRect stands.
          // Filled images are left unturned and are cut from that box.
          if (image->type() != ui::ImageType::Filled) TurnedRect(placed, command.rect, command.rotation);
          command.rect = FilledRect(*image, command.rect);
        } else if (auto* raw = dynamic_cast<ui::RawImage*>(graphic)) {
          // Without pixels (nothing drew into the texture yet) the plain colour shows, as headless.
          if (auto* texture = dynamic_cast<render::RenderTexture*>(raw->texture.get())) {
            command.texture = texture->pixels();
            command.uvRect = raw->uvRect();
          }
        }
        // Has to come before the alpha test, because the effects replace the command's colour.
        if (const ui::MeshEffectLook* look = graphic->effectLook()) ApplyEffectLook(*graphic, *look, command);
        // Also drops an image filled to 0, whose width or height FilledRect has made zero.
        if (command.color.a <= 0 || command.rect.width <= 0 || command.rect.height <= 0) continue;
      }
      out.push_back(std::move(command));
    }
  }
}

}  // namespace platform::desktop
