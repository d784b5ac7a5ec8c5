#pragma once
// What one frame draws, in drawing order. Sources (the canvas, later the world) add their commands in
// the engine's render stage; headless that list is all there is, the window paints it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"

namespace platform {
class Engine;
}

namespace platform::render {

// A piece of a text line: characters, or an inline sprite when `sprite` is set.
struct DrawRun {
  Vector2 position;  // top-left, screen pixels
  std::string text;
  std::string sprite;
  float size = 0;
  std::string font;
  Color color = Color::white();
};

// An outline drawn under an image: eight copies of its silhouette in `color`, moved by `offsets`
// (screen pixels).
struct DrawOutline {
  Color color = Color::black();
  std::array<Vector2, 8> offsets{};
};

// A vertex of a mesh command: screen pixels (origin bottom-left), its colour and texture coordinate.
struct DrawVertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

// Vertices and triangles (three indices each, all inside `vertices`).
struct DrawMesh {
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
};

struct TexturePixels;

struct DrawCommand {
  enum class Kind { Image, Text, Mesh };
  Kind kind = Kind::Image;
  // Screen pixels, origin bottom-left.
  Rect rect;
  Color color = Color::white();
  // Image: the sprite id; empty draws a plain rectangle. Mesh: its texture; empty is plain white.
  std::string sprite;
  // Image: 1 in full colour; below 1 blended toward its grey by 1 - saturation.
  float saturation = 1;
  // Image: degrees counter-clockwise about the rectangle's centre; the rectangle is then the unturned one.
  float rotation = 0;
  // Image: drawn first, under the picture. Outlines and meshes are held apart (and shared by copies of
  // the command), so the many commands without them stay small to copy.
  std::shared_ptr<const DrawOutline> outline;
  // Mesh: its triangles.
  std::shared_ptr<const DrawMesh> mesh;
  // Image: a render texture's pixels drawn over the rectangle through `uvRect` (0..1, origin
  // bottom-left) in place of the sprite, tinted by the colour.
  std::shared_ptr<const TexturePixels> texture;
  Rect uvRect{0, 0, 1, 1};
  // Text: its runs, already laid out.
  std::vector<DrawRun> runs;
  std::optional<Rect> clip;
  int sortingOrder = 0;
  // The object drawn, for tests and debugging.
  std::string name;
};

class FrameDrawList {
 public:
  using Source = std::function<void(std::vector<DrawCommand>&)>;
  // A number that changes whenever what the source would add changes.
  using Version = std::function<std::uint64_t()>;

  // Sources run in the order they were added. A source with a version runs again only when its version
  // moved; until then its last commands stand (one that threw runs again next time).
  static std::size_t AddSource(Source source, Version version = {});
  static void RemoveSource(std::size_t id);

  // The commands of the last frame that rendered.
  static const std::vector<DrawCommand>& commands();
  // Rebuilds the list from the sources now (the render stage does it every frame); when no source has
  // a new version and every source has one, the list stays as it is.
  static void Rebuild();
  // Sources and commands dropped.
  static void Reset();
};

// Keeps the draw list rebuilt in the engine's render stage while it lives.
class DrawListRecorder {
 public:
  explicit DrawListRecorder(Engine& engine);
  ~DrawListRecorder();
  DrawListRecorder(const DrawListRecorder&) = delete;
  DrawListRecorder& operator=(const DrawListRecorder&) = delete;

 private:
  Engine& engine_;
  std::size_t hook_ = 0;
};

}  // namespace platform::render
