#pragma once
// Just enough PNG to save what the window shows and to read it back in tests: 8-bit RGBA, no
// interlacing. Reading accepts only what WritePng writes (and any filter type).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform::desktop {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes per pixel

  // Throws std::out_of_range outside the image.
  const std::uint8_t* at(int x, int y) const;
};

// False (and nothing half-written left behind) when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image);
// Nullopt for a missing file or one that is not an 8-bit RGBA PNG.
std::optional<RgbaImage> ReadPng(const std::filesystem::path& path);

}  // namespace platform::desktop
