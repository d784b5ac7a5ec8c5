/*
 * Checks what ends a tween other than its own duration: a destroyed target, Kill or Complete by
 * target or id, KillAll, and engine shutdown. Watched tweens log each read, write and callback, so
 * an empty log proves that nothing was touched and an exact log fixes the order. Several tests
 * clear the log after the setup steps, so that only the entries caused by the action under test
 * are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/testing/engine_fixture.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_shortcuts.h"
#include "platform/tween/tween.h"

namespace platform::tween {
namespace {

using Log = std::vector<std::string>;

class TweenTargetsTest : public testing::EngineFixture {
 protected:
  // A value tween that logs every touch of its value and every callback under `name`.
  Tween Watched(const std::string& name, Log& log, float duration = 1) {
    // The getter returns a constant and the setter throws its value away; what counts is when they
    // are called. The name is copied into each lambda because they outlive this call, while the
    // log must outlive the tween.
    return To<float>(
               [&log, name] {
                 log.push_back(name + " get");
                 return 0.0f;
               },
               [&log, name](float) { log.push_back(name + " set"); }, 1.0f, duration)
        .OnUpdate([&log, name] { log.push_back(name + " update"); })
        .OnComplete([&log, name] { log.push_back(name + " complete"); })
        .OnKill([&log, name] { log.push_back(name + " kill"); });
  }
};

TEST_F(TweenTargetsTest, ATweenOnADestroyedTargetStopsWithoutTouchingIt) {
  Log log;
  GameObject& owner = GameObject::Create("owner");
  Tween tween = Watched("t", log).SetTarget(&owner);
  // A task waiting on the tween has to complete even though the tween never reaches its end, or
  // its awaiter would hang.
  async::Task<> done = tween.AsTask();
  Step(1, 0.25);
  Object::DestroyImmediate(&owner);
  log.clear();
  Step(3, 0.25);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(done.IsCompleted());
}

TEST_F(TweenTargetsTest, KillingOrCompletingAfterTheTargetIsGoneRunsNoCallback) {
  Log log;
  GameObject& first = GameObject::Create("first");
  GameObject& second = GameObject::Create("second");
  Tween killed = Watched("killed", log).SetTarget(&first);
  Tween completed = Watched("completed", log).SetTarget(&second);
  Object::DestroyImmediate(&first);
  Object::DestroyImmediate(&second);
  killed.Kill();
  completed.Complete();
  // Nothing is left to count: both tweens were already dropped together with their targets.
  EXPECT_EQ(KillAll(), 0);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(completed.IsActive());
}

TEST_F(TweenTargetsTest, AShortcutStopsWhenItsObjectIsDestroyedAtTheEndOfAFrame) {
  GameObject& mover = GameObject::Create("mover");
  // No SetTarget here: the shortcut ties the tween to the mover by itself.
  Tween tween = DOMove(mover.transform(), Vector3(10, 0, 0), 1).SetEase(Ease::Linear);
  Step(1, 0.25);
  Object::Destroy(&mover);
  Step(1, 0.25);  // still alive during this frame; gone at its end
  Step(1, 0.25);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTargetsTest, APausedTweenOnADestroyedTargetIsDroppedToo) {
  Log log;
  GameObject& owner = GameObject::Create("owner");
  Tween tween = Watched("t", log).SetTarget(&owner);
  tween.Pause();
  Object::DestroyImmediate(&owner);
  // A paused tween does not advance, yet the frame still notices that its target is gone.
  Step(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTargetsTest, APartOnADestroyedTargetIsSkippedWhileTheSequenceGoesOn) {
  Log log;
  GameObject& owner = GameObject::Create("owner");
  Sequence sequence = NewSequence();
  sequence.Append(Watched("gone", log).SetTarget(&owner)).Append(Watched("kept", log));
  Step(2, 0.25);
  Object::DestroyImmediate(&owner);
  log.clear();
  // Ten frames in total make 2.5 s, more than the two one-second parts need.
  Step(8, 0.25);
  // rfind with position 0 matches only at the beginning, so this checks that no entry starts with
  // "gone".
  for (const auto& entry : log) EXPECT_EQ(entry.rfind("gone", 0), std::string::npos) << entry;
  EXPECT_NE(std::find(log.begin(), log.end(), "kept complete"), log.end());
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTargetsTest, KillByTargetOrIdStopsOnlyThoseTweens) {
  Log log;
  GameObject& hand = GameObject::Create("hand");
  GameObject& other = GameObject::Create("other");
  Watched("a", log).SetTarget(&hand);
  Watched("b", log).SetTarget(&other);
  Watched("c", log).SetTarget(&hand);
  Watched("d", log).SetId("fog");
  // Kill returns how many tweens it stopped, so a repeated call gives 0.
  EXPECT_EQ(Kill(&hand), 2);
  EXPECT_EQ(Kill(&hand), 0);
  EXPECT_EQ(Kill(std::string_view("fog")), 1);
  // b is the only tween left and it has a target, so null matches nothing.
  EXPECT_EQ(Kill(nullptr), 0);
  EXPECT_EQ(log, (Log{"a kill", "c kill", "d kill"}));
  log.clear();
  Step(1, 0.25);
  // The start value is read in the first frame that runs the tween, not when it is created.
  EXPECT_EQ(log, (Log{"b get", "b set", "b update"}));
}

TEST_F(TweenTargetsTest, CompleteByTargetFinishesTheTweensWithTheirCompletion) {
  Log log;
  GameObject& root = GameObject::Create("root");
  Watched("a", log).SetTarget(&root);
  Watched("b", log).SetTarget(&root).SetAutoKill(false);
  Watched("c", log);
  // Completing a tween that has not run yet starts it first, hence the "get" entries. a is then
  // killed, while b stays because auto-kill is off; c has no target and is not touched.
  EXPECT_EQ(Complete(&root), 2);
  EXPECT_EQ(Complete(&root), 0);  // b is complete and waits; a is gone
  EXPECT_EQ(log, (Log{"a get", "a set", "a update", "a complete", "a kill", "b get", "b set", "b update",
                      "b complete"}));
}

TEST_F(TweenTargetsTest, KillAllStopsEveryTweenInCreationOrder) {
  Log log;
  Watched("a", log);
  Watched("b", log).SetUpdate(UpdateType::Late);
  Watched("c", log).SetUpdate(UpdateType::Fixed);
  Sequence sequence = NewSequence();
  sequence.Append(Watched("part", log));
  // a, b, c and the sequence make four. The different update types do not change the order, and
  // the part's own kill callback stays silent.
  EXPECT_EQ(KillAll(), 4);  // the part goes with its sequence
  EXPECT_EQ(log, (Log{"a kill", "b kill", "c kill"}));
  EXPECT_EQ(KillAll(), 0);
}

TEST_F(TweenTargetsTest, KillAllWithCompleteFinishesEachFirst) {
  float value = 0;
  To<float>([&] { return value; }, [&](float v) { value = v; }, 5.0f, 3.0f);
  Step(1, 0.25);
  // The tween is only 0.25 s into its 3 s, so a value of 5 can come only from being completed
  // before the kill.
  EXPECT_EQ(KillAll(true), 1);
  EXPECT_EQ(value, 5);
}

TEST_F(TweenTargetsTest, ShuttingTheEngineDownDropsEveryTweenWithoutCallbacks) {
  Log log;
  Tween tween = Watched("a", log);
  SetDefaultEase(Ease::InBack);
  Step(1, 0.25);
  log.clear();
  // Unlike KillAll, shutting down runs no kill callbacks.
  Engine::Shutdown();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(log.empty());
  EXPECT_THROW(Watched("b", log), std::logic_error);  // no engine to run on

  EngineOptions options;
  options.dataDir = dataDir();
  Engine& next = Engine::Create(options);
  // The InBack set before the shutdown does not carry over to the new engine.
  EXPECT_EQ(DefaultEase(), Ease::OutQuad);
  float value = 0;
  To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  next.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

}  // namespace
}  // namespace platform::tween
