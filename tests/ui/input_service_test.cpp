/*
 * Checks how input locks switch the event system off and on, and how unusable config values are
 * replaced when the input service starts. Each lock is a handle whose release, explicit or by
 * leaving scope, counts once; the event system returns when none is held. The config tests plant
 * bad values before the service starts, then read the config and the logged errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input_fixture.h"
#include "platform/engine/configs_collection.h"
#include "ui/input/input_manager_config.h"

namespace hollin::testing {
namespace {

using InputLocks = InputFixture;

// Releases are tied to the handle: a bare counter would reach zero on the second release of tab
// and switch the event system on while pin still holds.
TEST_F(InputLocks, TheEventSystemComesBackOnlyWhenEveryLockIsReleased) {
  InputService& input = StartInput();
  ASSERT_TRUE(eventSystem->enabled());
  InputLock tab = input.LockInput("tab");
  InputLock pin = input.LockInput("pin");
  EXPECT_FALSE(eventSystem->enabled());
  input.UnlockInput(tab);
  EXPECT_FALSE(eventSystem->enabled()) << "one of two locks still holds";
  input.UnlockInput(tab);  // a second release of the same lock changes nothing
  EXPECT_FALSE(eventSystem->enabled());
  {
    // The hold passes to `moved`, so pin has nothing left to release when it goes out of scope
    // later.
    InputLock moved = std::move(pin);
    EXPECT_FALSE(pin.IsHeld());
    EXPECT_TRUE(moved.IsHeld());
  }
  EXPECT_TRUE(eventSystem->enabled()) << "a lock handle going out of scope releases its lock";
  EXPECT_FALSE(input.IsInputLocked());
}

TEST_F(InputLocks, AnEventSystemRegisteredDuringALockStartsOffAndLocksWithoutOneChangeNothing) {
  StartService<ConfigService>();
  // StartInput is not used, as it would register an event system before the lock is taken.
  InputService& input = StartService<InputService>();
  InputLock early = input.LockInput("early");
  EXPECT_TRUE(input.IsInputLocked());
  auto& system = platform::GameObject::Create("EventSystem").AddComponent<platform::ui::EventSystem>();
  Hook<IInputHook>::Get().RegisterEventSystem(&system);
  EXPECT_FALSE(system.enabled());
  platform::Object::DestroyImmediate(&system.gameObject());
  early.Release();  // the event system is gone: nothing to switch
  EXPECT_FALSE(input.IsInputLocked());
}

TEST_F(InputLocks, ALockOutlivingTheServiceReleasesNothingAndALongLockIsLoggedOnce) {
  InputService& input = StartInput();
  InputLock held = input.LockInput("BreakBubble");
  // 600 frames of 1/60 s make ten seconds. The two further seconds pass the limit, and a warning
  // repeated each second would show up in the count below.
  Step(60 * 10, 1.0 / 60.0);
  EXPECT_TRUE(loggedErrors().empty());
  Step(60, 1.0 / 60.0);
  Step(60, 1.0 / 60.0);
  std::vector<std::string> warnings;
  for (const auto& entry : logs()) {
    if (entry.message.find("held for more than 10 s") != std::string::npos) warnings.push_back(entry.message);
  }
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("BreakBubble"), std::string::npos);

  Services::Clear();
  // Clearing the services ends the hold, so the late Release finds nothing to do.
  EXPECT_FALSE(held.IsHeld());
  held.Release();
}

using InputConfig = InputFixture;

TEST_F(InputConfig, RemoteValuesTheInputCannotUseGiveWayToTheLoadedOnes) {
  // Each field is judged on its own: the four unusable ones return to their loaded values with one
  // error each, while tapThreshold and panEndImpulseThreshold from the same text stand.
  remote.values["InputManagerConfig"] =
      R"({"panningThreshold": -1, "referenceDpi": 0, "panningRecordHistory": 0,
          "panningToImpulseRecordsDecay": 1.5, "tapThreshold": 0.3, "panEndImpulseThreshold": 9})";
  StartInput();
  const InputManagerConfig& config = ConfigService::Get().Load<InputManagerConfig>();
  EXPECT_EQ(config.panningThreshold, 15);
  EXPECT_EQ(config.referenceDpi, 200);
  EXPECT_EQ(config.panningRecordHistory, 20);
  EXPECT_EQ(config.panningToImpulseRecordsDecay, 0.5f);
  EXPECT_EQ(config.tapThreshold, 0.3f) << "valid overrides stand";
  EXPECT_EQ(config.panEndImpulseThreshold, 9);
  const auto errors = loggedErrors();
  ASSERT_EQ(errors.size(), 4u);
  for (const char* field :
       {"panningThreshold", "referenceDpi", "panningRecordHistory", "panningToImpulseRecordsDecay"}) {
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [&](const std::string& e) {
                              return e.find(std::string("InputManagerConfig.") + field) != std::string::npos;
                            }),
              1)
        << field;
  }
}

TEST_F(InputConfig, AnAssetWithoutAHistoryLengthUsesTwenty) {
  StartService<ConfigService>();
  InputManagerConfig& asset = *platform::ConfigsCollection::Get().GetConfig<InputManagerConfig>();
  asset.panningRecordHistory = 0;
  // Cleared after the edit and before the service starts, so that the service loads the changed
  // asset. The loaded value itself is unusable here, so the twenty cannot come from it.
  ConfigService::Get().ClearCache();
  StartService<InputService>();
  asset.panningRecordHistory = 20;  // the collection outlives this test
  EXPECT_EQ(ConfigService::Get().Load<InputManagerConfig>().panningRecordHistory, 20);
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("InputManagerConfig.panningRecordHistory = 0"), std::string::npos);
}

}  // namespace
}  // namespace hollin::testing
