// A blurred camera capture as a player sees it, through `hollin --screenshot`: the main camera sees an
// overlay canvas that is black on the left half of the screen and white on the right. The capture
// draws that into a render texture at a quarter of the screen, the shipped blur material blurs it, and
// a raw image shows the result over the lower half of the screen, above the sharp picture.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_boot.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/render/texture_pixels.h"
#include "tests/app/scene_screenshot.h"
#include "ui/graphics/blur_capture_helper.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/png_file.h"

namespace hollin {
namespace {

using platform::GameObject;
namespace ui = platform::ui;
namespace render = platform::render;

constexpr const char* SCENE = "BlurCaptureLook";
constexpr float SCALE = 0.5f;
constexpr float PROFILE_WIDTH = 1080;  // the default device profile: 1080 x 2340, 4096 MB
constexpr float PROFILE_HEIGHT = 2340;
constexpr int CAPTURE_FRAME = 3;
constexpr int ITERATIONS[] = {1, 2, 3};

struct Seen {
  std::shared_ptr<const render::TexturePixels> sharp;  // as the camera drew it, before the blur
  std::vector<std::shared_ptr<const render::TexturePixels>> blurred;  // one per entry of ITERATIONS
  int width = 0;
  int height = 0;
};
Seen seen;

struct Holder : IBlurCaptureRenderTexture {
  std::shared_ptr<render::RenderTexture> texture;
  std::shared_ptr<render::RenderTexture> RenderTexture() const override { return texture; }
  void SetRenderTexture(std::shared_ptr<render::RenderTexture> value) override { texture = std::move(value); }
};

class Capturer final : public platform::SceneComponent {
 public:
  render::Camera* camera = nullptr;
  ui::RawImage* shown = nullptr;

 protected:
  void Update() override {
    if (++frame_ != CAPTURE_FRAME) return;
    for (int iterations : ITERATIONS) {
      BlurCaptureSettings
          settings;  // the defaults: a quarter of the screen, strength 8, the shipped material
      settings.blurIterations = iterations;
      Holder& holder = holders_.emplace_back();
      BlurCaptureHelper::Capture(holder, *camera, settings, [&] {
        if (!seen.sharp) seen.sharp = holder.texture->pixels();
      });
      seen.blurred.push_back(holder.texture->pixels());
      seen.width = holder.texture->width;
      seen.height = holder.texture->height;
    }
    shown->texture = holders_[1].texture.get();
    shown->gameObject().transform().parent()->gameObject().SetActive(true);
  }

 private:
  int frame_ = 0;
  std::vector<Holder> holders_;
};

GameObject& Stretched(const char* name, platform::Transform& parent, platform::Vector2 anchorMin,
                      platform::Vector2 anchorMax) {
  GameObject& object = ui::CreateUiObject(name, &parent);
  ui::RectOf(object).set_anchorMin(anchorMin);
  ui::RectOf(object).set_anchorMax(anchorMax);
  ui::RectOf(object).set_sizeDelta({0, 0});
  return object;
}

void BuildBlurCaptureLook(platform::Scene&) {
  app::RegisterGameTypes();
  platform::ConfigsCollection::Reload();

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.tag = render::MAIN_CAMERA_TAG;
  auto& camera = cameraObject.AddComponent<render::Camera>();
  camera.clearFlags = render::CameraClearFlags::SolidColor;

  GameObject& picture = ui::CreateUiObject("Picture");
  picture.AddComponent<ui::Canvas>();
  Stretched("Black", picture.transform(), {0, 0}, {1, 1})
      .AddComponent<ui::Image>()
      .set_color(platform::Color::black());
  Stretched("White", picture.transform(), {0.5f, 0}, {1, 1}).AddComponent<ui::Image>();

  // Shown once the captures are made, so that they see the picture only.
  GameObject& display = ui::CreateUiObject("Display");
  display.AddComponent<ui::Canvas>().sortingOrder = 10;
  auto& shown = Stretched("Capture", display.transform(), {0, 0}, {1, 0.5f}).AddComponent<ui::RawImage>();
  display.SetActive(false);

  auto& capturer = cameraObject.AddComponent<Capturer>();
  capturer.camera = &camera;
  capturer.shown = &shown;
}

PLATFORM_SCENE("BlurCaptureLook", &BuildBlurCaptureLook);

// Grey pixels (neither black nor white) along row y.
int GreyPixels(const render::TexturePixels& pixels, int y) {
  int grey = 0;
  for (int x = 0; x < pixels.width; ++x) {
    const std::uint8_t v = pixels.at(x, y)[0];
    if (v != 0 && v != 255) ++grey;
  }
  return grey;
}

int ScreenshotRed(const platform::desktop::RgbaImage& image, float screenX, float screenY) {
  const auto x = static_cast<int>(std::floor(screenX * SCALE));
  const auto y = static_cast<int>(std::floor((PROFILE_HEIGHT - screenY) * SCALE));
  return image.at(x, y)[0];
}

TEST(BlurCaptureLookTest, TheCapturedPictureIsBlurredByTheShippedMaterialAndShownByARawImage) {
  const auto dir = std::filesystem::temp_directory_path() / "hollin_blur_capture_look_test";
  std::filesystem::remove_all(dir);
  // Kept in the temp folder for a person to look at.
  const auto file = std::filesystem::temp_directory_path() / "hollin_blur_capture_look.png";
  seen = {};
  ASSERT_EQ(testing::RunSceneScreenshot(SCENE, file, dir, 10, SCALE), 0);

  // A quarter of the screen; the camera drew the picture with its edge on the middle column.
  EXPECT_EQ(seen.width, 270);
  EXPECT_EQ(seen.height, 585);
  ASSERT_TRUE(seen.sharp);
  ASSERT_EQ(seen.sharp->width, 270);
  for (int y : {0, 292, 584}) {
    SCOPED_TRACE("row " + std::to_string(y));
    EXPECT_EQ(GreyPixels(*seen.sharp, y), 0);
    EXPECT_EQ(seen.sharp->at(134, y)[0], 0);
    EXPECT_EQ(seen.sharp->at(135, y)[0], 255);
    EXPECT_EQ(seen.sharp->at(135, y)[3], 255);
  }

  // Strength 8: each iteration's two passes widen the edge by 16 pixels; the halves stay as they were
  // away from it, and every row is the same (the picture is the same down each column).
  ASSERT_EQ(seen.blurred.size(), 3u);
  for (std::size_t i = 0; i < seen.blurred.size(); ++i) {
    SCOPED_TRACE("iterations " + std::to_string(ITERATIONS[i]));
    ASSERT_TRUE(seen.blurred[i]);
    const render::TexturePixels& blurred = *seen.blurred[i];
    const int ramp = GreyPixels(blurred, 292);
    if (ITERATIONS[i] < 3) {
      EXPECT_EQ(ramp, 16 * ITERATIONS[i]);
    } else {
      // The widest ramp's tails round down to black and white.
      EXPECT_GT(ramp, GreyPixels(*seen.blurred[i - 1], 292));
    }
    for (int y : {0, 584}) EXPECT_EQ(GreyPixels(blurred, y), ramp);
    EXPECT_NEAR(blurred.at(134, 292)[0] + blurred.at(135, 292)[0], 255, 1) << "centred on the edge";
    for (int y : {0, 292, 584}) {
      EXPECT_EQ(std::vector<std::uint8_t>(blurred.at(10, y), blurred.at(10, y) + 4),
                (std::vector<std::uint8_t>{0, 0, 0, 255}));
      EXPECT_EQ(std::vector<std::uint8_t>(blurred.at(260, y), blurred.at(260, y) + 4),
                (std::vector<std::uint8_t>{255, 255, 255, 255}));
    }
  }

  // On screen: the lower half shows the capture blurred twice, the upper half the sharp picture.
  const auto image = platform::desktop::ReadPng(file);
  ASSERT_TRUE(image.has_value());
  const float lower = PROFILE_HEIGHT / 4, upper = PROFILE_HEIGHT * 3 / 4, middle = PROFILE_WIDTH / 2;
  EXPECT_EQ(ScreenshotRed(*image, 100, lower), 0);
  EXPECT_EQ(ScreenshotRed(*image, 980, lower), 255);
  EXPECT_NEAR(ScreenshotRed(*image, middle, lower), 128, 40) << "the blurred edge";
  EXPECT_GT(ScreenshotRed(*image, middle - 20, lower), 40) << "grey left of the edge";
  EXPECT_LT(ScreenshotRed(*image, middle + 20, lower), 215) << "grey right of the edge";
  EXPECT_EQ(ScreenshotRed(*image, middle - 20, upper), 0) << "the sharp picture";
  EXPECT_EQ(ScreenshotRed(*image, middle + 20, upper), 255) << "the sharp picture";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hollin
#endif
