/*
 * Follows remote config values from their source to the reader: a device's store is filled from a
 * seed or by an operator, FetchAsync brings the values over, and reads change only once
 * ActivateAsync has run. The fixture cases keep to that order and then check text, source, keys
 * and fetch status. The argument of FetchAsync is the age up to which an earlier fetch still
 * counts, so zero asks for a real one. The last case needs no device and checks how text turns
 * into typed values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/cloud/remote_config.h"
#include "tests/platform/cloud/cloud_fixture.h"

namespace platform::cloud {
namespace {

class RemoteValuesTest : public testing::CloudFixture {
 protected:
  // Devices made here within one test get the same seed path, so a later one is offered the very
  // seed the first one used.
  LocalBackend& SeededDevice(const std::string& name) {
    LocalBackend::Options options;
    options.seedFile = dataDir() / "seed.json";
    return Device(name, options);
  }
};

TEST_F(RemoteValuesTest, ANewDatabaseIsSeededOnceAndFetchedValuesWaitForActivation) {
  // One value is a string and one a bare number, so both conversions to text are covered: "1.5"
  // loses its quotes and 1 becomes "1". The temporary stream closes at the end of the statement,
  // so the file is complete before the device is made.
  std::ofstream(dataDir() / "seed.json") << R"({"starting_hc_multiplier": "1.5", "high_end_device": 1})";
  auto& phone = SeededDevice("phone");
  auto& config = phone.remoteConfig();
  // The default "1" differs from the seeded "1.5", so each later read shows which layer answered.
  // The second key has no remote counterpart and can be listed only through the defaults.
  Await(config.SetDefaultsAsync({{"starting_hc_multiplier", "1"}, {"only_default", "d"}}));
  EXPECT_EQ(config.GetValue("starting_hc_multiplier").StringValue, "1");
  EXPECT_EQ(config.GetValue("starting_hc_multiplier").source, ValueSource::DefaultValue);

  Await(config.FetchAsync(std::chrono::seconds(0)));
  EXPECT_EQ(config.GetValue("starting_hc_multiplier").StringValue, "1") << "fetched, not yet active";
  EXPECT_TRUE(Await(config.ActivateAsync()));
  EXPECT_FALSE(Await(config.ActivateAsync())) << "nothing new to activate";
  EXPECT_EQ(config.GetValue("starting_hc_multiplier").StringValue, "1.5");
  EXPECT_EQ(config.GetValue("starting_hc_multiplier").source, ValueSource::RemoteValue);
  EXPECT_EQ(config.GetValue("high_end_device").StringValue, "1")
      << "non-text seed values are kept as JSON text";
  // A key found neither remotely nor among the defaults still yields a value, marked as static,
  // instead of an error.
  EXPECT_EQ(config.GetValue("absent").source, ValueSource::StaticValue);
  // The list joins remote and default keys, sorted, with a key present in both named once.
  EXPECT_EQ(config.Keys(),
            (std::vector<std::string>{"high_end_device", "only_default", "starting_hc_multiplier"}));
  EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);

  // An operator's change survives the next instance: the seed applies to a new database only.
  phone.Admin().SetRemoteValue("starting_hc_multiplier", "2");
  // The seed file still says "1.5", so reading "2" here means the stored value won over the seed.
  auto& tablet = SeededDevice("tablet");
  Await(tablet.remoteConfig().FetchAsync(std::chrono::seconds(0)));
  Await(tablet.remoteConfig().ActivateAsync());
  EXPECT_EQ(tablet.remoteConfig().GetValue("starting_hc_multiplier").StringValue, "2");
}

TEST_F(RemoteValuesTest, TheGamesSeedTurnsOnSpecialBubblesWithItsHighValueVideoThreshold) {
  LocalBackend::Options options;
  // This reads the real content file, so changing either value there must be matched by the
  // expectations below.
  options.seedFile = platform::testing::SourceDir() / "content" / LocalBackend::SEED_FILE;
  auto& config = Device("phone", options).remoteConfig();
  Await(config.FetchAsync(std::chrono::seconds(0)));
  Await(config.ActivateAsync());
  EXPECT_EQ(config.GetValue("activation_key_special_bubble").StringValue, "1");
  EXPECT_EQ(config.GetValue("high_revenue_ad_value").StringValue, "0.05");
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(RemoteValuesTest, AMalformedSeedIsLoggedWithItsFieldAndNothingOfItIsUsed) {
  struct Case {
    const char* text;
    // Named in the error besides the file; empty: the file alone.
    const char* field;
  };
  // The first two texts fail as a whole: one is cut off, one is an array. The others hold a usable
  // "a" beside one bad member, and the empty key list below shows that "a" is dropped as well.
  const Case cases[] = {
      {"{\"a\": \"1\",", ""},
      {"[\"a\", \"1\"]", ""},
      {R"({"a": "1", "nested": {"b": 1}})", "nested"},
      {R"({"a": "1", "list": [1]})", "list"},
      {R"({"a": "1", "empty": null})", "empty"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh folder and database for each case, because a seed is read into a new database only.
    const auto folder = dataDir() / ("seed" + std::to_string(run++));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "seed.json") << c.text;
    // Clears what earlier cases logged, so that the count of one error belongs to this seed.
    ClearLogs();
    LocalBackend::Options options;
    options.databaseFile = folder / "cloud.sqlite";
    options.seedFile = folder / "seed.json";
    auto& config = Device("phone" + std::to_string(run), options).remoteConfig();
    Await(config.FetchAsync(std::chrono::seconds(0)));
    Await(config.ActivateAsync());
    EXPECT_TRUE(config.Keys().empty());
    const std::vector<std::string> errors = loggedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(options.seedFile.string()), std::string::npos) << errors[0];
    if (*c.field != '\0') {
      EXPECT_NE(errors[0].find("\"" + std::string(c.field) + "\""), std::string::npos) << errors[0];
    }
  }
}

TEST_F(RemoteValuesTest, AFailedFetchKeepsTheActiveValuesAndARecentFetchIsNotRepeated) {
  auto& phone = Device("phone");
  phone.Admin().SetRemoteValue("remote_graph_name", "graph_a");
  auto& config = phone.remoteConfig();
  Await(config.FetchAsync(std::chrono::seconds(0)));
  Await(config.ActivateAsync());

  phone.Admin().SetRemoteValue("remote_graph_name", "graph_b");
  // The fetch a moment ago is younger than an hour, so this one succeeds without picking up
  // "graph_b".
  Await(config.FetchAsync(std::chrono::hours(1)));
  EXPECT_FALSE(Await(config.ActivateAsync())) << "a fetch within the cache time did not reach the server";

  phone.SetOffline(true);
  // With an age of zero the recent fetch cannot stand in, so the call has to meet the lost
  // connection.
  EXPECT_EQ(FailureOf(config.FetchAsync(std::chrono::seconds(0))), ErrorCode::Unavailable);
  EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(config.GetValue("remote_graph_name").StringValue, "graph_a");
}

TEST(ConfigValueTest, TypedReadsOfText) {
  struct Case {
    const char* text;
    bool boolean;
    int64_t integer;
    double number;
  };
  // Words count as true whatever their case or surrounding spaces. A number has to fill the whole
  // text, so "2.5" reads as 0 for an integer, not 2. "-42" is false although it is not zero, and
  // unreadable text gives false or zero.
  const Case cases[] = {
      {"1", true, 1, 1.0},  {"TRUE", true, 0, 0.0},   {" yes ", true, 0, 0.0}, {"on", true, 0, 0.0},
      {"0", false, 0, 0.0}, {"false", false, 0, 0.0}, {"2.5", false, 0, 2.5},  {"-42", false, -42, -42.0},
      {"", false, 0, 0.0},  {"abc", false, 0, 0.0},
  };
  for (const auto& c : cases) {
    const ConfigValue value{c.text, ValueSource::RemoteValue};
    EXPECT_EQ(value.BooleanValue(), c.boolean) << c.text;
    EXPECT_EQ(value.LongValue(), c.integer) << c.text;
    EXPECT_DOUBLE_EQ(value.DoubleValue(), c.number) << c.text;
  }
}

}  // namespace
}  // namespace platform::cloud
