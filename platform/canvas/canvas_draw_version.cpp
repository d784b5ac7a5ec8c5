/*
 * Gives a number that goes up when something the canvases draw has changed since the last call, so
 * equal numbers mean a drawn frame can be kept. Each call hashes the screen size, the enabled
 * canvases and the contents of each root's tree, then compares the sum with the stored one. The
 * state is shared by all calls and has no lock, so calls must not overlap.
 */
#include "platform/canvas/canvas_draw_version.h"

#include <bit>
#include <functional>
#include <string_view>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/graphic.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
namespace {

// Mixes every value a draw depends on into one 64-bit sum (FNV-1a over words: one multiply each); a
// collision would keep one stale frame.
class DrawHash {
 public:
  // Each step depends on the sum so far, so the order of values counts: two graphics changing
  // places alter the result.
  void Add(std::uint64_t value) { hash_ = (hash_ ^ value) * 0x100000001b3ull; }
  // Hashes the bit pattern, so 0 and -0 differ; that costs at most a needless redraw.
  void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  void Add(const void* pointer) {
    Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
  }
  void Add(const Color& color) {
    Add(color.r);
    Add(color.g);
    Add(color.b);
    Add(color.a);
  }
  void Add(const Rect& rect) {
    Add(rect.x);
    Add(rect.y);
    Add(rect.width);
    Add(rect.height);
  }
  // Placement matrices are affine: their bottom row is always 0 0 0 1.
  void Add(const Matrix4x4& matrix) {
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 3; ++row) Add(matrix.values[column * 4 + row]);
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

struct VersionState {
  std::uint64_t lastHash = 0;
  std::uint64_t version = 0;
  detail::CanvasContents contents;  // kept for its capacity
};

void AddCanvas(DrawHash& hash, const Canvas& canvas) {
  hash.Add(&canvas);
  // A negative order wraps to a large unsigned value, which keeps distinct orders distinct.
  hash.Add(static_cast<std::uint64_t>(canvas.sortingOrder));
  hash.Add(static_cast<std::uint64_t>(canvas.overrideSorting));
  hash.Add(static_cast<std::uint64_t>(canvas.renderMode));
}

}  // namespace

std::uint64_t CanvasDrawVersion() {
  static VersionState state;
  DrawHash hash;
  hash.Add(static_cast<std::uint64_t>(Screen::width()));
  hash.Add(static_cast<std::uint64_t>(Screen::height()));
  for (const Canvas* canvas : EnabledCanvases()) {
    AddCanvas(hash, *canvas);
    // Nested canvases add only their settings here; their graphics come in with the walk of their
    // root.
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    // Root canvases draw in hierarchy order among equals.
    for (const Transform* at = &canvas->transform(); at; at = at->parent())
      hash.Add(static_cast<std::uint64_t>(at->GetSiblingIndex()));
    detail::CollectCanvasContents(*canvas, state.contents);
    for (const detail::DrawnGraphic& drawn : state.contents.graphics) {
      const Graphic& graphic = *drawn.graphic;
      hash.Add(&graphic);
      AddCanvas(hash, *drawn.sortingCanvas);
      hash.Add(static_cast<std::uint64_t>(drawn.depth));
      hash.Add(static_cast<std::uint64_t>(drawn.mask));
      hash.Add(drawn.localToWorld);
      hash.Add(drawn.rect);
      hash.Add(drawn.groupAlpha);
      hash.Add(graphic.color());
      hash.Add(graphic.rendererColor());
      // Stands in for content of the graphic that is not hashed value by value here.
      hash.Add(static_cast<std::uint64_t>(graphic.changeCount()));
      hash.Add(static_cast<std::uint64_t>(graphic.clipsToMasks()));
      hash.Add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(graphic.gameObject().name())));
    }
    // Graphics refer to masks by index, so the masks are hashed in list order with their parent
    // links; moving a mask then counts even when no graphic moves.
    for (const detail::MaskNode& mask : state.contents.masks) {
      hash.Add(mask.mask);
      hash.Add(static_cast<std::uint64_t>(mask.parent));
      hash.Add(mask.localToWorld);
      hash.Add(mask.rect);
    }
  }
  // The test for 0 makes the first call return 1 whatever the hash. Going back to an earlier look
  // still raises the version, as only the last hash is kept.
  if (hash.value() != state.lastHash || state.version == 0) {
    state.lastHash = hash.value();
    ++state.version;
  }
  return state.version;
}

}  // namespace platform::ui
