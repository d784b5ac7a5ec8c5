/*
 * Checks that analytics events, user properties, crash reports and the installation id reach the
 * local backend, and that records are dropped without one. The services are called through static
 * functions that work on the default backend, so the fixture installs a device as default before
 * each test body. Results are read back through the device or its Admin view, and callbacks that
 * run on workers are waited for with JoinWorkers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/cloud/analytics.h"
#include "platform/cloud/crash_reports.h"
#include "platform/cloud/installations.h"
#include "platform/engine/json.h"
#include "tests/platform/cloud/cloud_fixture.h"

namespace platform::cloud {
namespace {

class RecordsTest : public testing::CloudFixture {
 protected:
  void SetUp() override {
    CloudFixture::SetUp();
    // The base class has to be set up first, since the device comes from it.
    device = &Device("phone");
    Backend::SetDefault(device);
  }

  // The id as the worker thread hands it over.
  std::optional<std::string> InstallationId() {
    std::optional<std::string> id;
    std::thread::id worker;
    Installations::GetId([&](std::optional<std::string> value) {
      id = std::move(value);
      worker = std::this_thread::get_id();
    });
    // The callback writes to local variables by reference, so the workers must be joined before
    // those are read or go out of scope.
    device->JoinWorkers();
    EXPECT_NE(worker, std::this_thread::get_id()) << "the callback runs on a worker thread";
    return id;
  }

  // Not owned here. A test that closes the device has to point this at the new one before using it
  // again.
  LocalBackend* device = nullptr;
};

TEST_F(RecordsTest, EventsAndUserPropertiesAreFiledUnderTheInstallation) {
  const Parameter parameters[] = {{"shift", 3600.0}, {"reason", std::string("clock")}};
  Analytics::LogEvent("timeshiftdetected", parameters);
  Analytics::SetUserProperty("custom_first_open_a", "1767225600000");
  Analytics::SetUserProperty("buildType", "debug");
  // Setting a property to no value removes it, which is why buildType is missing from the map
  // expected below, while the user id appears there as user_id.
  Analytics::SetUserProperty("buildType", std::nullopt);
  Analytics::SetUserId("player-1");

  ASSERT_EQ(device->RecentEvents().size(), 1u);
  EXPECT_EQ(device->RecentEvents()[0].name, "timeshiftdetected");
  const auto rows = device->Admin().ReadAnalytics();
  ASSERT_EQ(rows.size(), 1u);
  const auto id = InstallationId();
  ASSERT_TRUE(id);
  EXPECT_EQ(rows[0].installId, *id);
  // Parsed before comparing, so neither key order nor spacing in the stored text matters.
  EXPECT_EQ(json::Value::parse(rows[0].parametersJson),
            (json::Value{{"shift", 3600.0}, {"reason", "clock"}}));
  EXPECT_EQ(device->Admin().ReadUserProperties(*id),
            (std::map<std::string, std::string>{{"custom_first_open_a", "1767225600000"},
                                                {"user_id", "player-1"}}));
}

TEST_F(RecordsTest, ACrashReportCarriesTheLastLogLinesTheKeysAndTheUser) {
  for (int i = 0; i < 70; ++i) CrashReports::Log("line " + std::to_string(i));
  CrashReports::SetCustomKey("scene", "Game");
  CrashReports::SetUserId("player-1");
  CrashReports::RecordException("std::runtime_error", "boom", "at Update", true);

  const auto reports = device->Admin().ReadCrashReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].fatal);
  EXPECT_EQ(reports[0].message, "boom");
  EXPECT_EQ(reports[0].userId, "player-1");
  EXPECT_EQ(json::Value::parse(reports[0].customKeysJson), (json::Value{{"scene", "Game"}}));
  EXPECT_EQ(reports[0].log.find("line 5\n"), std::string::npos) << "only the last 64 lines are kept";
  EXPECT_NE(reports[0].log.find("line 6\nline 7\n"), std::string::npos);
  ASSERT_EQ(device->RecentCrashReports().size(), 1u);
}

TEST_F(RecordsTest, TheInstallationIdStaysUntilDeleted) {
  const auto first = InstallationId();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 22u);
  EXPECT_EQ(InstallationId(), first);
  Close(*device);
  // Opened again under the same name, as after a restart. It must also be made the default again,
  // because GetId goes through the default backend.
  device = &Device("phone");
  Backend::SetDefault(device);
  EXPECT_EQ(InstallationId(), first) << "kept on the device";

  // Awaited, so that the next request cannot overtake the deletion and still get the old id.
  Await(Installations::DeleteAsync());
  const auto second = InstallationId();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);

  // Empty until the callback runs, so a callback that never came is told apart from one that
  // reported failure.
  std::optional<bool> started;
  EngineServices::Initialize([&](bool ok) { started = ok; });
  device->JoinWorkers();
  EXPECT_EQ(started, true);
}

TEST(RecordsWithoutBackendTest, AreDropped) {
  // Removes any default backend an earlier test left behind. The two calls that follow must then
  // return without throwing; Find gives null, while Default throws.
  Backend::Shutdown();
  Analytics::LogEvent("nothing");
  CrashReports::RecordException("type", "message", "", false);
  EXPECT_EQ(Backend::Find(), nullptr);
  EXPECT_THROW(Backend::Default(), std::logic_error);
}

}  // namespace
}  // namespace platform::cloud
