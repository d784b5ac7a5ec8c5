/*
 * Expands the vertex stream ninefold through chained shadow passes, then replaces the helper's
 * contents with the result.
 */
#include "ui/effects/thick_outline.h"

#include <array>
#include <vector>

namespace hollin {

void ThickOutline::ModifyMesh(platform::ui::VertexHelper& vh) {
  std::vector<platform::ui::UIVertex> stream;
  vh.GetUIVertexStream(stream);
  const std::size_t n = stream.size();
  stream.reserve(9 * n);
  const std::array<platform::Vector2, 8> offsets = platform::ui::OutlineOffsets(effectDistance);
  const platform::Color32 color(effectColor);
  for (std::size_t pass = 0; pass < offsets.size(); ++pass) {
    // Each pass turns the block appended last into an outline copy and appends it again unchanged.
    const std::size_t start = pass * n, end = start + n;
    ApplyShadow(stream, color, start, end, offsets[pass].x, offsets[pass].y);
    for (std::size_t i = start; i < end; ++i) {
      // The unchanged block now sits n places further on, so with n = 6, stream[0] takes its alpha
      // from stream[6].
      const platform::ui::UIVertex& source = stream[i + n];
      // Integer arithmetic that rounds down: alphas 128 and 128 give 16384 / 255 = 64.
      stream[i].color.a = static_cast<std::uint8_t>(color.a * source.color.a / 255);
      stream[i].uv1 = {1, source.uv1.y, 0, 0};
    }
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace hollin
