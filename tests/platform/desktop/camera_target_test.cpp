// A camera rendered into a texture while the window is open: what it shows by its clear flags and
// whether it is the main camera, and no pixels without a window. A raw image shows the texture's latest
// pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/gui_draws.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/render/texture_pixels.h"
#include "platform/testing/engine_fixture.h"

namespace platform::desktop {
namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 800;
const Color BACKGROUND{1, 0, 0, 1};

// Gives each test a 400 x 800 screen whose left half is covered by a white overlay image, so one
// sample on each side tells whether the canvases were drawn.
class CameraTargetTest : public platform::testing::EngineFixture {
 protected:
  void Configure(EngineOptions& options) override {
    options.device.screenWidth = WIDTH;
    options.device.screenHeight = HEIGHT;
  }

  void SetUp() override {
    EngineFixture::SetUp();
    // A white image over the left half of an overlay canvas.
    GameObject& canvas = ui::CreateUiObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    GameObject& image = ui::CreateUiObject("White", &canvas.transform());
    // Anchors from 0 to 0.5 across with no extra size make the image half as wide as its canvas at
    // any size: 200 of 400 on the screen, 50 of 100 in the textures below.
    ui::RectOf(image).set_anchorMin({0, 0});
    ui::RectOf(image).set_anchorMax({0.5f, 1});
    ui::RectOf(image).set_sizeDelta({0, 0});
    image.AddComponent<ui::Image>();
    Step();
  }

  render::Camera& MakeCamera(bool main, render::CameraClearFlags flags) {
    GameObject& object = GameObject::Create(main ? "Main" : "Other");
    // The tag is the only thing that sets the main camera apart here; its components and settings
    // are the same as the other's.
    if (main) object.tag = render::MAIN_CAMERA_TAG;
    auto& camera = object.AddComponent<render::Camera>();
    camera.clearFlags = flags;
    camera.backgroundColor = BACKGROUND;
    return camera;
  }

  // The texture must already have pixels, as the pointer is used unchecked; callers assert that
  // first.
  static std::vector<std::uint8_t> Pixel(const render::RenderTexture& texture, int x, int y) {
    const std::uint8_t* p = texture.pixels()->at(x, y);
    return {p[0], p[1], p[2], p[3]};
  }

  // Fills all four channels, alpha included, with the same value. For 100 x 200 that is 80000
  // bytes; the cast makes the product a size_t from the first factor on.
  static void Paint(render::RenderTexture& texture, std::uint8_t value) {
    texture.SetPixels(render::TexturePixels::Make(
        texture.width, texture.height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(texture.width) * texture.height * 4, value)));
  }
};

TEST_F(CameraTargetTest, ACameraDrawsItsClearColourAndTheMainOneTheOverlayCanvases) {
  using Flags = render::CameraClearFlags;
  const std::vector<std::uint8_t> red{255, 0, 0, 255}, white{255, 255, 255, 255}, painted{9, 9, 9, 9};
  struct Case {
    const char* name;
    bool main;
    Flags flags;
    bool paintedBefore;
    std::vector<std::uint8_t> left, right;
  };
  // The last two columns are the colours expected left and right. With Depth on the main camera
  // nothing is cleared but the canvas is still drawn, hence white on the left and the old paint on
  // the right.
  const Case cases[] = {
      {"another camera clears to its colour", false, Flags::SolidColor, true, red, red},
      {"the main camera draws the canvases over it", true, Flags::SolidColor, false, white, red},
      {"a skybox clears like a colour", true, Flags::Skybox, true, white, red},
      {"depth only keeps what the texture held", true, Flags::Depth, true, white, painted},
      {"nothing keeps it too", false, Flags::Nothing, true, painted, painted},
  };

  // Held by pointer so that the test can close the window before it ends and render once more
  // without it.
  std::unique_ptr<DesktopWindow> window;
  try {
    window = std::make_unique<DesktopWindow>(WindowOptions{.scale = 0.5f, .offscreen = true});
  } catch (const std::runtime_error& error) {
    GTEST_SKIP() << "no offscreen renderer here: " << error.what();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    render::Camera& camera = MakeCamera(c.main, c.flags);
    render::RenderTexture texture(100, 200, 24);
    // The value 9 matches neither red nor white, so a kept pixel cannot be mistaken for a cleared
    // or a covered one.
    if (c.paintedBefore) Paint(texture, 9);
    camera.targetTexture = &texture;
    camera.Render();
    ASSERT_TRUE(texture.pixels());
    // Column 10 lies under the white half and column 90 outside it. The image spans the full
    // height, so the row does not matter.
    EXPECT_EQ(Pixel(texture, 10, 100), c.left);
    EXPECT_EQ(Pixel(texture, 90, 100), c.right);
    // The texture lives only for this iteration, so the camera must let go of it before the
    // texture is destroyed.
    camera.targetTexture = nullptr;
    GameObject::Destroy(&camera.gameObject());
    Step();
  }

  // Once the window is gone there is nothing to draw with: the render only counts.
  window.reset();
  // The same kind of camera that gave pixels in the second case above; only the window is missing
  // now.
  render::Camera& camera = MakeCamera(true, Flags::SolidColor);
  render::RenderTexture texture(100, 200, 24);
  camera.targetTexture = &texture;
  camera.Render();
  EXPECT_EQ(texture.renderCount(), 1);
  EXPECT_FALSE(texture.pixels());
}

TEST_F(CameraTargetTest, ARawImageShowsItsTexturesLatestPixelsAndItsColourWithoutAny) {
  render::RenderTexture texture(100, 200, 24);
  GameObject& object = ui::CreateUiObject("Shown", &ui::EnabledCanvases().front()->transform());
  auto& shown = object.AddComponent<ui::RawImage>();
  shown.texture = &texture;
  // Half of the texture, from v 0.5 to 1. The draw command has to carry this rectangle unchanged.
  shown.set_uvRect({0, 0.5f, 1, 0.5f});
  const ScreenDrawSources sources = AddScreenDrawSources();
  // Runs a frame, rebuilds the draw list and returns a copy of the raw image's command, so a
  // result stays valid after the next rebuild. If the image is not drawn, the test is marked
  // failed and an empty command comes back.
  auto drawn = [&] {
    Step();
    render::FrameDrawList::Rebuild();
    for (const render::DrawCommand& command : render::FrameDrawList::commands()) {
      if (command.name == "Shown") return command;
    }
    ADD_FAILURE() << "the raw image is not drawn";
    return render::DrawCommand{};
  };

  EXPECT_FALSE(drawn().texture) << "nothing drew into it yet: its plain colour";
  Paint(texture, 9);
  const auto first = texture.pixels();
  const render::DrawCommand command = drawn();
  EXPECT_EQ(command.texture, first);
  EXPECT_EQ(command.uvRect, Rect(0, 0.5f, 1, 0.5f));
  // A new picture in the same texture, the canvas unchanged: the next frame shows it.
  Paint(texture, 10);
  // The two pictures must differ here, or the next check could pass with the first one still
  // shown.
  EXPECT_NE(texture.pixels(), first);
  EXPECT_EQ(drawn().texture, texture.pixels());
  // The sources were added by this test, so it also takes them out again at its end.
  RemoveScreenDrawSources(sources);
}

}  // namespace
}  // namespace platform::desktop
