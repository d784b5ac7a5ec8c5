// The render pipeline's shadow settings, read and written through the game's bridge, and the shadow
// switch of the player's settings reaching them once the UI service has started.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/hooks/frame_hooks.h"
#include "frame/utils/graphics_quality_helper.h"
#include "frame/utils/init_graphics_command.h"
#include "platform/engine/player_prefs.h"
#include "platform/render/pipeline_settings.h"
#include "tests/ui/ui_service_fixture.h"
#include "ui/graphics/expose_graphics_parameters.h"

namespace hollin::testing {
namespace {

using platform::Vector3;
using platform::render::PipelineSettings;
using platform::render::RenderPipeline;
using Bridge = ExposeGraphicsParameters;

// The pipeline settings are static and outlive a test, so they are reset on both sides: before, to
// start from known values, and after, to leave no change for the next test.
class GraphicsParametersTest : public UiTestSceneFixture {
 protected:
  void SetUp() override {
    UiTestSceneFixture::SetUp();
    RenderPipeline::ResetSettings();
  }
  void TearDown() override {
    RenderPipeline::ResetSettings();
    UiTestSceneFixture::TearDown();
  }
};

TEST_F(GraphicsParametersTest, EachPropertyReadsAndWritesThePipelineInUse) {
  // Each case is checked in both directions: a value written through the bridge must appear in the
  // settings, and one written to the settings must appear through the bridge. The lambdas capture
  // nothing and work on the static state.
  struct Case {
    std::string name;
    std::function<void()> writeThroughBridge;
    std::function<bool(const PipelineSettings&)> seenInSettings;
    std::function<void(PipelineSettings&)> writeSettings;
    std::function<bool()> seenThroughBridge;
  };
  // The two directions use different values. For the main light resolution the bridge writes 1024
  // and the settings then get 4096, so a bridge that kept its own copy would still answer 1024 and
  // fail.
  const Case cases[] = {
      {"main light shadows", [] { Bridge::MainLightCastShadows(false); },
       [](const PipelineSettings& s) { return !s.mainLightCastShadows; },
       [](PipelineSettings& s) { s.mainLightCastShadows = true; },
       [] { return Bridge::MainLightCastShadows(); }},
      {"additional light shadows", [] { Bridge::AdditionalLightCastShadows(true); },
       [](const PipelineSettings& s) { return s.additionalLightCastShadows; },
       [](PipelineSettings& s) { s.additionalLightCastShadows = false; },
       [] { return !Bridge::AdditionalLightCastShadows(); }},
      {"main light resolution", [] { Bridge::MainLightShadowResolution(1024); },
       [](const PipelineSettings& s) { return s.mainLightShadowResolution == 1024; },
       [](PipelineSettings& s) { s.mainLightShadowResolution = 4096; },
       [] { return Bridge::MainLightShadowResolution() == 4096; }},
      {"additional light resolution", [] { Bridge::AdditionalLightShadowResolution(256); },
       [](const PipelineSettings& s) { return s.additionalLightShadowResolution == 256; },
       [](PipelineSettings& s) { s.additionalLightShadowResolution = 128; },
       [] { return Bridge::AdditionalLightShadowResolution() == 128; }},
      {"two cascades", [] { Bridge::Cascade2Split(0.5f); },
       [](const PipelineSettings& s) { return s.cascade2Split == 0.5f; },
       [](PipelineSettings& s) { s.cascade2Split = 0.125f; },
       [] { return Bridge::Cascade2Split() == 0.125f; }},
      {"four cascades",
       [] {
         Bridge::Cascade4Split(Vector3{0.1f, 0.3f, 0.6f});
       },
       [](const PipelineSettings& s) {
         // Exact comparison of floats is fine here, because the same literals are only stored and
         // read back, never computed with.
         return s.cascade4Split.x == 0.1f && s.cascade4Split.y == 0.3f && s.cascade4Split.z == 0.6f;
       },
       [](PipelineSettings& s) {
         s.cascade4Split = Vector3{0.2f, 0.4f, 0.8f};
       },
       [] {
         const Vector3 v = Bridge::Cascade4Split();
         return v.x == 0.2f && v.y == 0.4f && v.z == 0.8f;
       }},
      {"soft shadows", [] { Bridge::SoftShadowsEnabled(false); },
       [](const PipelineSettings& s) { return !s.softShadows; },
       [](PipelineSettings& s) { s.softShadows = true; }, [] { return Bridge::SoftShadowsEnabled(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.writeThroughBridge();
    EXPECT_TRUE(c.seenInSettings(RenderPipeline::settings()));
    // The settings are changed in place through the reference that settings() returns, without
    // going through the bridge.
    c.writeSettings(RenderPipeline::settings());
    EXPECT_TRUE(c.seenThroughBridge());
  }
}

TEST_F(GraphicsParametersTest, TheShadowSwitchReachesThePipelineOnlyWhileTheUiServiceRuns) {
  // Shadows are on after the reset, so a switch to off that has no effect is easy to see.
  GraphicsQualityHelper::SetShadows(false);
  EXPECT_TRUE(RenderPipeline::settings().mainLightCastShadows) << "no owner installed yet";

  WriteState(UIState::None);
  StartUi();
  // Off comes first because on is the starting value; the switch back to on then shows that both
  // directions arrive.
  GraphicsQualityHelper::SetShadows(false);
  EXPECT_FALSE(RenderPipeline::settings().mainLightCastShadows);
  GraphicsQualityHelper::SetShadows(true);
  EXPECT_TRUE(RenderPipeline::settings().mainLightCastShadows);

  // Shadows are on at this point, so the call below would turn them off if the hook were still
  // installed. A hook left behind would also reach into a service that is gone.
  Services::Clear();
  GraphicsQualityHelper::SetShadows(false);
  EXPECT_TRUE(RenderPipeline::settings().mainLightCastShadows) << "the disposed service took its hook back";
}

// The pipeline starts each run with shadows on; the graphics start applies the player's choice both ways.
TEST_F(GraphicsParametersTest, TheGraphicsStartAppliesTheStoredShadowChoiceBothWays) {
  WriteState(UIState::None);
  // The UI service has to run before the command does, because the shadow switch reaches the
  // pipeline only through the service's hook.
  StartUi();
  for (const int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    // Each round starts with shadows on. The stored 0 must turn them off, and the stored 1 must
    // leave them on; without the reset the second round would start from the result of the first.
    RenderPipeline::ResetSettings();
    platform::PlayerPrefs::SetInt(GraphicsQualityHelper::SHADOWS_PREF, stored);
    InitGraphicsCommand().Execute();
    EXPECT_EQ(RenderPipeline::settings().mainLightCastShadows, stored == 1);
  }
}

}  // namespace
}  // namespace hollin::testing
