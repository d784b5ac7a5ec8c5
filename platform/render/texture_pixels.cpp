#include "platform/render/texture_pixels.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/render/material.h"

namespace platform::render {
namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}

std::shared_ptr<TexturePixels> Blank(int width, int height) {
  auto pixels = std::make_shared<TexturePixels>();
  pixels->width = width;
  pixels->height = height;
  pixels->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  pixels->serial = NextSerial();
  return pixels;
}

// The mean of a window's sum, rounded, as a multiply by the window's reciprocal instead of a division
// per byte (which does not vectorise). Exact: with n = sum + window / 2, n + 0.5 lies at least half a
// step from every multiple of the window, far more than the float's error for windows up to
// MAX_WINDOW.
constexpr int MAX_WINDOW = 4095;
class WindowMean {
 public:
  explicit WindowMean(int window)
      : offset_(static_cast<float>(window / 2) + 0.5f), reciprocal_(1.0f / static_cast<float>(window)) {}
  std::uint8_t operator()(std::uint32_t sum) const {
    return static_cast<std::uint8_t>(
        static_cast<std::int32_t>((static_cast<float>(sum) + offset_) * reciprocal_));
  }

 private:
  float offset_;
  float reciprocal_;
};

// Blurs across lines: each of the `count` output lines of `lineBytes` bytes is the mean of the window
// of input lines around it, byte by byte, the edge lines repeated. One running sum per byte, so the
// work follows memory, vectorises, and costs the same whatever the radius.
void BlurAcross(const std::uint8_t* in, std::uint8_t* out, int count, std::size_t lineBytes, int radius,
                const WindowMean mean, std::vector<std::uint32_t>& buffer) {
  auto line = [&](int i) { return in + static_cast<std::size_t>(std::clamp(i, 0, count - 1)) * lineBytes; };
  buffer.assign(lineBytes, 0);
  // Held in locals: a byte written through `out` could be any of them as far as the compiler knows.
  std::uint32_t* const sums = buffer.data();
  for (int k = -radius; k <= radius; ++k) {
    const std::uint8_t* l = line(k);
    for (std::size_t b = 0; b < lineBytes; ++b) sums[b] += l[b];
  }
  for (int i = 0; i < count; ++i) {
    std::uint8_t* o = out + static_cast<std::size_t>(i) * lineBytes;
    const std::uint8_t* enter = line(i + radius + 1);
    const std::uint8_t* leave = line(i - radius);
    for (std::size_t b = 0; b < lineBytes; ++b) {
      o[b] = mean(sums[b]);
      sums[b] = sums[b] + enter[b] - leave[b];
    }
  }
}

// Rows a strip at a time: the strip turned about its diagonal (small enough to stay in the cache),
// blurred across its lines, and turned back.
void BlurRows(const TexturePixels& source, TexturePixels& destination, int radius, WindowMean mean,
              std::vector<std::uint32_t>& sums) {
  constexpr int STRIP = 16;
  const int width = source.width;
  std::vector<std::uint8_t> turned(static_cast<std::size_t>(width) * STRIP * 4);
  std::vector<std::uint8_t> blurred(turned.size());
  for (int y0 = 0; y0 < source.height; y0 += STRIP) {
    const int rows = std::min(STRIP, source.height - y0);
    const std::size_t lineBytes = static_cast<std::size_t>(rows) * 4;
    for (int r = 0; r < rows; ++r) {
      for (int x = 0; x < width; ++x) std::memcpy(&turned[x * lineBytes + r * 4], source.at(x, y0 + r), 4);
    }
    BlurAcross(turned.data(), blurred.data(), width, lineBytes, radius, mean, sums);
    for (int r = 0; r < rows; ++r) {
      std::uint8_t* row = destination.rgba.data() + static_cast<std::size_t>(y0 + r) * width * 4;
      for (int x = 0; x < width; ++x) std::memcpy(row + x * 4, &blurred[x * lineBytes + r * 4], 4);
    }
  }
}

void Resample(const TexturePixels& source, TexturePixels& destination, FilterMode filter) {
  const float sx = static_cast<float>(source.width) / static_cast<float>(destination.width);
  const float sy = static_cast<float>(source.height) / static_cast<float>(destination.height);
  for (int y = 0; y < destination.height; ++y) {
    for (int x = 0; x < destination.width; ++x) {
      std::uint8_t* o = destination.rgba.data() + (static_cast<std::size_t>(y) * destination.width + x) * 4;
      // Pixel centres map onto pixel centres.
      const float u = (static_cast<float>(x) + 0.5f) * sx - 0.5f;
      const float v = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
      if (filter == FilterMode::Point) {
        const int px = std::clamp(static_cast<int>(std::floor(u + 0.5f)), 0, source.width - 1);
        const int py = std::clamp(static_cast<int>(std::floor(v + 0.5f)), 0, source.height - 1);
        std::memcpy(o, source.at(px, py), 4);
        continue;
      }
      const int x0 = static_cast<int>(std::floor(u));
      const int y0 = static_cast<int>(std::floor(v));
      const float fx = u - static_cast<float>(x0);
      const float fy = v - static_cast<float>(y0);
      const int xa = std::clamp(x0, 0, source.width - 1), xb = std::clamp(x0 + 1, 0, source.width - 1);
      const int ya = std::clamp(y0, 0, source.height - 1), yb = std::clamp(y0 + 1, 0, source.height - 1);
      for (int c = 0; c < 4; ++c) {
        const float top = source.at(xa, ya)[c] * (1 - fx) + source.at(xb, ya)[c] * fx;
        const float bottom = source.at(xa, yb)[c] * (1 - fx) + source.at(xb, yb)[c] * fx;
        o[c] = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
    }
  }
}

bool IsBlur(const Material* material) {
  return material != nullptr && material->shaderName == BOX_BLUR_SHADER;
}

}  // namespace

std::shared_ptr<const TexturePixels> TexturePixels::Make(int width, int height,
                                                         std::vector<std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return nullptr;
  auto pixels = std::make_shared<TexturePixels>();
  pixels->width = width;
  pixels->height = height;
  pixels->rgba = std::move(rgba);
  pixels->serial = NextSerial();
  return pixels;
}

void BoxBlur(const TexturePixels& source, TexturePixels& destination, int radius, bool horizontal) {
  destination.width = source.width;
  destination.height = source.height;
  destination.rgba.resize(source.rgba.size());
  if (source.rgba.empty()) return;
  // Wider than that the picture is one colour anyway.
  radius = std::clamp(radius, 0, (MAX_WINDOW - 1) / 2);
  if (radius == 0) {
    destination.rgba = source.rgba;
    return;
  }
  const WindowMean mean(2 * radius + 1);
  std::vector<std::uint32_t> sums;
  if (horizontal) {
    BlurRows(source, destination, radius, mean, sums);
  } else {
    BlurAcross(source.rgba.data(), destination.rgba.data(), source.height,
               static_cast<std::size_t>(source.width) * 4, radius, mean, sums);
  }
}

std::shared_ptr<const TexturePixels> BlitPixels(const TexturePixels& source, FilterMode sourceFilter,
                                                int width, int height, const Material* material, int pass) {
  if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return nullptr;
  const TexturePixels* drawn = &source;
  std::shared_ptr<TexturePixels> blurred;
  if (IsBlur(material) && (pass == 0 || pass == 1)) {
    blurred = Blank(source.width, source.height);
    BoxBlur(source, *blurred, material->GetInt(BLUR_STRENGTH_PROPERTY), pass == 0);
    drawn = blurred.get();
  }
  if (drawn->width == width && drawn->height == height) {
    if (blurred) return blurred;
    auto copy = std::make_shared<TexturePixels>(source);
    copy->serial = NextSerial();
    return copy;
  }
  auto scaled = Blank(width, height);
  Resample(*drawn, *scaled, sourceFilter);
  return scaled;
}

}  // namespace platform::render
