/*
 * Runs the app on the demo scene and checks the PNG it writes, and separately that a screenshot
 * path which cannot be written ends the run with 1. Pixels and expected colours are both turned
 * into three integer bytes, so they compare exactly. The tests exist only where HOLLIN_HAS_DESKTOP
 * is defined, since the PNG reader belongs to the desktop platform.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "app/command_line.h"
#include "app/demo_scene.h"
#include "tests/app/scene_screenshot.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/png_file.h"

namespace hollin::app {
namespace {

constexpr float PROFILE_HEIGHT = 2340;  // the default device profile's screen

// Screen y grows upwards but image rows count from the top, hence the flip. At scale 0.25 a screen
// y of 340 is row (2340 - 340) * 0.25 = 500, while 0 would be row 585, one past the last.
std::array<int, 3> PixelAt(const platform::desktop::RgbaImage& image, float screenX, float screenY,
                           float scale) {
  int x = static_cast<int>(std::floor(screenX * scale));
  int y = static_cast<int>(std::floor((PROFILE_HEIGHT - screenY) * scale));
  const std::uint8_t* p = image.at(x, y);
  return {p[0], p[1], p[2]};
}

std::array<int, 3> Bytes(platform::Color c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

TEST(ScreenshotTest, TheDemoSceneShowsItsButtonInTheButtonsColour) {
  auto dir = std::filesystem::temp_directory_path() / "hollin_screenshot_test";
  // An out.png left by an earlier run must not pass for this one's.
  std::filesystem::remove_all(dir);
  auto file = dir / "out.png";
  ASSERT_EQ(testing::RunSceneScreenshot(DEMO_SCENE, file, dir, 3, 0.25f), 0);
  auto image = platform::desktop::ReadPng(file);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 270);
  EXPECT_EQ(image->height, 585);

  // Left and right ends of the button, clear of its centred label, and the background beside it.
  const platform::Rect button = DEMO_BUTTON_RECT;
  float middle = button.y + button.height / 2;
  EXPECT_EQ(PixelAt(*image, button.x + 20, middle, 0.25f), Bytes(DEMO_BUTTON_COLOR));
  EXPECT_EQ(PixelAt(*image, button.xMax() - 20, button.y + 20, 0.25f), Bytes(DEMO_BUTTON_COLOR));
  EXPECT_EQ(PixelAt(*image, button.x - 40, middle, 0.25f), Bytes(DEMO_BACKGROUND_COLOR));
  std::filesystem::remove_all(dir);
}

TEST(ScreenshotTest, AnUnwritableFileFailsTheRun) {
  auto dir = std::filesystem::temp_directory_path() / "hollin_screenshot_fail_test";
  CommandLine options;
  options.screenshot = std::filesystem::path("/nonexistent-folder/out.png");
  options.frames = 1;
  options.dataDir = dir / "data";
  options.cloudFile = dir / "cloud.sqlite";
  EXPECT_EQ(RunApp(options, DEMO_SCENE), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hollin::app
#endif
