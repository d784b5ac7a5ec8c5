/*
 * Checks awaits that depend on the running engine: object destruction, scene loads, completions
 * from worker threads and cached asset loads. The tests start a coroutine, step the engine's
 * frames and then look at the task, so what is complete before and after a step is part of the
 * behaviour under test. Worker threads are joined before the main thread reads what they wrote,
 * which keeps the plain local variables free of data races.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/async/asset_loader.h"
#include "platform/async/awaiters.h"
#include "platform/async/destroy_token.h"
#include "platform/async/scene_awaiter.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/when.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/text_asset.h"
#include "platform/engine/time.h"
#include "platform/testing/engine_fixture.h"

namespace platform::async {
namespace {

using namespace std::chrono_literals;

// Creates a single root object, which gives the root count of 1 that the load test expects.
void BuildWaitedScene(Scene&) {
  GameObject::Create("Built");
}
PLATFORM_SCENE("AsyncWaitedScene", &BuildWaitedScene);

class EngineAwaitTest : public platform::testing::EngineFixture {};

// A routine that must end with its object: game time, cancelled by the object's destruction.
Task<> ParkRoutine(CancellationToken token, bool* finished) {
  // Three seconds are more than the few frames the test steps, so "finished" could be set only if
  // the cancellation failed to stop the routine.
  co_await Delay(3s, DelayType::DeltaTime, Timing::Update, token);
  *finished = true;
}

TEST_F(EngineAwaitTest, TheDestroyTokenFiresWhenTheObjectIsReallyDestroyed) {
  GameObject& vehicle = GameObject::Create("Vehicle");
  CancellationToken token = GetCancellationTokenOnDestroy(vehicle);
  bool finished = false;
  Task<> park = ParkRoutine(GetCancellationTokenOnDestroy(vehicle), &finished);
  Step();
  // Starts as true so that the check for false also fails if the callback below does not run at
  // all.
  bool cancelledInFrameOfDestroy = true;
  PlayerLoop::Add(Timing::LateUpdate, [&] {
    Object::Destroy(&vehicle);
    cancelledInFrameOfDestroy = token.IsCancellationRequested();
    return true;
  });
  Step();
  EXPECT_FALSE(cancelledInFrameOfDestroy);  // Destroy waits for the end of the frame
  EXPECT_TRUE(token.IsCancellationRequested());
  // The token fires at the end of the frame, after the wait's Update poll has passed. The routine
  // therefore sees it one frame later.
  EXPECT_FALSE(park.IsCompleted());
  Step();
  EXPECT_TRUE(park.IsCanceled());
  EXPECT_FALSE(finished);
}

TEST_F(EngineAwaitTest, AwaitingASceneLoadResumesWithTheSceneBuilt) {
  // Stays empty until the code after the await has run, so comparing it with 1 checks both that
  // the routine resumed and that the scene was built by then.
  std::optional<int> roots;
  // The coroutine reaches its captures through this lambda object, so the lambda must stay alive
  // until the load has finished. Calling a temporary lambda with captures would leave them
  // dangling.
  auto load = [&]() -> Task<> {
    co_await SceneManager::LoadSceneAsync("AsyncWaitedScene");
    roots = SceneManager::GetSceneByName("AsyncWaitedScene")->rootCount();
  };
  Task<> loading = load();
  EXPECT_FALSE(loading.IsCompleted());
  EXPECT_TRUE(RunUntil([&] { return loading.IsCompleted(); }, 5));
  EXPECT_EQ(roots, 1);
  // Done already: goes on at once.
  auto again = []() -> Task<> { co_await SceneManager::LoadSceneAsync("AsyncWaitedScene"); };
  Task<> second = again();
  EXPECT_TRUE(RunUntil([&] { return second.IsCompleted(); }, 5));
}

TEST_F(EngineAwaitTest, AFailedSceneLoadRethrowsAtTheAwait) {
  auto load = []() -> Task<std::string> {
    try {
      // The failure comes out of the co_await as an exception, so an ordinary try block handles it
      // and the task ends with a value instead of a fault.
      co_await SceneManager::LoadSceneAsync("NoSuchScene");
    } catch (const std::exception&) {
      co_return std::string("failed");
    }
    co_return std::string("loaded");
  };
  Task<std::string> loading = load();
  ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }, 5));
  EXPECT_EQ(loading.GetResult(), "failed");
}

TEST_F(EngineAwaitTest, AWorkerCompletionComesBackThroughSwitchToMainThread) {
  TaskCompletionSource<int> source;
  std::thread::id main = std::this_thread::get_id();
  std::thread::id completedOn;
  std::thread::id resumedOn;
  auto routine = [&]() -> Task<int> {
    // Setting the result resumes the routine inside TrySetResult, on the thread that called it.
    // The lines after this await therefore run on the worker until the switch.
    int value = co_await source.task();
    completedOn = std::this_thread::get_id();
    co_await SwitchToMainThread();
    resumedOn = std::this_thread::get_id();
    co_return value;
  };
  Task<int> task = routine();
  std::thread worker([&] { source.TrySetResult(4); });
  worker.join();
  EXPECT_NE(completedOn, main);
  // The worker is finished, but the switch has only queued the rest of the routine. It takes a
  // frame on the main thread to run it.
  EXPECT_FALSE(task.IsCompleted());
  Step();
  EXPECT_EQ(resumedOn, main);
  EXPECT_EQ(task.GetResult(), 4);
  auto onMain = []() -> Task<> { co_await SwitchToMainThread(); };
  // On the main thread already, there is nothing to switch, so the task completes inside the call.
  EXPECT_TRUE(onMain().IsCompleted());
}

// A continuation that a worker's completion runs goes on on that worker, where it may await a wait on
// the engine's frames or race one: the main thread takes the await and the callback up at the next frame.
TEST_F(EngineAwaitTest, AWaitOnTheFramesAwaitedOnAWorkerIsTakenUpByTheMainThread) {
  TaskCompletionSource<int> source;
  std::thread::id main = std::this_thread::get_id();
  int start = Time::frameCount;
  // Both delays start on the main thread, so their frames count from here and not from the later
  // moment when the worker awaits them.
  Task<> delay = DelayFrames(3);
  Task<> shorter = DelayFrames(2);
  std::thread::id resumedOn;
  int resumedFrame = 0;
  int resumes = 0;
  auto routine = [&]() -> Task<> {
    co_await source.task();
    co_await delay;
    resumedOn = std::this_thread::get_id();
    resumedFrame = Time::frameCount;
    ++resumes;
  };
  Task<> task = routine();
  // Declared outside the worker so that the task outlives the thread. It is read again after the
  // join.
  Task<std::size_t> race;
  std::thread worker([&] {
    source.TrySetResult(1);
    race = WhenAny({shorter, delay});
  });
  worker.join();
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_FALSE(race.IsCompleted());
  // One step more than the longer delay needs: if the continuation were queued twice, the extra
  // resume would show in the count.
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(resumedOn, main);
  EXPECT_EQ(resumedFrame, start + 3);
  EXPECT_EQ(resumes, 1);
  EXPECT_TRUE(task.IsCompleted());
  // Index 0 is "shorter", the first in the list, whose two frames end before the three of "delay".
  EXPECT_EQ(race.GetResult(), 0u);
}

// Gives each test a content folder of its own with one text file. The address "audio/theme" is its
// path below "resources" without the extension.
class AssetLoaderTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::filesystem::path content = dataDir() / "content";
    std::filesystem::create_directories(content / "resources" / "audio");
    std::ofstream(content / "resources" / "audio" / "theme.txt") << "theme";
    ContentRoot::SetPath(content);
  }
  void TearDown() override {
    // The content root is set through a static call and is not tied to this fixture, so it is
    // cleared here to keep later tests from looking in this folder.
    ContentRoot::SetPath({});
    EngineFixture::TearDown();
  }
};

TEST_F(AssetLoaderTest, LoadsOnTheNextFrameAndSharesTheObjectUntilReleased) {
  AssetReference theme{"audio/theme"};
  Task<TextAsset*> first = AssetLoader::LoadAssetAsync<TextAsset>(theme);
  Task<TextAsset*> second = AssetLoader::LoadAssetAsync<TextAsset>(theme);
  EXPECT_FALSE(first.IsCompleted());
  Step();
  // Both requests were made before the step, and the one frame serves them with the same object.
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.GetResult()->text(), "theme");
  EXPECT_EQ(second.GetResult(), first.GetResult());
  EXPECT_TRUE(AssetLoader::LoadAssetAsync<TextAsset>(theme).IsCompleted());  // cached
  // One release is enough although three loads were made: the next load is pending again instead
  // of being served from the cache.
  AssetLoader::Release(theme);
  Task<TextAsset*> reloaded = AssetLoader::LoadAssetAsync<TextAsset>(theme);
  EXPECT_FALSE(reloaded.IsCompleted());
  Step();
  EXPECT_EQ(reloaded.GetResult()->text(), "theme");
}

TEST_F(AssetLoaderTest, AReloadedCollectionIsNotServedFromTheOldCache) {
  std::filesystem::create_directories(dataDir() / "content" / "configs");
  std::ofstream(dataDir() / "content" / "configs" / "collection.json") << "[]";
  AssetReference theme{"audio/theme"};
  Task<TextAsset*> before = AssetLoader::LoadAssetAsync<TextAsset>(theme);
  Step();
  ASSERT_TRUE(before.IsCompleted());
  // The reload frees what was found before it; a cached pointer would dangle.
  ConfigsCollection::Reload();
  // The result of "before" is not read from here on, since its object went with the old
  // collection. The test relies on the pending state instead of comparing pointers.
  Task<TextAsset*> after = AssetLoader::LoadAssetAsync<TextAsset>(theme);
  EXPECT_FALSE(after.IsCompleted()) << "served from the cache of the old collection";
  Step();
  ASSERT_TRUE(after.IsCompleted());
  EXPECT_EQ(after.GetResult()->text(), "theme");
}

TEST_F(AssetLoaderTest, AMissingAssetFaultsTheLoadWithItsAddress) {
  Task<TextAsset*> missing = AssetLoader::LoadAssetAsync<TextAsset>(AssetReference{"audio/none"});
  Step();
  ASSERT_TRUE(missing.IsFaulted());
  try {
    (void)missing.GetResult();
  } catch (const std::runtime_error& error) {
    // The message must contain the address, or the failed load could not be traced to its asset.
    EXPECT_NE(std::string(error.what()).find("audio/none"), std::string::npos);
  }
  // An empty reference is rejected within the call, without a step, unlike a missing address,
  // which faults on the next frame.
  EXPECT_TRUE(AssetLoader::LoadAssetAsync<TextAsset>(AssetReference{}).IsFaulted());
}

}  // namespace
}  // namespace platform::async
