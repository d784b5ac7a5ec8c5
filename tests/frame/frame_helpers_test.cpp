/*
 * Exercises boot, graphics, asset, display, bounds and popup helpers against a running test
 * engine. Recording hooks stand in for the game services, so a test sets a hook, runs a command or
 * steps frames, and reads what was recorded. Hooks and several helpers keep process-wide state,
 * which is why the tests clear it between cases and at teardown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/boot/back_button_support.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/popup_frame_view.h"
#include "frame/utils/asset_factory.h"
#include "frame/utils/asset_service.h"
#include "frame/utils/fps_display.h"
#include "frame/utils/init_graphics_command.h"
#include "frame/utils/scene_component_extensions.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/text_asset.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

using platform::GameObject;

class RecordingUi final : public IGameUIService {
 public:
  bool Exists() const override { return true; }
  void DismissOpenPopup(bool fromBackButton) override { dismissed.push_back(fromBackButton); }
  std::vector<bool> dismissed;
};

class SwitchableTutorial final : public ITutorialHook {
 public:
  bool Exists() const override { return true; }
  bool IsTutorialRunning() const override { return running; }
  bool running = false;
};

// One object serves both hooks, so a single instance collects everything the graphics command
// does.
class RecordingGraphics final : public IGraphicsParametersHook, public IWorldHook {
 public:
  void SetMainLightCastShadows(bool on) override { shadows.push_back(on); }
  void ApplyCurvatureShaderParameters() override { ++curvature; }
  void SetDrawGroups(bool on) override { drawGroups.push_back(on); }
  std::vector<bool> shadows;
  int curvature = 0;
  std::vector<bool> drawGroups;
};

class FrameHelpersTest : public platform::testing::EngineFixture {
 protected:
  // Takes the flag as it stands when the engine asks for its options, so a derived fixture has to
  // set it earlier, in its constructor.
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = development_; }
  void TearDown() override {
    // The hooks still point at objects local to the test body, which are gone by now, so they are
    // cleared before the engine is taken down.
    ResetFrameHooks();
    EngineFixture::TearDown();
  }
  // Press and release go into separate frames, so a second call is a new key press and not a held
  // key.
  void PressAndReleaseBack() {
    platform::Input::QueueKey(platform::KeyCode::Escape, true);
    Step();
    platform::Input::QueueKey(platform::KeyCode::Escape, false);
    Step();
  }
  bool development_ = true;
};

TEST_F(FrameHelpersTest, BackButtonClosesTheTopScreenUnlessATutorialRuns) {
  RecordingUi ui;
  SwitchableTutorial tutorial;
  Hook<IGameUIService>::Set(&ui);
  Hook<ITutorialHook>::Set(&tutorial);
  // Starts as true so that the check after the first frame proves the handler switched it off.
  platform::Input::backButtonLeavesApp = true;

  AddAndroidBackButtonSupportCommand().Execute();
  AddAndroidBackButtonSupportCommand().Execute();  // a second boot step makes no second handler
  EXPECT_EQ(platform::Object::FindObjectsOfType<BackButtonSupportBehaviour>().size(), 1u);
  Step();
  EXPECT_FALSE(platform::Input::backButtonLeavesApp);

  PressAndReleaseBack();
  EXPECT_EQ(ui.dismissed, std::vector<bool>{true});
  tutorial.running = true;
  PressAndReleaseBack();
  // Still one entry: with the tutorial running, the second press reached no popup.
  EXPECT_EQ(ui.dismissed.size(), 1u);
}

TEST_F(FrameHelpersTest, GraphicsStartFollowsTheShadowsSetting) {
  struct Case {
    std::optional<int> pref;
    std::vector<bool> shadows;
  };
  // A missing preference counts as shadows on, the same as 1; only the stored 0 turns them off.
  const Case cases[] = {{std::nullopt, {true}}, {1, {true}}, {0, {false}}};
  for (const Case& c : cases) {
    RecordingGraphics graphics;
    Hook<IGraphicsParametersHook>::Set(&graphics);
    Hook<IWorldHook>::Set(&graphics);
    // The preference outlives an iteration, so it is removed first; otherwise the row without a
    // value could read an old one.
    platform::PlayerPrefs::DeleteKey("CUSTOMISATION_SHADOWS");
    if (c.pref) platform::PlayerPrefs::SetInt("CUSTOMISATION_SHADOWS", *c.pref);
    InitGraphicsCommand().Execute();
    EXPECT_EQ(graphics.shadows, c.shadows);
    EXPECT_EQ(graphics.curvature, 1);
    EXPECT_EQ(graphics.drawGroups, std::vector<bool>{true});
    // graphics is destroyed at the end of each round, so the hooks must let go of it here.
    ResetFrameHooks();
  }
}

TEST_F(FrameHelpersTest, AssetsKeptGloballySurviveTheSharedRelease) {
  // The factory's tracking is static, so anything kept from before is dropped first.
  AssetFactory::ReleaseGlobal();
  // Loads need no asset here: the factory only tracks what was asked for and releases it together.
  auto scoped = AssetFactory::LoadAssetAsync<platform::TextAsset>({"missing/scoped"});
  auto global = AssetFactory::LoadAssetAsync<platform::TextAsset>({"missing/global"}, true);
  EXPECT_TRUE(AssetFactory::IsLoaded("missing/scoped"));
  // Drops the scoped load only; the one requested with true stays until the service is disposed.
  AssetFactory::ReleaseAll();
  EXPECT_FALSE(AssetFactory::IsLoaded("missing/scoped"));
  EXPECT_TRUE(AssetFactory::IsLoaded("missing/global"));
  AssetService().Dispose();  // the service goes at reload, and every asset with it
  EXPECT_FALSE(AssetFactory::IsLoaded("missing/global"));
  Step();  // there is no such asset: both loads fault, and the faults are seen here
  // The handles stay usable after the release and still report how their loads ended.
  EXPECT_TRUE(scoped.IsFaulted());
  EXPECT_TRUE(global.IsFaulted());
  EXPECT_THROW(scoped.GetResult(), std::runtime_error);
  EXPECT_THROW(global.GetResult(), std::runtime_error);
}

TEST_F(FrameHelpersTest, FpsDisplayTogglesAndReadsTheSmoothedFrameTime) {
  // There is no display until the first Toggle creates one.
  ASSERT_EQ(FpsDisplay::Instance(), nullptr);
  FpsDisplay::Toggle();
  FpsDisplay* display = FpsDisplay::Instance();
  ASSERT_NE(display, nullptr);
  // Thirty equal frames let the smoothed value settle: 1/60 s is 16.67 ms, shown as 16.7.
  Step(30, 1.0 / 60.0);
  EXPECT_EQ(display->Text(), "16.7 ms (60 fps)");
  ASSERT_NE(display->label, nullptr);
  EXPECT_EQ(display->label->text(), display->Text());
  // Hides the object instead of destroying it, so display stays valid and the next Toggle shows
  // the same one.
  FpsDisplay::Toggle();
  EXPECT_FALSE(display->gameObject().activeSelf());
  FpsDisplay::Toggle();
  EXPECT_TRUE(display->gameObject().activeSelf());
  EXPECT_EQ(FpsDisplay::Instance(), display);
}

class ReleaseBuildHelpersTest : public FrameHelpersTest {
 protected:
  // Set in the constructor because SetUp would be too late if the engine is configured there
  // first.
  ReleaseBuildHelpersTest() { development_ = false; }
};

TEST_F(ReleaseBuildHelpersTest, FpsDisplayIsForDevelopmentBuildsOnly) {
  FpsDisplay::Toggle();
  EXPECT_EQ(FpsDisplay::Instance(), nullptr);
}

// A bounds source with a freely chosen box, so a test can tell from the result which component was
// picked.
class BoxSource : public platform::SceneComponent, public IWorldBoundsSource {
 public:
  platform::Bounds box;
  bool tutorial = false;
  platform::Bounds WorldBounds() const override { return box; }
  bool IsTutorialClickable() const override { return tutorial; }
};

TEST_F(FrameHelpersTest, ObjectBoundsPreferTheTutorialClickableThenAnyBoundsThenTheUiRectangle) {
  auto& camera = GameObject::Create("Camera").AddComponent<platform::render::Camera>();
  camera.orthographic = true;
  const platform::Bounds rendererBox({0, 0, 10}, {2, 2, 2});
  const platform::Bounds clickableBox({1, 1, 10}, {4, 4, 2});

  GameObject& both = GameObject::Create("Both");
  // The plain source is added first, so simply taking the first one found would give the wrong
  // box.
  both.AddComponent<BoxSource>().box = rendererBox;
  auto& clickable = both.AddComponent<BoxSource>();
  clickable.box = clickableBox;
  clickable.tutorial = true;
  auto rect = SceneComponentExtensions::Find2dBounds(both, camera);
  ASSERT_TRUE(rect.has_value());
  EXPECT_EQ(*rect, SceneComponentExtensions::Find2dBounds(clickableBox, camera));

  GameObject& renderer = GameObject::Create("Renderer");
  renderer.AddComponent<BoxSource>().box = rendererBox;
  EXPECT_EQ(SceneComponentExtensions::Find2dBounds(renderer, camera),
            SceneComponentExtensions::Find2dBounds(rendererBox, camera));

  // A mesh renderer's projected bounds come after a tutorial clickable and before other sources.
  auto cube = std::make_shared<platform::render::Mesh>();
  // Two opposite corners are enough for bounds of size 2 around the origin. Moved to (3, 0, 10),
  // they become the box expected below.
  cube->SetVertices({{-1, -1, -1}, {1, 1, 1}});
  cube->RecalculateBounds();
  GameObject& drawn = GameObject::Create("Drawn");
  drawn.transform().set_position({3, 0, 10});
  drawn.AddComponent<platform::render::MeshFilter>().sharedMesh = cube;
  drawn.AddComponent<platform::render::MeshRenderer>();
  // Its box differs from the mesh bounds, so the result shows which of the two won.
  drawn.AddComponent<BoxSource>().box = clickableBox;
  EXPECT_EQ(SceneComponentExtensions::Find2dBounds(drawn, camera),
            SceneComponentExtensions::Find2dBounds(platform::Bounds({3, 0, 10}, {2, 2, 2}), camera));
  // The same source now outranks the mesh renderer, with nothing changed but the flag.
  drawn.GetComponent<BoxSource>()->tutorial = true;
  EXPECT_EQ(SceneComponentExtensions::Find2dBounds(drawn, camera),
            SceneComponentExtensions::Find2dBounds(clickableBox, camera));

  GameObject& ui = GameObject::CreateWithTransform<platform::ui::RectTransform>("Ui");
  auto& uiRect = static_cast<platform::ui::RectTransform&>(ui.transform());
  uiRect.set_sizeDelta({30, 40});
  // A UI object gives its own 30 by 40 rectangle, not one projected through the camera.
  EXPECT_EQ(SceneComponentExtensions::Find2dBounds(ui, camera), uiRect.rect());

  // With no renderer, source or UI rectangle, the result is empty rather than a zero-sized box.
  EXPECT_FALSE(SceneComponentExtensions::Find2dBounds(GameObject::Create("Plain"), camera).has_value());
}

TEST_F(FrameHelpersTest, PopupFrameLabelIsOptional) {
  GameObject& object = GameObject::CreateWithTransform<platform::ui::RectTransform>("Frame");
  auto& frame = object.AddComponent<PopupFrameView>();
  // label is still null here, so SetLabel has to leave it alone.
  frame.SetLabel("no label: nothing happens");
  frame.label = &object.AddComponent<platform::ui::Text>();
  frame.SetLabel("Title");
  EXPECT_EQ(frame.label->text(), "Title");
}

}  // namespace
}  // namespace hollin
