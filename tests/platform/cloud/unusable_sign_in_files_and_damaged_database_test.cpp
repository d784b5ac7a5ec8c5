/*
 * Checks what a device does at its start when its key file, its credentials file or the database
 * cannot be used. Each case signs a player in on one run, closes the device, damages something on
 * disk and opens the device again. The sign-in result, the logged errors, the number of users and
 * the bytes of both files are then compared with what the case expects. The fixture reads the
 * files and the user table itself, past the device under test. The second test makes the key
 * unreadable for one run only and expects the old account back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cloud/client_store.h"
#include "platform/cloud/database.h"
#include "platform/cloud/sqlite_connection.h"
#include "platform/cloud/token_crypto.h"
#include "tests/platform/cloud/cloud_fixture.h"

namespace platform::cloud {
namespace {

class UnusableFilesTest : public testing::CloudFixture {
 protected:
  std::filesystem::path KeyFile() const { return ClientFolder("phone") / ClientStore::DEVICE_KEY_FILE; }
  std::filesystem::path CredentialsFile() const {
    return ClientFolder("phone") / ClientStore::CREDENTIALS_FILE;
  }

  // A missing file and a directory both give nullopt, so a key replaced by a directory compares
  // equal before and after only if no regular file has taken its place.
  static std::optional<std::string> Bytes(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // A directory where the file should be: what open() then read() of it fail with for any user,
  // root included (chmod 000 would not stop root's reads).
  static void ReplaceWithDirectory(const std::filesystem::path& path) {
    // The file has to go first: a directory cannot be created where a regular file still stands.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
  }

  // Reads through a connection of its own, so it also works while no device is open. An empty
  // table counts as 0; -1 means no row came back and can match no real count.
  int64_t UserCount() {
    SqliteConnection connection(DatabaseFile(), std::chrono::milliseconds(0));
    auto count = connection.Prepare("SELECT count(*) FROM users");
    return count.Step() ? count.ColumnInt(0) : -1;
  }

  bool LoggedError(const std::string& text) const {
    for (const auto& error : loggedErrors()) {
      if (error.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(UnusableFilesTest, OnlyAMissingKeyIsMadeAndAnythingUnusableKeepsTheCloudOffAndTheFilesAsTheyAre) {
  struct Case {
    const char* what;
    // Done to the files of a player who signed in on an earlier run.
    std::function<void()> damage;
    // The damage is done once this run's device has opened the database, and another instance then
    // commits (so the device reads the file again).
    bool whileRunning = false;
    // What a sign-in gives afterwards; none: it succeeds.
    std::optional<ErrorCode> signIn;
    // Part of the error logged; empty: no error.
    std::string logged;
    bool makesUser = false;
  };
  const std::string key = std::string(ClientStore::DEVICE_KEY_FILE);
  const std::string credentials = std::string(ClientStore::CREDENTIALS_FILE);
  // Only the first case may create anything: with key and credentials both gone there is no old
  // account to lose. In the last two the files are good and a database page is bad. SQLite gives
  // names like sqlite_autoindex_documents_1 to the index behind a table's key or unique
  // constraint.
  const std::vector<Case> cases = {
      {"no key and no credentials",
       [this] {
         std::filesystem::remove(KeyFile());
         std::filesystem::remove(CredentialsFile());
       },
       false, std::nullopt, "", true},
      {"the key is a directory", [this] { ReplaceWithDirectory(KeyFile()); }, false, ErrorCode::Unavailable,
       key + " cannot be read"},
      {"the key is cut short", [this] { std::filesystem::resize_file(KeyFile(), 10); }, false,
       ErrorCode::Unavailable, key + " is damaged"},
      {"the credentials are a directory", [this] { ReplaceWithDirectory(CredentialsFile()); }, false,
       ErrorCode::Unavailable, credentials + " cannot be read"},
      {"the credentials are cut short", [this] { std::filesystem::resize_file(CredentialsFile(), 12); },
       false, ErrorCode::Unavailable, credentials + " is damaged"},
      {"the credentials were sealed with another key",
       [this] { std::ofstream(KeyFile()) << crypto::ToHex(crypto::RandomBytes(32)); }, false,
       ErrorCode::Unavailable, credentials + " does not open with " + key},
      {"a page of the database no sign-in reads is damaged", [this] { DamageRootPageOf("crash_reports"); },
       false, ErrorCode::DataLoss, "is damaged; the cloud stays off until the next start"},
      {"a page of the database is damaged while the game runs",
       [this] { DamageRootPageOf("sqlite_autoindex_documents_1"); }, true, ErrorCode::DataLoss,
       "is damaged; the cloud stays off until the next start"},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both folders go before each case, so damage done by one case cannot reach the next.
    std::filesystem::remove_all(dataDir() / "server");
    std::filesystem::remove_all(ClientFolder("phone"));
    auto* phone = &Device("phone");
    SignInAnonymously(*phone);
    Close(*phone);
    const int64_t usersBefore = UserCount();

    if (!c.whileRunning) c.damage();
    // Taken after the damage, so the later comparison shows that the run neither repaired nor
    // replaced what it found.
    const auto keyBefore = Bytes(KeyFile());
    const auto credentialsBefore = Bytes(CredentialsFile());
    // The check for exactly one error must count this run only, not the sign-in that set the case
    // up.
    ClearLogs();
    phone = &Device("phone");
    if (c.whileRunning) {
      ASSERT_NE(phone->auth().CurrentUser(), nullptr) << "the sign-in of the earlier run is restored";
      c.damage();
      // The temporary connection is gone at the end of the statement. It must come after the
      // damage, because its commit is what sends the device back to the file.
      SqliteConnection(DatabaseFile(), std::chrono::milliseconds(0))
          .Execute("INSERT INTO remote_config(key, value) VALUES('another', 'instance')");
      EXPECT_EQ(FailureOf(phone->database().Collection("notes").Document("n").GetAsync()),
                ErrorCode::DataLoss);
    } else {
      EXPECT_EQ(phone->auth().CurrentUser(), nullptr) << "a sign-in that cannot be read is not taken";
    }

    EXPECT_EQ(FailureOf(phone->auth().SignInAnonymouslyAsync()), c.signIn);
    EXPECT_EQ(phone->OffForThisRun() != nullptr, c.signIn.has_value());
    if (c.logged.empty()) {
      EXPECT_TRUE(loggedErrors().empty());
    } else {
      EXPECT_TRUE(LoggedError(c.logged)) << "no error naming the file and the reason";
      // Several calls may fail in one run: in the running case both the document read and the
      // sign-in do, and still only one error is logged.
      EXPECT_EQ(loggedErrors().size(), 1u) << "one error for the run";
    }
    Close(*phone);
    // A refused sign-in must not leave a new account behind: with one user before, the first case
    // ends with two and the others with one.
    EXPECT_EQ(UserCount(), usersBefore + (c.makesUser ? 1 : 0));
    if (c.makesUser) {
      EXPECT_TRUE(Bytes(KeyFile()).has_value()) << "a missing key is made";
      EXPECT_NE(Device("phone").auth().CurrentUser(), nullptr) << "and opens the next run's sign-in";
    } else {
      EXPECT_EQ(Bytes(KeyFile()), keyBefore) << "the key is left as it is";
      EXPECT_EQ(Bytes(CredentialsFile()), credentialsBefore) << "the credentials are left as they are";
    }
  }
}

TEST_F(UnusableFilesTest, TheNextStartSignsTheOldAccountInOnceTheKeyCanBeReadAgain) {
  auto* phone = &Device("phone");
  const std::string uid = SignInAnonymously(*phone)->uid();
  Close(*phone);
  const auto keyFile = KeyFile();
  const auto aside = ClientFolder("phone") / "key.aside";
  // Renamed rather than deleted, so the very same key bytes can come back later.
  std::filesystem::rename(keyFile, aside);
  std::filesystem::create_directory(keyFile);

  phone = &Device("phone");
  EXPECT_EQ(FailureOf(phone->auth().SignInAnonymouslyAsync()), ErrorCode::Unavailable);
  Close(*phone);

  // The directory must be removed first, since a file cannot be renamed onto a directory.
  std::filesystem::remove(keyFile);
  std::filesystem::rename(aside, keyFile);
  phone = &Device("phone");
  ASSERT_NE(phone->auth().CurrentUser(), nullptr);
  EXPECT_EQ(phone->auth().CurrentUser()->uid(), uid);
  // Still one user: the failed run in between neither added an account nor replaced the
  // credentials.
  EXPECT_EQ(phone->Admin().ListUsers().size(), 1u);
}

}  // namespace
}  // namespace platform::cloud
