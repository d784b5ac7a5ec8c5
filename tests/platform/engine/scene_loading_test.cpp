/*
 * Loads and unloads scenes one frame at a time and checks what happens in which order. Builder
 * functions are registered under scene names, and a load request names one of them; Step then runs
 * the frame in which the builder does its work. Builders, LifeRecorder components and completion
 * callbacks append to the one list behind Calls(), so a single comparison proves their relative
 * order. Because that list is shared, it has to be cleared before the stretch a test wants to look
 * at.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "call_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_manager.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

using Strings = std::vector<std::string>;

void BuildTwoViews(Scene& scene) {
  // This entry and "built" mark the start and end of the builder, so the log shows whether an
  // Awake slipped in while objects were still being made.
  Calls().push_back("build " + scene.name());
  GameObject& first = GameObject::Create("first");
  first.AddComponent<LifeRecorder>();
  // The second object hangs under the first, which is why the scene has a single root.
  GameObject::Create("second", &first.transform()).AddComponent<LifeRecorder>();
  Calls().push_back("built");
}
PLATFORM_SCENE("TwoViews", &BuildTwoViews);

void BuildOther(Scene&) {
  GameObject::Create("other").AddComponent<LifeRecorder>();
}
PLATFORM_SCENE("Other", &BuildOther);

void BuildBroken(Scene&) {
  // Made before the throw, so that a failed load has an object to get rid of.
  GameObject::Create("partial").AddComponent<LifeRecorder>();
  throw std::runtime_error("builder broke");
}
PLATFORM_SCENE("Broken", &BuildBroken);

class SceneLoadingTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Cleared after the base set-up, so entries from earlier tests or from the fixture itself do
    // not count.
    Calls().clear();
  }
};

TEST_F(SceneLoadingTest, AdditiveLoadCompletesOnTheNextFrameAfterAwake) {
  AsyncOperation& load = SceneManager::LoadSceneAsync("TwoViews");
  load.OnCompleted([] { Calls().push_back("completed"); });
  EXPECT_FALSE(load.isDone());
  // The request alone builds nothing: until the next frame the scene cannot even be found by name.
  EXPECT_EQ(SceneManager::GetSceneByName("TwoViews"), nullptr);

  Step();

  EXPECT_TRUE(load.isDone());
  EXPECT_EQ(load.progress(), 1.0f);
  EXPECT_EQ(load.error(), nullptr);
  // The whole builder runs first, then Awake and OnEnable for the parent, then for the child. The
  // completion callback falls between that and Start, so a callback meets objects that are awake
  // but not yet started.
  EXPECT_EQ(Calls(), (Strings{"build TwoViews", "built", "first.Awake", "first.OnEnable", "second.Awake",
                              "second.OnEnable", "completed", "first.Start", "second.Start"}));
  Scene* scene = SceneManager::GetSceneByName("TwoViews");
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->isLoaded());
  ASSERT_EQ(scene->rootCount(), 1);
  EXPECT_EQ(scene->GetRootGameObjects()[0]->name(), "first");
  EXPECT_EQ(scene->GetRootGameObjects()[0]->transform().GetChild(0)->gameObject().scene(), scene);

  bool lateCallback = false;
  // A callback added to a finished operation runs inside OnCompleted itself, without waiting for
  // another frame.
  load.OnCompleted([&] { lateCallback = true; });
  EXPECT_TRUE(lateCallback);
}

TEST_F(SceneLoadingTest, SingleLoadKeepsOnlyObjectsThatSurviveLoads) {
  SceneManager::LoadSceneAsync("TwoViews");
  Step();
  GameObject& keeper = GameObject::Create("keeper");
  Object::DontDestroyOnLoad(keeper);
  // A Ptr turns false when its object is destroyed, so it can still be asked after the load, when
  // a plain reference to a destroyed object could not be used.
  Ptr<GameObject> kept(keeper);
  Ptr<GameObject> first(SceneManager::GetSceneByName("TwoViews")->GetRootGameObjects()[0]);
  Calls().clear();

  SceneManager::LoadScene("Other", LoadSceneMode::Single);
  Step();

  EXPECT_TRUE(kept);
  EXPECT_FALSE(first);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetSceneAt(0)->name(), "Other");
  EXPECT_EQ(&SceneManager::GetActiveScene(), SceneManager::GetSceneAt(0));
  // The keeper now lives in a separate scene that sceneCount() leaves out, hence the count of 1
  // above.
  EXPECT_EQ(kept->scene(), &SceneManager::DontDestroyOnLoadScene());
  // The old scene is taken down completely before the new one wakes: both OnDisable calls, then
  // both OnDestroy calls, then other.Awake. The keeper has no recorder and so adds no entry.
  EXPECT_EQ(Calls(), (Strings{"first.OnDisable", "second.OnDisable", "first.OnDestroy", "second.OnDestroy",
                              "other.Awake", "other.OnEnable", "other.Start"}));
}

TEST_F(SceneLoadingTest, UnloadDestroysAtEndOfFrameAndCompletesOnTheNext) {
  SceneManager::LoadSceneAsync("TwoViews");
  // This second scene stays loaded, so the count goes from 2 to 1 instead of reaching zero.
  SceneManager::LoadSceneAsync("Other");
  Step();
  ASSERT_EQ(SceneManager::sceneCount(), 2);
  Scene& scene = *SceneManager::GetSceneByName("TwoViews");
  Ptr<GameObject> first(scene.GetRootGameObjects()[0]);
  Calls().clear();

  AsyncOperation& unload = SceneManager::UnloadSceneAsync(scene);
  EXPECT_EQ(&SceneManager::UnloadSceneAsync(scene), &unload);  // asking twice is the same operation
  EXPECT_TRUE(first);
  // The first frame destroys the objects and takes the scene out of the count, yet the operation
  // reports done one frame later.
  Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(unload.isDone());
  EXPECT_EQ(Calls(), (Strings{"first.OnDisable", "second.OnDisable", "first.OnDestroy", "second.OnDestroy"}));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  Step();
  EXPECT_TRUE(unload.isDone());
  EXPECT_THROW(SceneManager::UnloadSceneAsync(scene), std::invalid_argument);
}

// Covers a name that was not registered and a builder that throws. Both failures travel in the
// operation and the error log; neither the request nor Step throws.
TEST_F(SceneLoadingTest, FailedLoadsCarryTheErrorAndLeaveNothingBehind) {
  for (const char* name : {"NoSuchScene", "Broken"}) {
    SCOPED_TRACE(name);
    // Each round expects exactly one logged error, so the one from the round before must go.
    ClearLogs();
    Calls().clear();
    AsyncOperation& load = SceneManager::LoadSceneAsync(name);
    bool called = false;
    load.OnCompleted([&] { called = true; });
    Step();
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(called);
    ASSERT_NE(load.error(), nullptr);
    EXPECT_THROW(std::rethrow_exception(load.error()), std::runtime_error);
    ASSERT_EQ(loggedErrors().size(), 1u);
    EXPECT_NE(loggedErrors()[0].find(name), std::string::npos);
    EXPECT_EQ(SceneManager::GetSceneByName(name), nullptr);
    // An empty log shows that the object made before the throw got neither Awake nor OnDestroy.
    EXPECT_TRUE(Calls().empty());
    // Passing true includes inactive objects, so a leftover that was merely switched off would be
    // found too.
    EXPECT_EQ(Object::FindFirstObjectOfType<LifeRecorder>(true), nullptr);
  }
}

TEST_F(SceneLoadingTest, ObjectsMadeOutsideABuilderGoToTheActiveScene) {
  SceneManager::LoadSceneAsync("Other");
  Step();
  SceneManager::LoadSceneAsync("TwoViews");
  Step();
  GameObject& loose = GameObject::Create("loose");
  // "Other" was loaded first and stays the active scene when "TwoViews" is added beside it.
  EXPECT_EQ(loose.scene()->name(), "Other");
  EXPECT_EQ(Object::FindFirstObjectOfType<LifeRecorder>()->name(), "other");
  // One recorder from "Other" and two from "TwoViews"; the loose object has none.
  EXPECT_EQ(Object::FindObjectsOfType<LifeRecorder>().size(), 3u);
}

}  // namespace
}  // namespace platform
