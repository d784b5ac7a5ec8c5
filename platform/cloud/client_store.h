#pragma once
// What one device keeps of the backend in the app's data folder: the sign-in (the credentials file),
// the installation id and a cache of the documents it has read or written, for Source::Cache and for
// reads while offline.
//
// The credentials file holds the user id and provider in clear (the game shows the id) and the
// refresh token sealed with AES-256-GCM under a device key kept in its own owner-only file. On a
// platform with a key store the device key belongs there; on the desktop the owner-only file is the
// closest. Neither file is ever logged. Used on the main thread only (the cache may be opened ahead
// on a worker).

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/provider.h"

namespace platform::cloud {

class CloudException;
class SqliteConnection;

class ClientStore {
 public:
  static constexpr std::string_view CREDENTIALS_FILE = "firebaseCredentials.json";
  static constexpr std::string_view DEVICE_KEY_FILE = "cloudDevice.key";
  static constexpr std::string_view INSTALLATION_ID_FILE = "cloudInstallationId";
  static constexpr std::string_view CACHE_FILE = "cloudCache.sqlite";

  struct Session {
    std::string uid;
    Provider provider = Provider::Anonymous;
    std::string refreshToken;
  };

  struct CachedDocument {
    bool exists = false;
    std::string json;
  };

  explicit ClientStore(std::filesystem::path folder);
  ClientStore(const ClientStore&) = delete;
  ClientStore& operator=(const ClientStore&) = delete;
  ~ClientStore();

  const std::filesystem::path& folder() const { return folder_; }

  // None when there is no credentials file, or when the device key that sealed it is gone (logged as
  // a warning, file removed: nothing can open it any more). Throws CloudException (Unavailable) naming
  // the file and the reason when the credentials or the device key exist but cannot be read, parsed
  // or opened; both files are then left as they are, for a later run to try again.
  std::optional<Session> LoadSession();
  // Throws CloudException (Unavailable) when the files cannot be written.
  void SaveSession(const Session& session);
  // Removes the credentials file; a failure to remove it is ignored.
  void ClearSession();

  // Made on first use and kept; throws CloudException (Unavailable) when it cannot be kept or its
  // file exists but cannot be read.
  std::string InstallationId();
  // The next InstallationId makes a new one.
  void DeleteInstallationId();

  // The cache never fails a call: when its file cannot be used it logs one warning and stays empty;
  // a damaged file is made anew once a run.
  std::optional<CachedDocument> GetCached(std::string_view collection, std::string_view id);
  // None records that the document does not exist.
  void Cache(std::string_view collection, std::string_view id, const std::optional<std::string>& json);
  void ClearCache();
  // Starts opening the cache on a worker thread, so that making a new one overlaps the rest of the
  // start; its first use waits for it and reports what failed as if it had opened the file itself.
  void OpenCacheInBackground();

 private:
  // Empty when there is no key file. A key file that exists but cannot be read or holds no key throws,
  // and is never replaced: the credentials sealed with it would be lost. SaveSession makes a missing one.
  std::vector<uint8_t> DeviceKey();
  SqliteConnection* CacheConnection();
  // Touches nothing but the folder, so that a worker may run it.
  std::unique_ptr<SqliteConnection> OpenCache() const;
  // Closes the cache after a failure: a damaged file is removed for the next use to make anew, else
  // the cache stays off for the run.
  void DropCache(const CloudException& error);

  std::filesystem::path folder_;
  std::optional<std::string> installationId_;
  std::unique_ptr<SqliteConnection> cache_;
  std::future<std::unique_ptr<SqliteConnection>> cacheOpening_;
  bool cacheDisabled_ = false;
  bool cacheRemade_ = false;
};

}  // namespace platform::cloud
