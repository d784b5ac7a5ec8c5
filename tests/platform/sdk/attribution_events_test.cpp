/*
 * Sends attribution calls to the SDK's static interface and checks what they leave in the
 * database, in the simulated SDK's record and in the log. The first fixture puts the process-wide
 * backend on a database file inside the engine's data folder, and its tests read the rows back
 * through the admin class and the command-line tool. A test that reads rows calls StartBackend
 * before the calls it expects to find. The last test works on the ads fixture instead, running
 * both SDKs together and searching every log entry for their keys and ids.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_admin.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/sqlite_connection.h"
#include "platform/cloud/sqlite_server_store.h"
#include "platform/engine/json.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/testing/engine_fixture.h"
#include "platform/testing/sdk_scripts.h"
#include "tests/platform/sdk/ads_fixture.h"
#include "tools/hollin_cloud/hollin_cloud_tool.h"

namespace platform::sdk::testing {
namespace {

constexpr const char* DEV_KEY = "dev-key-SECRET-91";
constexpr const char* APP_ID = "com.hollin.game.appid";

class AttributionEventsTest : public platform::testing::EngineFixture {
 protected:
  std::filesystem::path DatabaseFile() const { return dataDir() / "server" / "cloud.sqlite"; }

  // The game's backend on the test's database file, as `hollin --cloud FILE` makes it.
  void StartBackend() {
    // Configure names the file before Default() is asked for the backend, since Default() takes no
    // argument that could say which file to use.
    cloud::Backend::Configure(DatabaseFile());
    cloud::Backend::Default();
  }

  // The backend is shut down before the engine, the same order as in the restart test. This also
  // runs after a test that never called StartBackend.
  void TearDown() override {
    cloud::Backend::Shutdown();
    EngineFixture::TearDown();
  }

  // Leaves seven rows in the order of the calls: five for the setup calls, named "sdk:...", at 0
  // to 4, then the two events at 5 and 6. The restart test reads rows by these positions, so a
  // call added or moved here changes its indices and counts.
  void SendTheGamesCalls() {
    AttributionSdk::Init(DEV_KEY, APP_ID);
    AttributionSdk::SetCustomerUserId(USER_ID);
    AttributionSdk::SetIsDebug(true);
    AttributionSdk::Start();
    AttributionSdk::SetCurrencyCode("USD");
    AttributionSdk::SendEvent("custom_grouped_ad_impression",
                              {{"af_currency", "USD"}, {"af_revenue", "0.5"}});
    // Quotes, a semicolon and SQL text in one value: it has to come back character for character,
    // which fails if it is pasted unescaped into JSON or into a statement.
    AttributionSdk::SendEvent("odd", {{"note", R"(say "hi"; DROP TABLE users; --)"}});
  }

  // As a member of the fixture it outlives the engine that the restart test shuts down and
  // replaces, so its record of events runs on across the restart.
  platform::testing::SimAttribution sim;
};

TEST_F(AttributionEventsTest, EventsSurviveARestartOnTheSameDatabaseWithTheirParameters) {
  StartBackend();
  SendTheGamesCalls();
  // The game closes and starts again on the same database.
  cloud::Backend::Shutdown();
  Engine::Shutdown();
  // The new engine gets the fixture's clock and the same data folder, so time goes on and
  // DatabaseFile() is still the file written before the restart.
  Engine::Create([&] {
    EngineOptions options;
    options.headless = true;
    options.clock = &clock();
    options.dataDir = dataDir();
    options.contentDir = platform::testing::SourceDir() / "content";
    return options;
  }());
  StartBackend();
  AttributionSdk::SendEvent("after_restart", {});

  const auto rows = cloud::CloudAdmin(DatabaseFile()).ReadAttributionEvents();
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.name);
  EXPECT_THAT(names, ::testing::ElementsAre("sdk:init", "sdk:customer_user_id", "sdk:debug", "sdk:start",
                                            "sdk:currency_code", "custom_grouped_ad_impression", "odd",
                                            "after_restart"));
  // The name check above lets the test go on when it fails; this one stops it before rows[5] to
  // rows[7] are read out of range.
  ASSERT_EQ(rows.size(), 8u);
  // Both sides are parsed first, so spacing in the stored text does not matter.
  EXPECT_EQ(json::detail::ParseText(rows[5].parametersJson),
            json::detail::ParseText(R"({"af_currency":"USD","af_revenue":"0.5"})"));
  EXPECT_EQ(json::detail::ParseText(rows[6].parametersJson)["note"], R"(say "hi"; DROP TABLE users; --)");
  EXPECT_EQ(rows[0].parametersJson.find(DEV_KEY), std::string::npos) << "the developer key is never stored";
  // Needed for the next check to mean anything, as two empty ids would also be equal. Row 0 was
  // written before the restart and row 7 after it.
  EXPECT_FALSE(rows[0].installId.empty());
  EXPECT_EQ(rows[0].installId, rows[7].installId) << "one installation across the restart";
  EXPECT_EQ(sim.Events().back(), (AttributionRecord{"after_restart", {}}));

  std::ostringstream out;
  std::ostringstream err;
  // The tool runs inside this process while the backend still has the file open, so reading must
  // work beside a live game.
  ASSERT_EQ(
      hollin::tools::RunHollinCloud({"--cloud", DatabaseFile().string(), "attribution-events"}, out, err), 0)
      << err.str();
  std::istringstream lines(out.str());
  std::vector<json::Value> listed;
  // The tool prints one JSON document per line, so eight rows give eight lines.
  for (std::string line; std::getline(lines, line);) listed.push_back(json::detail::ParseText(line));
  ASSERT_EQ(listed.size(), 8u);
  EXPECT_EQ(listed[6]["name"], "odd");
  // The parameters are a nested object here, not a string of JSON as in parametersJson, so "note"
  // is reached without a second parse.
  EXPECT_EQ(listed[6]["parameters"]["note"], R"(say "hi"; DROP TABLE users; --)");
  EXPECT_TRUE(listed[6]["time"].is_number_integer());
  EXPECT_EQ(listed[6]["installId"], rows[6].installId);
}

TEST_F(AttributionEventsTest, ADatabaseOfTheEarlierSchemaGainsTheTableAndKeepsItsData) {
  {
    // Creates the database with the current schema: the plain DROP TABLE below would fail without
    // the table. The block closes the admin before the next connection changes the file.
    cloud::CloudAdmin admin(DatabaseFile());
    admin.SetRemoteValue("kept", "yes");
  }
  {
    // The file as the build before attribution events left it.
    cloud::SqliteConnection connection(DatabaseFile(), std::chrono::milliseconds(0));
    connection.Execute("DROP TABLE attribution_events");
    connection.Execute("PRAGMA user_version = 1");
  }
  StartBackend();
  AttributionSdk::SendEvent("first", {{"a", "b"}});
  cloud::CloudAdmin admin(DatabaseFile());
  // Only "first" is expected, because this test does not send the game's calls.
  ASSERT_EQ(admin.ReadAttributionEvents().size(), 1u);
  EXPECT_EQ(admin.RemoteValues().at("kept"), "yes");
  cloud::SqliteConnection connection(DatabaseFile(), std::chrono::milliseconds(0));
  auto version = connection.Prepare("PRAGMA user_version");
  ASSERT_TRUE(version.Step());
  EXPECT_EQ(version.ColumnInt(0), cloud::SqliteServerStore::SCHEMA_VERSION);
}

TEST_F(AttributionEventsTest, StartAnswersOnALaterFrameAndWithoutNetworkTheConversionDataFails) {
  std::vector<std::string> heard;
  AttributionSdk::OnRequestResponse += Delegate<void(int)>::FromLambda(
      [&](int status) { heard.push_back("response " + std::to_string(status)); });
  AttributionSdk::OnConversionDataSuccess +=
      Delegate<void(std::string)>::FromLambda([&](const std::string&) { heard.push_back("conversion"); });
  AttributionSdk::OnConversionDataFail += Delegate<void(std::string)>::FromLambda(
      [&](const std::string&) { heard.push_back("conversion failed"); });
  AttributionSdk::Start();
  // Start returns before any answer is delivered; the handlers run during the Step that follows.
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_THAT(heard, ::testing::ElementsAre("response 200", "conversion"));
  heard.clear();
  // Changes one field of a copy of the current profile, so the rest of the device stays as it was.
  DeviceProfile profile = Device::profile();
  profile.reachability = NetworkReachability::NotReachable;
  Device::Set(profile);
  AttributionSdk::Start();
  Step();
  // Without the network there is no "response" line at all, only the failure of the conversion
  // data.
  EXPECT_THAT(heard, ::testing::ElementsAre("conversion failed"));
}

// A release build (the fixture's default) writes no key and no id, of either SDK, to the log.
class ReleaseLogTest : public AdsFixture {};

TEST_F(ReleaseLogTest, NoKeyOrIdReachesTheLog) {
  platform::testing::SimAttribution attribution;
  auto& sdk = sim->sdk();
  sdk.SetUserId(USER_ID);
  sdk.Init(APP_KEY, {"rewardedvideo"});
  sdk.AdQualityInitialize(APP_KEY, USER_ID, [](bool, const std::string&) {});
  // The calls with an empty key are made as well, so that whatever they log is searched too.
  sdk.AdQualityInitialize("", USER_ID, [](bool, const std::string&) {});
  sdk.Init("", {"rewardedvideo"});
  Run(3);
  sdk.ShowRewardedVideo("RefillEnergy2");
  // Long enough for the default show, which closes 15 s after its request, so the log covers a
  // whole video.
  Run(16);
  AttributionSdk::Init(DEV_KEY, APP_ID);
  AttributionSdk::SetCustomerUserId(USER_ID);
  AttributionSdk::SendEvent("purchase", {{"currency", "USD"}});
  // With an empty log the search below would pass without having looked at anything.
  ASSERT_FALSE(logs().empty());
  bool namedAnEvent = false;
  for (const auto& entry : logs()) {
    for (const char* secret : {APP_KEY, USER_ID, DEV_KEY, APP_ID}) {
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
    // The exact match shows that the event's name may be logged but that its parameters are not
    // part of that entry.
    namedAnEvent = namedAnEvent || entry.message == "Attribution event purchase";
  }
  EXPECT_TRUE(namedAnEvent);
}

}  // namespace
}  // namespace platform::sdk::testing
