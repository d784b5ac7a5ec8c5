#pragma once
// The pixels of a render texture once something real drew into it (the window's renderer, on or off
// screen). Headless nothing draws, so a render texture has none and blits only record what they would
// do. A pixel buffer never changes once made: a blit makes a new one, so a draw list that still holds
// the old one shows a whole picture, never half of one.
//
// Blits between buffers run here, on the processor, the same in the window and offscreen: a material
// of the box blur shader blurs (pass 0 along rows, pass 1 along columns, each pixel the mean of the
// 2 × "_BlurStrength" + 1 pixels around it, edges repeated), any other material or none copies.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace platform::render {

class Material;

// The blur's shader and its radius property, as the blur material asset names them.
inline constexpr const char* BOX_BLUR_SHADER = "Hidden/BlurCapture";
inline constexpr const char* BLUR_STRENGTH_PROPERTY = "_BlurStrength";

struct TexturePixels {
  int width = 0;
  int height = 0;
  // Rows top to bottom, 4 bytes per pixel: red, green, blue, alpha.
  std::vector<std::uint8_t> rgba;
  // Unique within the run for each buffer made, so a renderer can tell a new picture from one it has.
  std::uint64_t serial = 0;

  // Null when the size does not match the bytes.
  static std::shared_ptr<const TexturePixels> Make(int width, int height, std::vector<std::uint8_t> rgba);
  const std::uint8_t* at(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
};

// One blit of `source` into a buffer of `width` × `height`, as described above. A copy into another
// size samples the source by its filter (point: nearest pixel, else bilinear).
std::shared_ptr<const TexturePixels> BlitPixels(const TexturePixels& source, FilterMode sourceFilter,
                                                int width, int height, const Material* material, int pass);

// One box blur pass: along rows (horizontal) or columns, radius pixels to each side. Radius 0 copies.
void BoxBlur(const TexturePixels& source, TexturePixels& destination, int radius, bool horizontal);

}  // namespace platform::render
