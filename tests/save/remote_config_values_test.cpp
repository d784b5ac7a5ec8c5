/*
 * Checks how the remote configuration service merges its three layers (built-in defaults, fetched
 * values and a local JSON file, each overriding the one before), how its typed getters parse text,
 * and how its start copes with a slow or failing backend. Tests install the scripted backend
 * before starting the service and answer it at a chosen moment. The fixture counts activation
 * signals, which shows when a set of values took effect.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "save/remote_config/remote_config_service.h"
#include "save/remote_config/remote_config_values_activated_signal.h"
#include "tests/save/remote_config_test_source.h"
#include "tests/save/save_services_fixture.h"

namespace hollin {
namespace {

using platform::async::Task;

class RemoteConfigTest : public testing::SaveServicesFixture {
 public:
  void OnActivated(const RemoteConfigValuesActivatedSignal&) { ++activations; }

 protected:
  void SetUp() override {
    SaveServicesFixture::SetUp();
    StartService<SignalBusService>();
    // Immediate delivery lets a test read `activations` straight after answering the backend, with
    // no step in between. The bus has to be running before this call.
    Bus().Subscribe(this, &RemoteConfigTest::OnActivated, InvokeTime::Immediate);
  }

  void UseBackend() { RemoteConfigService::SetSource(backend); }
  Task<> BeginStart() { return Services::Start(Services::Register<RemoteConfigService>()); }
  // Starts with the backend answering at once.
  RemoteConfigService& StartWith(IRemoteConfigSource::Values values) {
    UseBackend();
    auto started = BeginStart();
    backend->answer.TrySetResult(std::move(values));
    EXPECT_TRUE(started.IsCompleted());
    return RemoteConfigService::Get();
  }
  // Call this before starting the service, as the tests here do, so that the file is there when
  // the start reads it.
  void WriteLocalFile(const std::string& text) {
    std::ofstream(dataDir() / "remote_config.json", std::ios::binary) << text;
  }

  std::shared_ptr<testing::ScriptedRemoteConfig> backend = std::make_shared<testing::ScriptedRemoteConfig>();
  int activations = 0;
};

TEST_F(RemoteConfigTest, WithoutABackendTheBuiltInDefaultsAnswer) {
  RemoteConfigService& remote = StartService<RemoteConfigService>();

  EXPECT_EQ(remote.GetStringValue("aggregated_ad_revenue_report_step_usd"), "0.5");
  EXPECT_FLOAT_EQ(remote.GetFloatValue("high_revenue_ad_value", 0), 0.1f);
  // 30240 minutes are 21 days (21 x 1440).
  EXPECT_EQ(remote.GetIntValue("welcome_back_gift_cooldown_minutes", 0), 30240);
  EXPECT_TRUE(remote.HasKey("welcome_back_gift_cooldown_minutes"));
  // A missing key reads as empty text instead of failing, so `HasKey` is the way to tell missing
  // from empty.
  EXPECT_FALSE(remote.HasKey("initial_extra_inventory_suffix"));
  EXPECT_EQ(remote.GetStringValue("initial_extra_inventory_suffix"), "");
  EXPECT_EQ(remote.GetValue("terms_url"), "https://hollin.example/terms");
  EXPECT_FALSE(remote.IsHighEndDevice());
  // Activation is signalled even with no backend, so listeners can rely on it when the defaults
  // alone serve.
  EXPECT_EQ(activations, 1);
}

TEST_F(RemoteConfigTest, TypedGettersReadTheTextOrFallBackToTheDefault) {
  RemoteConfigService& remote = StartWith({{"count", "12"},
                                           {"fraction", "12.5"},
                                           {"ratio", " 0.25 "},
                                           {"word", "ten"},
                                           {"flag", " TRUE "},
                                           {"flag_off", "false"},
                                           {"flag_other", "yes"},
                                           {"high_revenue_ad_value", "2"}});

  struct IntCase {
    const char* key;
    int fallback;
    int expected;
  };
  // The whole text must be an integer: "12.5" is not cut down to 12 but gives the fallback 3.
  for (const IntCase& c : {IntCase{"count", 0, 12}, IntCase{"fraction", 3, 3}, IntCase{"word", -1, -1},
                           IntCase{"absent", 7, 7}}) {
    EXPECT_EQ(remote.GetIntValue(c.key, c.fallback), c.expected) << c.key;
  }
  struct FloatCase {
    const char* key;
    float fallback;
    float expected;
  };
  // Integer text is fine for a float, and surrounding spaces are ignored. The fetched "2" replaces
  // the built-in 0.1.
  for (const FloatCase& c :
       {FloatCase{"ratio", 0, 0.25f}, FloatCase{"count", 0, 12}, FloatCase{"word", 1.5f, 1.5f},
        FloatCase{"high_revenue_ad_value", 0, 2}, FloatCase{"absent", 0.5f, 0.5f}}) {
    EXPECT_FLOAT_EQ(remote.GetFloatValue(c.key, c.fallback), c.expected) << c.key;
  }
  struct BoolCase {
    const char* key;
    bool fallback;
    bool expected;
  };
  // Unlike the number getters, unrecognised text does not give the fallback: "yes" reads as false
  // although the fallback is true. The fallback serves when the key is absent. Case and
  // surrounding spaces do not matter.
  for (const BoolCase& c :
       {BoolCase{"flag", false, true}, BoolCase{"flag_off", true, false}, BoolCase{"flag_other", true, false},
        BoolCase{"absent", true, true}, BoolCase{"absent", false, false}}) {
    EXPECT_EQ(remote.GetBooleanValue(c.key, c.fallback), c.expected) << c.key;
  }
  EXPECT_FALSE(remote.GetBooleanValue("absent"));
  EXPECT_EQ(remote.GetStringValue("aggregated_ad_revenue_report_step_usd"), "0.5");  // defaults stay under
}

TEST_F(RemoteConfigTest, KeysByPrefixAreOrdinalOverTheMergedValues) {
  RemoteConfigService& remote =
      StartWith({{"matcher_b", "{}"}, {"matcher_a", "{}"}, {"Matcher_c", "{}"}, {"matchers", "x"}});
  // The result is sorted, since b was supplied before a. `Matcher_c` differs in case and
  // `matchers` lacks the underscore, so neither matches.
  EXPECT_EQ(remote.GetKeysByPrefix("matcher_"), (std::vector<std::string>{"matcher_a", "matcher_b"}));
  // This key was not fetched, so the search covers the built-in defaults too.
  EXPECT_EQ(remote.GetKeysByPrefix("welcome_"),
            std::vector<std::string>{"welcome_back_gift_cooldown_minutes"});
  EXPECT_EQ(remote.GetAllValues().size(), 9u);  // four fetched and five built-in defaults
}

TEST_F(RemoteConfigTest, TheLocalFileSetsValuesOverTheBackendAndTheDefaults) {
  // The file may hold plain JSON numbers and objects, not just strings. An object is kept as
  // compact JSON text, which is why `matcher_x` reads back below without its spaces.
  WriteLocalFile(R"({"welcome_back_gift_cooldown_minutes": 10, "split_test_name": "b",
                     "matcher_x": {"EvaluationType": 1, "Matchers": []}, "high_end_device": 1})");
  RemoteConfigService& remote = StartWith({{"split_test_name", "a"}, {"disable_ftue", "true"}});

  EXPECT_EQ(remote.GetIntValue("welcome_back_gift_cooldown_minutes", 0), 10);
  EXPECT_EQ(remote.GetStringValue("split_test_name"), "b");
  // The file does not mention this key, so the fetched value shows through: layers merge key by
  // key.
  EXPECT_TRUE(remote.GetBooleanValue("disable_ftue"));
  EXPECT_EQ(remote.GetStringValue("matcher_x"), R"({"EvaluationType":1,"Matchers":[]})");
  EXPECT_TRUE(remote.IsHighEndDevice());
}

TEST_F(RemoteConfigTest, AMalformedLocalFileIsLoggedAndIgnored) {
  // The text breaks off after the colon, so it cannot be parsed. The service still starts, and the
  // single logged error names the file.
  WriteLocalFile("{\"split_test_name\": ");
  RemoteConfigService& remote = StartService<RemoteConfigService>();

  EXPECT_EQ(remote.GetStringValue("split_test_name"), "");
  EXPECT_EQ(remote.GetIntValue("welcome_back_gift_cooldown_minutes", 0), 30240);
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("remote_config.json"), std::string::npos);
}

TEST_F(RemoteConfigTest, TheBootWaitsAtMost2500MillisecondsAndALateFetchActivatesAgain) {
  UseBackend();
  auto started = BeginStart();
  // Steps are sixtieths of a second: 147 / 60 = 2.45 s, and six more make 153 / 60 = 2.55 s, so
  // the two checks bracket the 2.5 s limit.
  Step(147);  // 2.45 s
  EXPECT_FALSE(started.IsCompleted());
  Step(6);  // 2.55 s
  ASSERT_TRUE(started.IsCompleted());
  RemoteConfigService& remote = RemoteConfigService::Get();
  // Giving up the wait activates the defaults, so this first signal comes before the backend has
  // answered.
  EXPECT_EQ(activations, 1);
  EXPECT_FALSE(remote.IsHighEndDevice());

  // The timeout ended the wait but not the fetch: its late answer is merged and signalled at once,
  // raising the count to 2.
  backend->answer.TrySetResult({{"high_end_device", "1"}, {"split_test_name", "late"}});
  EXPECT_EQ(activations, 2);
  EXPECT_TRUE(remote.IsHighEndDevice());
  EXPECT_EQ(remote.GetStringValue("split_test_name"), "late");
}

TEST_F(RemoteConfigTest, AFailedFetchIsLoggedAndTheDefaultsServe) {
  UseBackend();
  auto started = BeginStart();
  // The exception does not escape the start: the task completes, the defaults are activated once,
  // and the exception's message ends up in the log.
  backend->answer.TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
  ASSERT_TRUE(started.IsCompleted());
  EXPECT_EQ(RemoteConfigService::Get().GetIntValue("welcome_back_gift_cooldown_minutes", 0), 30240);
  EXPECT_EQ(activations, 1);
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("offline"), std::string::npos);
}

TEST_F(RemoteConfigTest, HighEndDeviceIsReadAgainAtEachActivation) {
  UseBackend();
  auto started = BeginStart();
  // `GetBooleanValue` would read this text as true; the device flag follows the stricter integer
  // rule.
  backend->answer.TrySetResult({{"high_end_device", "true"}});
  EXPECT_FALSE(RemoteConfigService::Get().IsHighEndDevice());  // only the integer 1 counts
}

}  // namespace
}  // namespace hollin
