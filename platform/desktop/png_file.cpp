/*
 * Converts RGBA images to PNG files and back, with zlib doing the compression. Writing puts a
 * filter byte before each row, compresses the whole as one stream, wraps it in chunks in memory
 * and only then touches the disk. Reading goes the other way: it walks the chunks, joins the
 * compressed data, inflates it and undoes each row's filter. Content the reader does not support
 * ends in nullopt, not an exception.
 */
#include "platform/desktop/png_file.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::desktop {
namespace {

constexpr std::array<std::uint8_t, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG stores integers with the highest byte first: 13 becomes 0, 0, 0, 13.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Each byte is widened to 32 unsigned bits before the shift; as a plain int, a first byte of 128
// or more would be shifted into the sign bit.
std::uint32_t GetU32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The length counts the data alone, while the CRC covers type and data but not the length, hence
// start is taken after the length is written. Type must have at least four characters. An empty
// chunk such as IEND takes 12 bytes.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b; the format fixes that
// order, so changing it would corrupt decoded rows. For a=10, b=20, c=15 the estimate is 15, the
// distances are 5, 5 and 0, and c wins.
int Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

// Points at the pixel's four bytes inside pixels, so the pointer lasts only until that vector is
// resized or destroyed. In an image 3 wide, pixel 2,1 starts at byte (1 * 3 + 2) * 4 = 20.
const std::uint8_t* RgbaImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw std::out_of_range("Pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside the image");
  }
  return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
}

// The pixel count must match the size exactly, since the row copies below rely on it.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return false;
  }
  // Every row with filter type 0 (none).
  std::vector<std::uint8_t> raw;
  std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  raw.reserve((stride + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y * stride);
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
  }
  // compressBound gives the worst case, so the buffer is large enough even for data that does not
  // shrink; compress then overwrites packedSize with the length really used.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) return false;
  packed.resize(packedSize);

  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace

  std::vector<std::uint8_t> file(SIGNATURE.begin(), SIGNATURE.end());
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});

  // Written beside the target and renamed, so a failed write never leaves a truncated picture.
  auto temporary = path;
  temporary += ".part";
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < SIGNATURE.size() || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), file.begin())) {
    return std::nullopt;
  }
  RgbaImage image;
  std::vector<std::uint8_t> packed;
  std::size_t pos = SIGNATURE.size();
  // 12 bytes surround each chunk's data: length, type and CRC, four each.
  while (pos + 12 <= file.size()) {
    std::uint32_t length = GetU32(&file[pos]);
    // The whole chunk must lie within the file before its data is read.
    if (pos + 12 + length > file.size()) return std::nullopt;
    std::string type(reinterpret_cast<const char*>(&file[pos + 4]), 4);
    const std::uint8_t* data = &file[pos + 8];
    if (type == "IHDR") {
      // The length is tested first, so that bytes 8, 9 and 12 (bit depth, colour type,
      // interlacing) are there to read.
      if (length != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) return std::nullopt;
      // A size too large for int turns negative here and is refused after the loop, as is the zero
      // size left when no IHDR was found.
      image.width = static_cast<int>(GetU32(data));
      image.height = static_cast<int>(GetU32(data + 4));
    } else if (type == "IDAT") {
      // One compressed stream may be split over several IDAT chunks, so they are joined before
      // inflating.
      packed.insert(packed.end(), data, data + length);
    } else if (type == "IEND") {
      break;
    }
    pos += 12 + length;
  }
  // The limit of 16384 per side is checked before the size is used to allocate memory.
  if (image.width <= 0 || image.height <= 0 || image.width > 1 << 14 || image.height > 1 << 14)
    return std::nullopt;
  std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> raw((stride + 1) * image.height);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  // The stream must fill the buffer exactly; a shorter one would leave rows at zero.
  if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size()) {
    return std::nullopt;
  }
  image.pixels.resize(stride * image.height);
  // Rows are decoded top to bottom because up must point at finished pixels, not filtered ones.
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t filter = raw[y * (stride + 1)];
    const std::uint8_t* src = &raw[y * (stride + 1) + 1];
    std::uint8_t* row = &image.pixels[y * stride];
    const std::uint8_t* up = y > 0 ? &image.pixels[(y - 1) * stride] : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      // a, b and c are the same channel of the pixels to the left, above and above left; beyond
      // the image's edge they count as 0.
      int a = i >= 4 ? row[i - 4] : 0;
      int b = up ? up[i] : 0;
      int c = (up && i >= 4) ? up[i - 4] : 0;
      int predictor = 0;
      switch (filter) {
        case 0:
          predictor = 0;
          break;
        case 1:
          predictor = a;
          break;
        case 2:
          predictor = b;
          break;
        case 3:
          // The sum is taken as int, so it does not wrap: 200 and 101 give 150.
          predictor = (a + b) / 2;
          break;
        case 4:
          predictor = Paeth(a, b, c);
          break;
        default:
          return std::nullopt;
      }
      // The cast wraps modulo 256, as the filters require: 250 + 10 becomes 4.
      row[i] = static_cast<std::uint8_t>(src[i] + predictor);
    }
  }
  return image;
}

}  // namespace platform::desktop
