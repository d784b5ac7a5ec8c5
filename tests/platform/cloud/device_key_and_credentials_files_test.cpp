// A first sign-in writes the new device key and the credentials sealed with it together; whatever
// fails, the folder is left as it was and the error names the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cloud/client_store.h"
#include "platform/cloud/cloud_exception.h"
#include "tests/platform/engine/content_test_support.h"

namespace platform::cloud {
namespace {

namespace fs = std::filesystem;

const std::string KEY(ClientStore::DEVICE_KEY_FILE);
const std::string CREDENTIALS(ClientStore::CREDENTIALS_FILE);

ClientStore::Session PlayerSession(std::string token) {
  return ClientStore::Session{"uid-1", Provider::Anonymous, std::move(token)};
}

TEST(DeviceKeyAndCredentialsFilesTest, AFirstSignInLandsBothFilesAndALaterOneKeepsTheKey) {
  testing_support::TempFolder folder;
  const fs::path data = folder.path() / "device";
  ClientStore(data).SaveSession(PlayerSession("first-token"));
  EXPECT_FALSE(fs::exists(data / (KEY + ".tmp")));
  EXPECT_FALSE(fs::exists(data / (CREDENTIALS + ".tmp")));
  const std::string key = folder.Read(fs::path("device") / KEY);
  EXPECT_FALSE(key.empty());

  auto loaded = ClientStore(data).LoadSession();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->uid, "uid-1");
  EXPECT_EQ(loaded->refreshToken, "first-token");

  ClientStore(data).SaveSession(PlayerSession("second-token"));
  EXPECT_EQ(folder.Read(fs::path("device") / KEY), key);
  loaded = ClientStore(data).LoadSession();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->refreshToken, "second-token");
}

TEST(DeviceKeyAndCredentialsFilesTest, AFailureOfEitherFileLeavesNoTemporaryAndTheOldFiles) {
  struct Case {
    const char* what;
    std::string blocker;  // a folder where this file must be made
    std::string named;    // the file the error names
  };
  const std::vector<Case> cases = {
      {"the key's temporary cannot be made", KEY + ".tmp", KEY},
      {"the credentials' temporary cannot be made", CREDENTIALS + ".tmp", CREDENTIALS},
      // After the key took its name: the new key goes again, nothing was sealed with it on the disk.
      {"the credentials cannot take their name", CREDENTIALS, CREDENTIALS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder folder;
    const bool oldCredentials = c.blocker != CREDENTIALS;
    // What a run that lost its key left: credentials no key opens.
    if (oldCredentials) folder.Write(CREDENTIALS, "old credentials");
    fs::create_directory(folder.path() / c.blocker);
    folder.Write(fs::path(c.blocker) / "inside", "keeps the folder from being renamed over");

    try {
      ClientStore(folder.path()).SaveSession(PlayerSession("token"));
      ADD_FAILURE() << "no error";
    } catch (const CloudException& error) {
      EXPECT_EQ(error.code(), ErrorCode::Unavailable);
      EXPECT_NE(std::string(error.what()).find(": cannot write " + c.named + ":"), std::string::npos)
          << error.what();
    }

    EXPECT_FALSE(fs::exists(folder.path() / KEY));
    if (oldCredentials) {
      EXPECT_EQ(folder.Read(CREDENTIALS), "old credentials");
    }
    for (const std::string& temporary : {KEY + ".tmp", CREDENTIALS + ".tmp"}) {
      if (temporary != c.blocker) {
        EXPECT_FALSE(fs::exists(folder.path() / temporary)) << temporary;
      }
    }
  }
}

}  // namespace
}  // namespace platform::cloud
