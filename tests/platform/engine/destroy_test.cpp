/*
 * Checks when destroyed objects disappear, which callbacks run on the way and what their handles
 * report afterwards. While the engine plays, Destroy only marks the target and the end of the
 * frame removes it, so the tests call Step before they expect an empty handle. DestroyImmediate,
 * and Destroy after Quit, need no frame. The life cycle order is read from the call log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "call_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

class DestroyTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Calls().clear();
  }
};

TEST_F(DestroyTest, TakesEffectAtEndOfFrameAndEmptiesHandlesOfTheWholeHierarchy) {
  GameObject& parent = GameObject::Create("p");
  GameObject& child = GameObject::Create("c", &parent.transform());
  auto& behaviour = child.AddComponent<LifeRecorder>();
  Ptr<GameObject> parentHandle(parent);
  Ptr<GameObject> childHandle(child);
  Ptr<LifeRecorder> behaviourHandle(behaviour);

  // Asked for in Update: the objects still answer for the rest of the frame.
  struct Destroyer : SceneComponent {
    void Update() override {
      // Update runs again in later frames, when the handle has been reset, so only the first one
      // asks for destruction.
      if (!target) return;
      Object::Destroy(target.get());
      // Read right after the request, so true shows that Destroy did not empty the handle at once.
      stillThere = static_cast<bool>(target);
      target.reset();
    }
    Ptr<GameObject> target;
    bool stillThere = false;
  };
  auto& destroyer = GameObject::Create("d").AddComponent<Destroyer>();
  destroyer.target = parentHandle;
  std::size_t listenerCalls = 0;
  child.AddDestroyListener([&] {
    ++listenerCalls;
    Calls().push_back("listener");
  });

  Step();
  EXPECT_TRUE(destroyer.stillThere);
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(behaviourHandle);
  EXPECT_TRUE(parentHandle == nullptr);
  EXPECT_EQ(listenerCalls, 1u);
  // Skips the recorder's Awake and OnEnable, logged when it was added. Start still comes, because
  // the child lives until the end of the frame, and the listener runs after OnDestroy.
  EXPECT_EQ(CallsSince(2), (std::vector<std::string>{"c.Start", "c.OnDisable", "c.OnDestroy", "listener"}));
  EXPECT_THROW((void)behaviourHandle->enabled(), std::logic_error);
  EXPECT_TRUE(Object::FindObjectsOfType<LifeRecorder>(true).empty());
}

TEST_F(DestroyTest, DelayCountsGameTime) {
  Ptr<GameObject> handle(GameObject::Create("a"));
  Object::Destroy(handle.get(), 0.5f);
  Step(29, 1.0 / 60);  // 0.483 s
  EXPECT_TRUE(handle);
  // 31 frames of 1/60 s make 0.517 s, past the delay of 0.5 s.
  Step(2, 1.0 / 60);
  EXPECT_FALSE(handle);
}

TEST_F(DestroyTest, ComponentAloneLeavesItsObject) {
  GameObject& object = GameObject::Create("a");
  Ptr<LifeRecorder> behaviour(object.AddComponent<LifeRecorder>());
  Object::Destroy(behaviour.get());
  Step();
  EXPECT_FALSE(behaviour);
  EXPECT_EQ(object.GetComponent<LifeRecorder>(), nullptr);
  // Still there for the rest of the frame, so it starts.
  EXPECT_EQ(CallsSince(2), (std::vector<std::string>{"a.Start", "a.OnDisable", "a.OnDestroy"}));
  // A transform cannot be removed on its own; the request throws instead.
  EXPECT_THROW(Object::DestroyImmediate(&object.transform()), std::invalid_argument);
}

TEST_F(DestroyTest, ImmediateAtOnceAndWhenTheEngineIsNotPlaying) {
  Ptr<GameObject> first(GameObject::Create("a"));
  Object::DestroyImmediate(first.get());
  EXPECT_FALSE(first);

  // With the engine stopped no frame end will come, so Destroy has to act before it returns.
  engine().Quit();
  Ptr<GameObject> second(GameObject::Create("b"));
  Object::Destroy(second.get());
  EXPECT_FALSE(second);
  Object::Destroy(nullptr);  // ignored
}

}  // namespace
}  // namespace platform
