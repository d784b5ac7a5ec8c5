/*
 * Checks the order in which the engine calls component hooks when objects are created, switched on
 * and off, and destroyed. Each case is a script that acts on the engine and runs frames through
 * step, plus the exact list of calls it must leave. Recording components and the scripts write to
 * the one shared log behind Calls(), so markers such as "frame" show on which side of a step a
 * hook ran. The fixture empties that log before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "call_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

using Strings = std::vector<std::string>;

struct LifecycleCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // or underscores.
  const char* name;
  // Acts on a fresh engine; `step` runs one frame.
  std::function<void(const std::function<void()>& step)> script;
  // Compared as a whole: an extra call fails the case just as a missing or misplaced one does.
  Strings expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LifecycleCase. Failures then show the case name instead of raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
  *os << c.name;
}

class LifecycleOrderTest : public testing::EngineFixture,
                           public ::testing::WithParamInterface<LifecycleCase> {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The log outlives a single test. Clearing it after the base set-up also drops anything
    // recorded during that set-up.
    Calls().clear();
  }
};

TEST_P(LifecycleOrderTest, HooksRunInLifecycleOrder) {
  GetParam().script([this] { Step(); });
  EXPECT_EQ(Calls(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrderTest,
    ::testing::Values(
        LifecycleCase{"CreatedActive",
                      [](auto& step) {
                        // Awake and OnEnable come before the "frame" marker, so they run during
                        // this call, while Start waits for the first step and is not repeated in
                        // the second.
                        GameObject::Create("a").AddComponent<Recorder>();
                        Calls().push_back("frame");
                        step();
                        step();
                      },
                      {"a.Awake", "a.OnEnable", "frame", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                       "a.LateUpdate"}},
        LifecycleCase{"CreatedInactiveWakesOnFirstActivation",
                      [](auto& step) {
                        GameObject& a = GameObject::Create("a");
                        // Must come before AddComponent: on an active object, Awake would run as
                        // soon as the component is added.
                        a.SetActive(false);
                        a.AddComponent<LifeRecorder>();
                        // This frame must log nothing, as the object is still inactive: the
                        // expected list begins with "activate".
                        step();
                        Calls().push_back("activate");
                        a.SetActive(true);
                        step();
                      },
                      {"activate", "a.Awake", "a.OnEnable", "a.Start"}},
        LifecycleCase{
            "ReenabledGetsOnEnableButNoSecondAwakeOrStart",
            [](auto& step) {
              auto& b = GameObject::Create("a").AddComponent<LifeRecorder>();
              step();
              // The component is switched first and then its object. Each pair gives one OnDisable
              // and one OnEnable, and the last step would reveal a second Start.
              b.set_enabled(false);
              b.set_enabled(true);
              b.gameObject().SetActive(false);
              b.gameObject().SetActive(true);
              step();
            },
            {"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnEnable"}},
        LifecycleCase{"DisabledBeforeStartStartsOnlyOnceEnabled",
                      [](auto& step) {
                        auto& b = GameObject::Create("a").AddComponent<Recorder>();
                        // Comes before the first step, so Start is still owed. It is held back
                        // through the next frame and runs in the first frame after enabling.
                        b.set_enabled(false);
                        step();
                        Calls().push_back("enable");
                        b.set_enabled(true);
                        step();
                      },
                      {"a.Awake", "a.OnEnable", "a.OnDisable", "enable", "a.OnEnable", "a.Start", "a.Update",
                       "a.LateUpdate"}},
        LifecycleCase{"DestroyRunsOnDisableThenOnDestroyAtEndOfFrame",
                      [](auto& step) {
                        auto& b = GameObject::Create("a").AddComponent<LifeRecorder>();
                        step();
                        // Only asks for the destruction: "asked" is logged before OnDisable and
                        // OnDestroy, which follow during the next step.
                        Object::Destroy(&b.gameObject());
                        Calls().push_back("asked");
                        step();
                      },
                      {"a.Awake", "a.OnEnable", "a.Start", "asked", "a.OnDisable", "a.OnDestroy"}},
        LifecycleCase{"NeverActiveObjectGetsNoHooksWhenDestroyed",
                      [](auto& step) {
                        GameObject& a = GameObject::Create("a");
                        a.SetActive(false);
                        a.AddComponent<LifeRecorder>();
                        // The component never had Awake, so it gets neither OnDisable nor
                        // OnDestroy.
                        Object::Destroy(&a);
                        step();
                      },
                      {}},
        LifecycleCase{"DeactivatingAParentReachesChildrenParentFirst",
                      [](auto& step) {
                        GameObject& parent = GameObject::Create("p");
                        parent.AddComponent<LifeRecorder>();
                        GameObject::Create("c", &parent.transform()).AddComponent<LifeRecorder>();
                        step();
                        // No step follows these two calls, yet their hooks are expected, so they
                        // run inside SetActive itself, for the parent before the child.
                        parent.SetActive(false);
                        parent.SetActive(true);
                      },
                      {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start", "c.Start", "p.OnDisable",
                       "c.OnDisable", "p.OnEnable", "c.OnEnable"}},
        LifecycleCase{
            "EnabledDuringUpdateStartsNextFrame",
            [](auto& step) {
              struct Spawner : SceneComponent {
                void Update() override {
                  // Without this guard the second step would create another "late" object and add
                  // its Awake and OnEnable to the log.
                  if (done) return;
                  done = true;
                  GameObject::Create("late").AddComponent<Recorder>();
                }
                bool done = false;
              };
              GameObject::Create("s").AddComponent<Spawner>();
              // The new object gets Awake and OnEnable within this frame, but its Start, Update
              // and LateUpdate come only in the next one.
              step();
              Calls().push_back("frame");
              step();
            },
            {"late.Awake", "late.OnEnable", "frame", "late.Start", "late.Update", "late.LateUpdate"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
