// Canvas particles as a player sees them: a screenshot of an overlay canvas with a dark background, a
// particle graphic at the screen's centre and a white image drawn after it over one corner of its area.
// The particles are orange where they show, the background stays dark away from them, and the white
// image covers them where the two overlap, since the particles are sorted like any other graphic.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/particles/particle_system.h"
#include "tests/app/scene_screenshot.h"
#include "ui/particles/canvas_particle_system.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/png_file.h"

namespace hollin {
namespace {

using platform::GameObject;
namespace ui = platform::ui;

constexpr const char* SCENE = "ParticleLook";
constexpr float SCALE = 0.5f;
constexpr float PROFILE_HEIGHT = 2340;  // the default device profile: 1080 x 2340
constexpr platform::Vector2 CENTRE{540, 1170};
constexpr float PARTICLE_SIZE = 60;
constexpr int PARTICLES = 50;
constexpr platform::Color BACKGROUND{0.08f, 0.1f, 0.16f, 1};
constexpr platform::Color ORANGE{1, 0.5f, 0, 1};
constexpr platform::Vector2 COVER_OFFSET{10, 10};
constexpr platform::Vector2 COVER_SIZE{50, 50};

// What the graphic held at the end of each frame.
struct Seen {
  std::size_t vertices = 0;
  int live = 0;
  int frames = 0;
};
Seen seen;

class MeshProbe final : public platform::SceneComponent {
 public:
  CanvasParticleSystem* graphic = nullptr;

 protected:
  void LateUpdate() override {
    seen.vertices = graphic->mesh().vertices.size();
    seen.live = graphic->pfx->particleCount();
    ++seen.frames;
  }
};

// A UI object of `size` whose pivot sits `offset` from the screen's centre.
GameObject& AtCentre(const char* name, platform::Transform& parent, platform::Vector2 offset,
                     platform::Vector2 size, platform::Vector2 pivot) {
  GameObject& object = ui::CreateUiObject(name, &parent);
  ui::RectTransform& t = ui::RectOf(object);
  t.set_anchorMin({0.5f, 0.5f});
  t.set_anchorMax({0.5f, 0.5f});
  t.set_pivot(pivot);
  t.set_sizeDelta(size);
  t.set_anchoredPosition(offset);
  return object;
}

void BuildParticleLook(platform::Scene&) {
  GameObject& canvas = ui::CreateUiObject("Canvas");
  canvas.AddComponent<ui::Canvas>();
  GameObject& background = ui::CreateUiObject("Background", &canvas.transform());
  ui::RectOf(background).set_anchorMin({0, 0});
  ui::RectOf(background).set_anchorMax({1, 1});
  ui::RectOf(background).set_sizeDelta({0, 0});
  background.AddComponent<ui::Image>().set_color(BACKGROUND);

  // The particles sit on the emitter's pivot, the screen's centre.
  GameObject& emitter =
      AtCentre("Particles", canvas.transform(), {0, 0}, {PARTICLE_SIZE, PARTICLE_SIZE}, {0.5f, 0.5f});
  auto& system = emitter.AddComponent<platform::particles::ParticleSystem>();
  system.main.startSpeed = 0;
  system.main.startSize = PARTICLE_SIZE;
  system.main.startLifetime = 100;
  system.main.startColor = ORANGE;
  system.main.maxParticles = PARTICLES;
  system.emission.enabled = false;
  system.textureSheetAnimation.enabled = true;
  system.textureSheetAnimation.numTilesX = 4;
  system.textureSheetAnimation.numTilesY = 2;
  auto& graphic = emitter.AddComponent<CanvasParticleSystem>();
  graphic.pfx = &system;
  system.Play();
  system.Emit(PARTICLES);
  emitter.AddComponent<MeshProbe>().graphic = &graphic;

  // Over the upper right corner of the particles' square, drawn after them.
  AtCentre("Cover", canvas.transform(), COVER_OFFSET, COVER_SIZE, {0, 0}).AddComponent<ui::Image>();
}

PLATFORM_SCENE("ParticleLook", &BuildParticleLook);

std::array<int, 3> PixelAt(const platform::desktop::RgbaImage& image, float screenX, float screenY) {
  const auto x = static_cast<int>(std::floor(screenX * SCALE));
  const auto y = static_cast<int>(std::floor((PROFILE_HEIGHT - screenY) * SCALE));
  const std::uint8_t* p = image.at(x, y);
  return {p[0], p[1], p[2]};
}

void ExpectNear(std::array<int, 3> pixel, platform::Color color, const char* where) {
  const float channels[] = {color.r, color.g, color.b};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pixel[static_cast<std::size_t>(i)], std::lround(channels[i] * 255), 2)
        << where << ", channel " << i;
  }
}

TEST(ParticleLookTest, ParticlesShowInsideTheCanvasUnderTheGraphicsDrawnAfterThem) {
  const auto dir = std::filesystem::temp_directory_path() / "hollin_particle_look_test";
  std::filesystem::remove_all(dir);
  // Kept in the temp folder for a person to look at.
  const auto file = std::filesystem::temp_directory_path() / "hollin_particle_look.png";
  seen = {};
  ASSERT_EQ(testing::RunSceneScreenshot(SCENE, file, dir, 30, SCALE), 0);
  EXPECT_GE(seen.frames, 29);
  EXPECT_EQ(seen.live, PARTICLES);
  EXPECT_EQ(seen.vertices, 4u * static_cast<std::size_t>(seen.live));

  const auto image = platform::desktop::ReadPng(file);
  ASSERT_TRUE(image.has_value());
  ExpectNear(PixelAt(*image, CENTRE.x - 20, CENTRE.y - 20), ORANGE, "the particles");
  ExpectNear(PixelAt(*image, CENTRE.x + 5, CENTRE.y + 5), ORANGE, "the particles beside the cover");
  ExpectNear(PixelAt(*image, CENTRE.x + 20, CENTRE.y + 20), platform::Color::white(),
             "the cover over the particles");
  ExpectNear(PixelAt(*image, CENTRE.x + 50, CENTRE.y + 50), platform::Color::white(), "the cover alone");
  ExpectNear(PixelAt(*image, CENTRE.x - 20, CENTRE.y - 60), BACKGROUND, "just below the particles");
  ExpectNear(PixelAt(*image, 100, 300), BACKGROUND, "far from them");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hollin
#endif
