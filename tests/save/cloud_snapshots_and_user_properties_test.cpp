/*
 * Reads stored save snapshots through GetSnapshotData and checks the user properties that a build
 * reports. Snapshots are put into the backend through its admin side under the id "<uid>_<time>",
 * and the service looks them up by those two parts. The two fixtures differ in the development
 * build option, which decides whether snapshots can be read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/cloud/installations.h"
#include "platform/engine/json.h"
#include "save/firebase/cloud_save_document.h"
#include "tests/save/firebase_fixture.h"

namespace hollin {
namespace {

class CloudSnapshotsTest : public testing::FirebaseFixture {
 protected:
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }

  // Wraps the text with CloudSaveDocument::Make, so a snapshot has the same document layout as a
  // cloud save.
  void PutSnapshot(const std::string& id, const std::string& saveJson) {
    backend->Admin().PutDocument("users_snapshots", id,
                                 CloudSaveDocument::Make(saveJson, platform::cloud::Provider::Anonymous));
  }
};

TEST_F(CloudSnapshotsTest, ASnapshotIsReadByUserAndTimeAndAnythingElseGivesNone) {
  FirebaseService& service = StartService<FirebaseService>();
  EXPECT_EQ(Await(service.GetSnapshotData("nobody", "1")), std::nullopt) << "not signed in";

  const std::string uid = SignInAnonymously(*backend);
  auto& other = Device("other");
  const std::string stranger = SignInAnonymously(other);
  // Both snapshots use the same time but different versions, so a result of 10 can only come from
  // the player's own document.
  PutSnapshot(uid + "_1700000000", R"({"version":10})");
  PutSnapshot(stranger + "_1700000000", R"({"version":9})");

  EXPECT_EQ(Await(service.GetSnapshotData(uid, "1700000000")), R"({"version":10})");
  EXPECT_EQ(Await(service.GetSnapshotData(uid, "1")), std::nullopt);
  // A missing snapshot is an ordinary empty result and logs nothing. The stranger's document does
  // exist, so that read is refused by the backend and logged, though the caller again gets an
  // empty value.
  EXPECT_TRUE(loggedErrors().empty());
  EXPECT_EQ(Await(service.GetSnapshotData(stranger, "1700000000")), std::nullopt);
  EXPECT_TRUE(Logged("Error fetching user data snapshot: PermissionDenied"));
}

class ReleaseCloudSnapshotsTest : public CloudSnapshotsTest {
 protected:
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = false; }
};

TEST_F(ReleaseCloudSnapshotsTest, ReleaseBuildsReadNoSnapshotsAndMarkTheirUserProperties) {
  const std::string uid = SignInAnonymously(*backend);
  // The snapshot exists and belongs to the signed-in user, so the empty result below comes from
  // the build type.
  PutSnapshot(uid + "_1", R"({"version":10})");
  FirebaseService& service = StartService<FirebaseService>();
  EXPECT_EQ(Await(service.GetSnapshotData(uid, "1")), std::nullopt);

  service.SetInstallationTimeUserProperty(1'700'000'000'123);
  std::optional<std::string> installId;
  platform::cloud::Installations::GetId([&](std::optional<std::string> id) { installId = std::move(id); });
  // The id arrives through a callback, so the workers are joined before installId is read.
  backend->JoinWorkers();
  ASSERT_TRUE(installId.has_value());
  const auto properties = backend->Admin().ReadUserProperties(*installId);
  // The time is stored as decimal text, with the same value under both names.
  EXPECT_EQ(properties.at("custom_first_open_a"), "1700000000123");
  EXPECT_EQ(properties.at("custom_first_open_b"), "1700000000123");
  EXPECT_EQ(properties.at("buildType"), "release");
}

}  // namespace
}  // namespace hollin
