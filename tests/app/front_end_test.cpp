/*
 * Tests the frame loop, the choice of a front end from the command line flags, and short runs of
 * the whole app. A counting double shows how the loop pairs its begin and end calls, moves the
 * clock and reacts to a quit; real headless, window and offscreen front ends then go through the
 * same loop. The tests that need a window or a renderer are built only with the desktop part, and
 * a different set of expectations stands in for them without it.
 */
#include "app/front_end.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app_runner.h"
#include "app/command_line.h"
#include "app/demo_scene.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/frame_draw_list.h"
#include "platform/testing/engine_fixture.h"

namespace hollin::app {
namespace {

// Counts what the loop asks of it; asks the application to quit when its `quitAt`-th frame begins.
class CountingFrontEnd final : public FrontEnd {
 public:
  FrontEndKind kind() const override { return FrontEndKind::Headless; }
  double BeginFrame(platform::Engine&) override {
    ++begun;
    // The count is raised first, so `quitAt` is 1-based and its default of -1 never matches.
    if (begun == quitAt) platform::Application::Quit();
    // A quarter is exact in binary, so seven frames add up to 1.75 without rounding.
    return 0.25;
  }
  void EndFrame() override { ++ended; }
  void DrawFrame() override {}
  bool WriteScreenshot(const std::filesystem::path&) override { return false; }

  int begun = 0;
  int ended = 0;
  int quitAt = -1;
};

class FrameLoopTest : public platform::testing::EngineFixture {
 protected:
  void TearDown() override {
    // The draw list is static and a painting front end leaves it in use, so it is reset before the
    // engine goes away.
    platform::render::FrameDrawList::Reset();
    EngineFixture::TearDown();
  }
};

TEST_F(FrameLoopTest, RunsExactlyTheFramesAskedFor) {
  CountingFrontEnd frontEnd;
  double start = clock().RealtimeSeconds();
  RunFrameLoop(frontEnd, engine(), clock(), 7);
  EXPECT_EQ(frontEnd.begun, 7);
  EXPECT_EQ(frontEnd.ended, 7);
  // The clock moves by what the front end says each frame lasts.
  EXPECT_DOUBLE_EQ(clock().RealtimeSeconds() - start, 7 * 0.25);
  // Running out of frames ends the loop only; the engine is not told to quit.
  EXPECT_FALSE(engine().hasQuit());
}

TEST_F(FrameLoopTest, StopsAfterTheFrameInWhichQuittingWasAskedFor) {
  CountingFrontEnd frontEnd;
  frontEnd.quitAt = 3;
  // With no frame limit the quit is the only way out of the loop.
  RunFrameLoop(frontEnd, engine(), clock(), std::nullopt);
  EXPECT_EQ(frontEnd.begun, 3);
  // The quit comes inside the third BeginFrame, yet that frame is still ended, so begin and end
  // calls stay paired.
  EXPECT_EQ(frontEnd.ended, 3);
}

TEST_F(FrameLoopTest, RunsNoFrameOnceQuittingWasAskedFor) {
  CountingFrontEnd frontEnd;
  platform::Application::Quit();
  RunFrameLoop(frontEnd, engine(), clock(), 5);
  // A quit that is already pending is seen before the first frame, although five were allowed.
  EXPECT_EQ(frontEnd.begun, 0);
}

TEST_F(FrameLoopTest, HeadlessWithFramesRunsFixedStepsAsFastAsItCan) {
  CommandLine options;
  options.frames = 30;
  options.stepSeconds = 0.1;
  auto frontEnd = MakeFrontEnd(FrontEndKind::Headless, options);
  ASSERT_EQ(frontEnd->kind(), FrontEndKind::Headless);
  double start = clock().RealtimeSeconds();
  auto wallStart = std::chrono::steady_clock::now();
  RunFrameLoop(*frontEnd, engine(), clock(), options.frames);
  // 30 steps of 0.1 are 3 seconds of game time. The tolerance is there because 0.1 has no exact
  // binary form.
  EXPECT_NEAR(clock().RealtimeSeconds() - start, 3.0, 1e-9);
  // Half the simulated time is the limit, so a loop that waited for the wall clock would fail
  // here.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(), 1.5);
}

TEST_F(FrameLoopTest, HeadlessWithoutFramesKeepsPaceWithTheWallClock) {
  CommandLine options;
  options.stepSeconds = 0.05;
  auto frontEnd = MakeFrontEnd(FrontEndKind::Headless, options);
  auto wallStart = std::chrono::steady_clock::now();
  // The limit of 6 goes to the loop alone. `options.frames` stays unset, and that is what makes
  // the front end keep pace with real time.
  RunFrameLoop(*frontEnd, engine(), clock(), 6);
  // Six steps of 0.05 come to 0.3 seconds; the bound is five steps' worth, which leaves one step
  // of slack.
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(), 0.25);
}

TEST_F(FrameLoopTest, TheHeadlessFrontEndWritesNoScreenshot) {
  auto frontEnd = MakeFrontEnd(FrontEndKind::Headless, CommandLine{});
  auto file = std::filesystem::temp_directory_path() / "hollin_front_end_headless.png";
  EXPECT_FALSE(frontEnd->WriteScreenshot(file));
  EXPECT_FALSE(std::filesystem::exists(file));
}

CommandLine Flags(bool headless, bool screenshot) {
  CommandLine options;
  options.headless = headless;
  // The choice depends on a path being set; nothing is written to it here.
  if (screenshot) options.screenshot = std::filesystem::path("/tmp/out.png");
  return options;
}

#ifdef HOLLIN_HAS_DESKTOP

TEST(ChooseFrontEndTest, TheFlagsPickTheFrontEnd) {
  EXPECT_EQ(ChooseFrontEnd(Flags(false, false)), FrontEndKind::Window);
  EXPECT_EQ(ChooseFrontEnd(Flags(true, false)), FrontEndKind::Headless);
  EXPECT_EQ(ChooseFrontEnd(Flags(false, true)), FrontEndKind::Offscreen);
  // A screenshot needs a painted picture, so it wins over the headless flag when both are given.
  EXPECT_EQ(ChooseFrontEnd(Flags(true, true)), FrontEndKind::Offscreen);
  EXPECT_FALSE(RunsHeadless(FrontEndKind::Window));
  EXPECT_TRUE(RunsHeadless(FrontEndKind::Headless));
  // Offscreen counts as headless too: it paints but shows no window.
  EXPECT_TRUE(RunsHeadless(FrontEndKind::Offscreen));
}

// Points SDL at one video driver while it lives.
class VideoDriver {
 public:
  explicit VideoDriver(const char* name) {
    // Copied into a string at once, since the pointer from getenv may no longer be valid after
    // setenv.
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) old_ = old;
    setenv("SDL_VIDEODRIVER", name, 1);
  }
  ~VideoDriver() {
    if (old_) {
      setenv("SDL_VIDEODRIVER", old_->c_str(), 1);
    } else {
      // A variable that was not set before is removed again rather than left behind as an empty
      // value.
      unsetenv("SDL_VIDEODRIVER");
    }
  }

 private:
  std::optional<std::string> old_;
};

TEST_F(FrameLoopTest, AWindowThatCannotOpenGivesTheHeadlessFrontEnd) {
  VideoDriver none("hollin-no-such-driver");
  ::testing::internal::CaptureStderr();
  auto frontEnd = MakeFrontEnd(FrontEndKind::Window, CommandLine{});
  std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(frontEnd, nullptr);
  EXPECT_EQ(frontEnd->kind(), FrontEndKind::Headless);
  // The reason inside the parentheses comes from outside this test, so the message is checked in
  // two parts around it.
  EXPECT_NE(err.find("hollin: cannot open the window ("), std::string::npos) << err;
  EXPECT_NE(err.find("); running headless\n"), std::string::npos) << err;
}

TEST_F(FrameLoopTest, TheWindowRunsTheFramesOnTheSameLoop) {
  // SDL's dummy driver opens windows without a display. Declared before the front end, it is
  // destroyed after it, so the variable holds for the window's whole life.
  VideoDriver dummy("dummy");
  auto frontEnd = MakeFrontEnd(FrontEndKind::Window, CommandLine{});
  ASSERT_EQ(frontEnd->kind(), FrontEndKind::Window);
  double start = clock().RealtimeSeconds();
  RunFrameLoop(*frontEnd, engine(), clock(), 3);
  // Frames of the real time that passed, each at most a quarter second.
  double moved = clock().RealtimeSeconds() - start;
  EXPECT_GT(moved, 0);
  // The clock follows real time here, so only a range can be checked: three frames can move it by
  // 0.75 seconds at most.
  EXPECT_LE(moved, 3 * 0.25);
}

TEST_F(FrameLoopTest, OffscreenRunsFixedStepsAndWritesThePicture) {
  CommandLine options;
  options.stepSeconds = 0.5;
  options.scale = 0.1f;
  auto frontEnd = MakeFrontEnd(FrontEndKind::Offscreen, options);
  ASSERT_NE(frontEnd, nullptr);
  ASSERT_EQ(frontEnd->kind(), FrontEndKind::Offscreen);
  double start = clock().RealtimeSeconds();
  RunFrameLoop(*frontEnd, engine(), clock(), 4);
  // Four steps of 0.5 give exactly 2 seconds; unlike the window, offscreen does not follow real
  // time.
  EXPECT_DOUBLE_EQ(clock().RealtimeSeconds() - start, 2.0);
  auto file = std::filesystem::temp_directory_path() / "hollin_front_end_offscreen.png";
  // A picture left by an earlier run would make the existence check pass without a write.
  std::filesystem::remove(file);
  EXPECT_TRUE(frontEnd->WriteScreenshot(file));
  EXPECT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove(file);
  // The folder does not exist, so the write has to fail and be reported by the return value.
  EXPECT_FALSE(frontEnd->WriteScreenshot("/nonexistent-folder/out.png"));
}

// Only a front end that paints lays the canvases out into the draw list.
TEST_F(FrameLoopTest, OnlyAPaintingFrontEndLaysTheCanvasesOut) {
  // The scene has to be loaded first, or the empty list under the headless front end would prove
  // nothing. The headless half also has to come before the offscreen one, because making a
  // painting front end is what turns the layout on.
  RegisterDemoScene();
  platform::SceneManager::LoadSceneAsync(DEMO_SCENE, platform::LoadSceneMode::Single);
  Step(2);
  auto headless = MakeFrontEnd(FrontEndKind::Headless, CommandLine{});
  platform::render::FrameDrawList::Rebuild();
  EXPECT_TRUE(platform::render::FrameDrawList::commands().empty());
  CommandLine options;
  options.scale = 0.1f;
  auto offscreen = MakeFrontEnd(FrontEndKind::Offscreen, options);
  ASSERT_NE(offscreen, nullptr);
  platform::render::FrameDrawList::Rebuild();
  EXPECT_FALSE(platform::render::FrameDrawList::commands().empty());
}

TEST(RunAppTest, TheWindowedRunQuitsAfterItsFrames) {
  VideoDriver dummy("dummy");
  auto dir = std::filesystem::temp_directory_path() / "hollin_front_end_window_test";
  // Starts from an empty folder, so that no save or cloud file from an earlier run takes part.
  std::filesystem::remove_all(dir);
  CommandLine options;
  options.frames = 3;
  options.dataDir = dir / "data";
  options.cloudFile = dir / "cloud.sqlite";
  EXPECT_EQ(RunApp(options, DEMO_SCENE), 0);
  std::filesystem::remove_all(dir);
}

#else

TEST(ChooseFrontEndTest, WithoutTheDesktopEverythingRunsHeadless) {
  ::testing::internal::CaptureStderr();
  // Asking for nothing means a window, so the fallback to headless is announced on stderr.
  EXPECT_EQ(ChooseFrontEnd(Flags(false, false)), FrontEndKind::Headless);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "hollin: this build has no window; running headless\n");
  EXPECT_EQ(ChooseFrontEnd(Flags(true, false)), FrontEndKind::Headless);
  ::testing::internal::CaptureStderr();
  // A screenshot has no fallback: without a renderer there is no front end to choose, and the
  // result is empty.
  EXPECT_EQ(ChooseFrontEnd(Flags(false, true)), std::nullopt);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "hollin: this build has no renderer for --screenshot\n");
}

#endif

// Stands outside the desktop condition, so it runs in both kinds of build.
TEST(RunAppTest, TheHeadlessRunQuitsAfterItsFrames) {
  auto dir = std::filesystem::temp_directory_path() / "hollin_front_end_headless_test";
  std::filesystem::remove_all(dir);
  CommandLine options;
  options.headless = true;
  options.frames = 5;
  options.dataDir = dir / "data";
  options.cloudFile = dir / "cloud.sqlite";
  EXPECT_EQ(RunApp(options, DEMO_SCENE), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hollin::app
