/*
 * Shows simulated videos with their overlay on a real canvas and ends them by tapping its buttons.
 * SetUp builds an event system and a coloured scene, turns the overlay on and loads a video, so a
 * test can request a show at once. Taps go through the simulated input to the button found by
 * name, and the results come back through the ads fixture's queue. In desktop builds the overlay
 * is also drawn offscreen and one pixel is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/standalone_input_module.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/video_overlay.h"
#include "platform/testing/input_sim.h"
#include "tests/platform/sdk/ads_fixture.h"
#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/canvas_draws.h"
#include "platform/desktop/desktop_window.h"
#endif

namespace platform::sdk::testing {
namespace {

using ::testing::ElementsAre;

class VideoOverlayTest : public AdsFixture {
 protected:
  // The tapped positions and the sampled pixel depend on this screen size.
  void Configure(EngineOptions& options) override {
    options.device.screenWidth = 400;
    options.device.screenHeight = 800;
  }

  void SetUp() override {
    AdsFixture::SetUp();
    GameObject& events = GameObject::Create("EventSystem");
    events.AddComponent<ui::EventSystem>();
    events.AddComponent<ui::StandaloneInputModule>();
    // A small scene under the overlay.
    GameObject& scene = ui::CreateUiObject("Scene");
    scene.AddComponent<ui::Canvas>();
    GameObject& board = ui::CreateUiObject("Board", &scene.transform());
    ui::RectOf(board).set_anchorMin({0, 0});
    ui::RectOf(board).set_anchorMax({1, 1});
    ui::RectOf(board).set_sizeDelta({0, 0});
    board.AddComponent<ui::Image>().set_color(Color(0.9f, 0.8f, 0.3f, 1));
    sim->ShowOverlay(true);
    // No delay, so the single frame below loads the first video, and the second is ready soon
    // after the first closes.
    sim->SetFillDelay(0);
    Init();
    Run(0.1);
  }

  // Null while no video is on screen, which the test uses to see that the overlay has gone.
  GameObject* Overlay() {
    auto* overlay = Object::FindFirstObjectOfType<VideoOverlay>();
    return overlay ? &overlay->gameObject() : nullptr;
  }

  // The centre of a button of the overlay, in screen points.
  Vector2 Centre(const char* button) {
    // The overlay has to be open, as the pointer is used unchecked; the test asserts that before
    // its first tap.
    for (auto* found : Overlay()->GetComponentsInChildren<ui::Button>()) {
      if (found->name() == button) {
        std::array<Vector3, 4> corners;
        ui::RectOf(*found).GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: x from 100 to
        // 300 gives 200.
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
      }
    }
    // Marks the test as failed but lets it go on, with a point at the origin.
    ADD_FAILURE() << "no button " << button;
    return {};
  }

  std::vector<std::string> ShowNames() {
    auto names = Names();
    // Refills arrive between the shows and are not part of what the player did.
    std::erase_if(names, [](const std::string& name) { return name.starts_with("available"); });
    return names;
  }
};

TEST_F(VideoOverlayTest, ThePlayerClosesOneVideoWithoutTheRewardAndFailsAnother) {
  sim->sdk().ShowRewardedVideo("RefillEnergy2");
  Run(1.0);
  ASSERT_NE(Overlay(), nullptr) << "the video opened";
  EXPECT_EQ(Overlay()->GetComponent<ui::Canvas>()->sortingOrder, 32767);
#ifdef HOLLIN_HAS_DESKTOP
  {
    std::vector<render::DrawCommand> draws;
    desktop::CollectCanvasDraws(draws);
    desktop::DesktopWindow window({.scale = 1, .offscreen = true});
    window.Draw(draws);
    const auto picture = window.Capture();
    const auto file = dataDir() / "video_overlay.png";
    ASSERT_TRUE(desktop::WritePng(file, picture));
    // Keeps a copy of the picture, replacing an older one, only when the variable is set.
    if (const char* keep = std::getenv("HOLLIN_KEEP_OVERLAY_PNG"))
      std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    const std::uint8_t* middle = picture.at(200, 100);
    // The board's colour adds up to about 2.0 of 3, or 510 in bytes, so the limit of 240 fails if
    // the scene shows through undimmed.
    EXPECT_LT(middle[0] + middle[1] + middle[2], 3 * 80) << "the dark panel covers the scene";
  }
#endif
  platform::testing::InputSim input(engine());
  input.Tap(Centre("Close"));
  Drain();
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_THAT(ShowNames(), ElementsAre("opened", "impression RefillEnergy2 0.02 0.02", "closed"));
  // The default script would give the reward at 14.8 s, so running past that shows the close
  // cancelled it.
  Run(20);
  EXPECT_THAT(ShowNames(), ElementsAre("opened", "impression RefillEnergy2 0.02 0.02", "closed"))
      << "no reward after the player closed it";

  seen.clear();
  sim->sdk().ShowRewardedVideo("ShopOffer");
  Run(1.0);
  input.Tap(Centre("Fail"));
  Drain();
  Run(20);
  EXPECT_EQ(Overlay(), nullptr);
  // The failure takes the place of the close: no impression and no "closed" follow, even after 20
  // s.
  EXPECT_THAT(ShowNames(), ElementsAre("opened", "failed 520 Failed by the player"));
}

}  // namespace
}  // namespace platform::sdk::testing
