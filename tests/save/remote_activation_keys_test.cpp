/*
 * Checks which remote configuration keys count as active and that the activation set follows later
 * value changes. The scripted backend holds the fetch open until a test answers it, so a test
 * picks whether the values arrive before or after the activation service starts. The signal bus is
 * started first because the activation service listens on it for new values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "save/remote_config/remote_activation_service.h"
#include "save/remote_config/remote_config_service.h"
#include "save/remote_config/remote_config_values_activated_signal.h"
#include "tests/save/remote_config_test_source.h"
#include "tests/save/save_services_fixture.h"

namespace hollin {
namespace {

class RemoteActivationTest : public testing::SaveServicesFixture {
 protected:
  void SetUp() override {
    SaveServicesFixture::SetUp();
    StartService<SignalBusService>();
    RemoteConfigService::SetSource(backend);
  }

  std::shared_ptr<testing::ScriptedRemoteConfig> backend = std::make_shared<testing::ScriptedRemoteConfig>();
};

TEST_F(RemoteActivationTest, KeysWhoseValueIsTheIntegerOneAreActiveWithOrWithoutThePrefix) {
  auto started = Services::Start(Services::Register<RemoteConfigService>());
  // Answering completes the start without a step, so the values are in place when the activation
  // service builds its set.
  backend->answer.TrySetResult({{"activation_key_special_bubble", "1"},
                                {"vendor_discount", " 1 "},
                                {"activation_key_off", "0"},
                                {"activation_key_word", "true"},
                                {"activation_key_two", "2"},
                                {"high_end_device", "1"}});
  ASSERT_TRUE(started.IsCompleted());
  RemoteActivationService& activation = StartService<RemoteActivationService>();

  EXPECT_TRUE(activation.IsActive("activation_key_special_bubble"));
  EXPECT_TRUE(activation.IsActive("special_bubble"));
  // Spaces around the number are ignored: " 1 " counts as 1. This key is stored without the prefix
  // and is found under both spellings.
  EXPECT_TRUE(activation.IsActive("vendor_discount"));
  EXPECT_TRUE(activation.IsActive("activation_key_vendor_discount"));
  EXPECT_FALSE(activation.IsActive("activation_key_off"));
  // The short name leads to `activation_key_word`, whose text "true" is not the integer 1, so it
  // stays inactive.
  EXPECT_FALSE(activation.IsActive("word"));
  EXPECT_FALSE(activation.IsActive("two"));
  EXPECT_FALSE(activation.IsActive("unknown"));
  // Every family takes part, as designed.
  EXPECT_TRUE(activation.IsActive("high_end_device"));
}

TEST_F(RemoteActivationTest, TheSetIsRebuiltWhenValuesActivateAndNoLongerAfterDispose) {
  auto started = Services::Start(Services::Register<RemoteConfigService>());
  // Nothing has answered the fetch, so the start completes by giving up its wait, and the
  // activation service begins without the key.
  ASSERT_TRUE(RunUntil([&] { return started.IsCompleted(); }));  // the fetch is late
  RemoteActivationService& activation = StartService<RemoteActivationService>();
  EXPECT_FALSE(activation.IsActive("special_bubble"));

  backend->answer.TrySetResult({{"activation_key_special_bubble", "1"}});
  EXPECT_TRUE(activation.IsActive("special_bubble"));  // delivered inside the activation

  activation.Dispose();
  // Checks the subscription itself: with no subscriber left, a later activation cannot reach the
  // disposed service.
  EXPECT_EQ(Bus().SubscriberCount<RemoteConfigValuesActivatedSignal>(), 0u);
}

}  // namespace
}  // namespace hollin
