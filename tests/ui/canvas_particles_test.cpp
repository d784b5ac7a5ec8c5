// Particles drawn in the canvas: one quad per live particle with its corners, colour, texture-sheet
// frame and age, the collapsed quads' bounds, the guards for odd systems, and the monitor that reports
// each particle's death and the end of them all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/desktop/canvas_draws.h"
#include "platform/engine/game_object.h"
#include "platform/particles/particle_system.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/testing/engine_fixture.h"
#include "ui/particles/canvas_particle_system.h"
#include "ui/particles/particles_monitor.h"

namespace hollin {
namespace {

using platform::GameObject;
using platform::Vector3;
using platform::Vector4;
using platform::anim::AnimationCurve;
using platform::particles::ParticleSystem;
using platform::particles::SheetAnimation;
using platform::particles::SimulationSpace;

// Emission is switched off and the start speed is 0, so particles exist only after Emit and stay
// at their spawn point; that is what lets the tests below state exact coordinates.
class CanvasParticlesTest : public platform::testing::EngineFixture {
 protected:
  // The two sides differ so that the collapsed-bounds test can tell them apart: its cube measures
  // 800 a side, the height and not the width.
  void Configure(platform::EngineOptions& options) override {
    options.device.screenWidth = 400;
    options.device.screenHeight = 800;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& root = platform::ui::CreateUiObject("Canvas");
    root.AddComponent<platform::ui::Canvas>();
    // The graphic's pivot at (100, 100); the particles spawn at (110, 120) in the world, so at (10, 20)
    // in the graphic's space.
    GameObject& object = platform::ui::CreateUiObject("Particles", &root.transform());
    platform::ui::RectTransform& rect = platform::ui::RectOf(object);
    // Both anchors sit on the same corner of the parent, which makes sizeDelta the plain size and
    // anchoredPosition an offset from that corner.
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_sizeDelta({40, 40});
    rect.set_anchoredPosition({100, 100});
    GameObject& emitter = GameObject::Create("Emitter");
    emitter.transform().set_position(Vector3(110, 120, 0));
    system = &emitter.AddComponent<ParticleSystem>();
    system->main.startLifetime = 2;
    system->main.startSpeed = 0;
    system->main.startSize = 4;
    system->main.maxParticles = 8;
    system->main.simulationSpace = SimulationSpace::World;
    system->emission.enabled = false;
    graphic = &object.AddComponent<CanvasParticleSystem>();
    graphic->pfx = system;
  }
  // Builds the mesh without time passing.
  const platform::ui::UIMesh& Build() {
    // A frame of zero length lets the graphic rebuild while the particles keep their ages, so a
    // test can build as often as it likes without any of them dying.
    Step(1, 0.0);
    return graphic->mesh();
  }

  ParticleSystem* system = nullptr;
  CanvasParticleSystem* graphic = nullptr;
};

TEST_F(CanvasParticlesTest, EachLiveParticleIsOneQuadAroundItsPositionInCornerOrder) {
  EXPECT_TRUE(Build().vertices.empty()) << "no particle, an empty mesh";
  system->Emit(2);
  const platform::ui::UIMesh& mesh = Build();
  ASSERT_EQ(mesh.vertices.size(), 8u);
  // The centre is (10, 20) and half of the start size 4 is 2, so x runs from 8 to 12 and y from 18
  // to 22. The order is lower left, upper left, upper right, lower right.
  const Vector3 corners[] = {{8, 18, 0}, {8, 22, 0}, {12, 22, 0}, {12, 18, 0}};
  // Without a texture sheet the corner coordinate appears twice, in x and y and again in z and w.
  // With a sheet only the first pair changes to the frame's tile.
  const Vector4 coords[] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}, {1, 0, 1, 0}};
  for (int k = 0; k < 4; ++k) {
    // Both particles lie at the same point; reading from vertex 4 checks the second quad, and so
    // also that each quad starts four vertices after the one before.
    EXPECT_EQ(mesh.vertices[4 + k].position, corners[k]) << "corner " << k;
    EXPECT_EQ(mesh.vertices[4 + k].uv0, coords[k]) << "corner " << k;
  }
  EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
  EXPECT_EQ(graphic->bounds().min(), Vector3(8, 18, 0));

  // Drawn as the canvas draws meshes, in screen pixels.
  std::vector<platform::render::DrawCommand> draws;
  platform::desktop::CollectCanvasDraws(draws);
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_TRUE(draws[0].mesh);
  // The quad's left edge is 8 in the graphic's space and the pivot is at 100 on the screen, which
  // gives 108.
  EXPECT_NEAR(draws[0].mesh->vertices[0].position.x, 108, 1e-3);
}

TEST_F(CanvasParticlesTest, IsDrawnInItsCanvasOrderAndNotAtAllWithoutParticles) {
  platform::Transform* canvas = graphic->transform().parent();
  for (const char* name : {"Under", "Over"}) {
    GameObject& image = platform::ui::CreateUiObject(name, canvas);
    image.AddComponent<platform::ui::Image>();
    platform::ui::RectOf(image).set_sizeDelta({50, 50});
    // The particles object was created first, so an image added now lands after it. Moving this
    // one to the front of the siblings puts the particles between the two images.
    if (name[0] == 'U') image.transform().SetAsFirstSibling();
  }
  const auto names = [] {
    std::vector<platform::render::DrawCommand> draws;
    platform::desktop::CollectCanvasDraws(draws);
    std::vector<std::string> out;
    for (const auto& draw : draws) out.push_back(draw.name);
    return out;
  };
  Build();
  EXPECT_EQ(names(), (std::vector<std::string>{"Under", "Over"})) << "an empty mesh draws nothing";
  system->Emit(3);
  Build();
  EXPECT_EQ(names(), (std::vector<std::string>{"Under", "Particles", "Over"}));
}

TEST_F(CanvasParticlesTest, DrawsItsTextureElseTheMaterialsElseTheDefaultWhite) {
  EXPECT_EQ(graphic->mainTexture(), "") << "the default white";
  platform::render::Texture sheet;
  sheet.set_name("sparks_sheet");
  graphic->material().mainTexture = &sheet;
  EXPECT_EQ(graphic->mainTexture(), "sparks_sheet");
  graphic->texture = "coin_sparkle";
  EXPECT_EQ(graphic->mainTexture(), "coin_sparkle");
  // The material holds a plain pointer to the local texture, and the graphic lives on until the
  // fixture is torn down, so the pointer is cleared before the texture goes out of scope.
  graphic->material().mainTexture = nullptr;
}

TEST_F(CanvasParticlesTest, ATextureSheetShowsTheFrameOfTheCurveAtTheParticlesPhase) {
  struct Case {
    const char* name;
    SheetAnimation mode;
    float curveValue;
    int row;
    Vector4 leftBottom;
  };
  // Four by two tiles make eight frames, counted from the top row while v counts from the bottom,
  // so the top row starts at v 0.5. Over the whole sheet 0.5 * 8 is frame 4, the first of the
  // lower row. A single row uses its four tiles: 0.99 * 4 gives column 3 at u 0.75, which in row 1
  // is frame 4 + 3 = 7, and 0.3 * 4 gives column 1 at u 0.25.
  const Case cases[] = {
      {"whole sheet at 0.5: frame 4, the bottom row's left tile",
       SheetAnimation::WholeSheet,
       0.5f,
       0,
       {0, 0, 0, 0}},
      {"whole sheet at 0: the top row's left tile", SheetAnimation::WholeSheet, 0, 0, {0, 0.5f, 0, 0}},
      {"single row 1 at 0.99: frame 7", SheetAnimation::SingleRow, 0.99f, 1, {0.75f, 0, 0, 0}},
      {"single row 0 at 0.3: frame 1", SheetAnimation::SingleRow, 0.3f, 0, {0.25f, 0.5f, 0, 0}},
  };
  // One particle serves every case, because Build lets no time pass and it never nears the end of
  // its life.
  system->Emit(1);
  for (const Case& c : cases) {
    system->textureSheetAnimation.enabled = true;
    system->textureSheetAnimation.numTilesX = 4;
    system->textureSheetAnimation.numTilesY = 2;
    system->textureSheetAnimation.animation = c.mode;
    system->textureSheetAnimation.rowIndex = c.row;
    // A constant curve gives the same value at any age, so the expected frame depends on the case
    // alone.
    system->textureSheetAnimation.frameOverTime = AnimationCurve::Constant(0, 1, c.curveValue);
    graphic->set_enabled(false);  // the sheet is taken when it is enabled
    graphic->set_enabled(true);
    const platform::ui::UIMesh& mesh = Build();
    ASSERT_EQ(mesh.vertices.size(), 4u) << c.name;
    EXPECT_EQ(mesh.vertices[0].uv0, c.leftBottom) << c.name;
    // Vertex 2 is the upper right corner: one tile further, 1/4 in u and 1/2 in v, while z and w
    // still span the full 0 to 1.
    EXPECT_EQ(mesh.vertices[2].uv0, c.leftBottom + Vector4(0.25f, 0.5f, 1, 1)) << c.name;
  }
}

TEST_F(CanvasParticlesTest, CollapsedQuadsCarryTheScreenCubeAndSizesAndAgeGoToTheSecondSet) {
  graphic->setCenterAsPosition = true;
  graphic->setScalesAndAgeToCoord1 = true;
  system->Emit(1);
  Step(1, 0.0);
  // Ten frames of 0.1 make 1 second of the 2 second lifetime, hence the age of 0.5 expected in
  // uv1.w.
  Step(10, 0.1);  // half of its life
  const platform::ui::UIMesh& mesh = graphic->mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // With the centre as position all four corners coincide at (110, 120) minus the pivot's (100,
  // 100).
  for (const auto& vertex : mesh.vertices) EXPECT_EQ(vertex.position, Vector3(10, 20, 0));
  EXPECT_EQ(Vector3(mesh.vertices[3].uv1.x, mesh.vertices[3].uv1.y, mesh.vertices[3].uv1.z),
            Vector3(4, 4, 4));
  EXPECT_NEAR(mesh.vertices[3].uv1.w, 0.5f, 1e-5f);
  // A single collapsed quad has no extent of its own, so the bounds are a cube taken from the
  // screen instead.
  EXPECT_EQ(graphic->bounds().size(), Vector3(800, 800, 800));

  // From the second particle on the bounds come from the mesh again, even when, as here, their
  // size is zero.
  system->Emit(1);
  Build();
  EXPECT_EQ(graphic->bounds().size(), Vector3()) << "two points at one place: the mesh's own bounds";
}

TEST_F(CanvasParticlesTest, OddSystemsDrawWithoutDividingByZeroOrOverflowing) {
  // More live particles than the count the buffers were sized for when enabled.
  system->main.maxParticles = 20;
  system->Emit(20);
  EXPECT_EQ(Build().vertices.size(), 80u);

  // The twenty particles are removed first, so that the four vertices expected below belong to the
  // one emitted next.
  system->Clear();
  system->main.startLifetime = 0;
  system->textureSheetAnimation.enabled = true;
  system->textureSheetAnimation.numTilesX = 2;
  // No lifetime and no cycles are the two values that the age and the frame's phase would
  // otherwise be divided or multiplied by.
  system->textureSheetAnimation.cycleCount = 0;
  graphic->setScalesAndAgeToCoord1 = true;
  graphic->set_enabled(false);
  graphic->set_enabled(true);
  system->Emit(1);
  // Rebuild runs straight after Emit with no frame in between, so the particle is meshed before
  // the system gets to simulate it.
  graphic->Rebuild();
  ASSERT_EQ(graphic->mesh().vertices.size(), 4u);
  EXPECT_EQ(graphic->mesh().vertices[0].uv0, Vector4(0, 0, 0, 0)) << "phase 0: the first frame";
  EXPECT_EQ(graphic->mesh().vertices[0].uv1.w, 1) << "no lifetime: as old as it gets";

  system->textureSheetAnimation.animation = static_cast<SheetAnimation>(7);
  graphic->set_enabled(false);
  graphic->set_enabled(true);
  graphic->Rebuild();
  EXPECT_EQ(graphic->mesh().vertices[1].uv0, Vector4(0, 1, 0, 1))
      << "an unknown mode draws without the sheet";
  // Enabling and rebuilding together log just one error, and it carries the object's name.
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("Particles"), std::string::npos);
}

class ParticlesMonitorTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& object = GameObject::Create("Pfx");
    system = &object.AddComponent<ParticleSystem>();
    system->main.loop = false;
    system->emission.enabled = false;
    monitor = &object.AddComponent<ParticlesMonitor>();
    monitor->pfx = system;
    Watch();
  }
  void Watch() {
    monitor->onUpdate = [this] { trace.push_back("update"); };
    // The seed tells the particles apart. The array is read when a death is reported, not when the
    // handler is set, so a test can fill it in after emitting.
    monitor->onParticleDeath = [this](uint32_t seed) {
      trace.push_back(seed == seeds[0] ? "first died" : seed == seeds[1] ? "second died" : "other died");
    };
    monitor->onAllParticlesDead = [this] { trace.push_back("all dead"); };
  }

  ParticleSystem* system = nullptr;
  ParticlesMonitor* monitor = nullptr;
  std::vector<std::string> trace;
  uint32_t seeds[2] = {};
};

TEST_F(ParticlesMonitorTest, ReportsEachDeathAndThenAllDeadInTheFrameTheLastOneDies) {
  // Frames without particles must not count as the end of them all: that report needs a particle
  // to have lived first.
  Step(3, 0.1);
  EXPECT_EQ(trace, (std::vector<std::string>{"update", "update", "update"})) << "never had particles";
  trace.clear();

  // The lifetimes fall between the 0.1 steps, so rounding cannot move a death to another frame:
  // 0.15 is passed in the second frame and 0.35 in the fourth. Within a frame the update comes
  // first, then the death, then the end of all.
  system->main.startLifetime = 0.15f;
  system->Emit(1);
  system->main.startLifetime = 0.35f;
  system->Emit(1);
  seeds[0] = system->particles()[0].randomSeed;
  seeds[1] = system->particles()[1].randomSeed;
  Step(4, 0.1);
  EXPECT_EQ(trace, (std::vector<std::string>{"update", "update", "first died", "update", "update",
                                             "second died", "all dead"}));

  trace.clear();
  system->Emit(1);
  Step(1, 0.1);
  // The particle is 0.1 into its 0.35 here and dies during the five frames that follow, yet
  // neither its death nor any further update reaches the trace.
  monitor->Reset();
  Step(5, 0.1);
  EXPECT_EQ(trace, (std::vector<std::string>{"update"})) << "a reset drops the actions and the seeds";
}

}  // namespace
}  // namespace hollin
