/*
 * Writes small images to PNG files and reads them back, checking the size, the pixel bytes and the
 * bounds check of at(). The second test hands the writer and the reader input they must refuse,
 * and checks that a refused write leaves no file. Both work in the system's temporary folder and
 * remove their file as the last step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/desktop/png_file.h"

namespace platform::desktop {
namespace {

std::filesystem::path TempFile(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("hollin_png_") + name);
}

TEST(PngFileTest, WrittenPixelsReadBackExactly) {
  RgbaImage image;
  image.width = 3;
  image.height = 2;
  // Pixel 5, the last, gets red 5 * 40 = 200, which still fits a byte.
  for (int i = 0; i < 6; ++i) {
    image.pixels.insert(image.pixels.end(),
                        {static_cast<std::uint8_t>(i * 40), static_cast<std::uint8_t>(255 - i),
                         static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(128 + i)});
  }
  auto path = TempFile("round_trip.png");
  ASSERT_TRUE(WritePng(path, image));
  auto back = ReadPng(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, image.pixels);
  // Top row first: (2, 1) is the sixth pixel.
  EXPECT_EQ(back->at(2, 1)[0], 200);
  EXPECT_THROW(back->at(3, 0), std::out_of_range);
  std::filesystem::remove(path);
}

TEST(PngFileTest, BadInputIsRefusedWithoutLeavingFiles) {
  RgbaImage wrongSize;
  wrongSize.width = 2;
  wrongSize.height = 2;
  // 2 x 2 pixels of four bytes need 16, so 3 contradict the stated size.
  wrongSize.pixels.resize(3);
  auto path = TempFile("refused.png");
  EXPECT_FALSE(WritePng(path, wrongSize));
  EXPECT_FALSE(std::filesystem::exists(path));

  RgbaImage one;
  one.width = one.height = 1;
  one.pixels = {1, 2, 3, 4};
  EXPECT_FALSE(WritePng(std::filesystem::path("/nonexistent-folder/x.png"), one));

  std::ofstream(path, std::ios::binary) << "not a png at all";
  EXPECT_FALSE(ReadPng(path).has_value());
  EXPECT_FALSE(ReadPng(TempFile("missing.png")).has_value());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform::desktop
