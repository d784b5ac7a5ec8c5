#include "platform/cloud/client_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/sqlite_connection.h"
#include "platform/cloud/token_crypto.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"

namespace platform::cloud {
namespace {

constexpr std::size_t DEVICE_KEY_BYTES = 32;
constexpr std::size_t INSTALLATION_ID_LENGTH = 22;

[[noreturn]] void Unusable(const std::filesystem::path& path, const std::string& why) {
  throw CloudException(ErrorCode::Unavailable, path.filename().string() + " " + why);
}

// None when the file does not exist; a file that exists but cannot be read throws.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    Unusable(path, std::string("cannot be read: ") + std::strerror(errno));
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string reason = std::strerror(errno);
      ::close(fd);
      Unusable(path, "cannot be read: " + reason);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

[[noreturn]] void CannotWrite(const std::filesystem::path& path, const std::string& failure) {
  throw CloudException(ErrorCode::Unavailable, "cannot write " + path.filename().string() + ": " + failure);
}

// Writes a file only its owner can read (0600 in a 0700 folder), replacing the old one atomically.
void WritePrivateFile(const std::filesystem::path& path, std::string_view text) {
  std::string failure = platform::CreatePrivateFolder(path.parent_path());
  if (failure.empty()) failure = platform::WriteFileAtomically(path, text);
  if (!failure.empty()) CannotWrite(path, failure);
}

// A new device key (no key file exists) and the credentials sealed with it, as WritePrivateFile writes
// each but with one wait for the disk: both temporaries are flushed at once, the key takes its name,
// then the credentials, and one folder flush makes both renames durable. Journaled file systems apply
// renames in the order made, so a cut at any point leaves the old files, the new key beside the old
// credentials (a sign-in that never finished: they do not open with it, and the next sign-in replaces
// them), or both new. Credentials that outlived their key are signed out by LoadSession ("the device
// key is missing"). On a failure the temporaries go and the folder is left as it was.
void WriteKeyAndCredentials(const std::filesystem::path& keyPath, std::string_view key,
                            const std::filesystem::path& credentialsPath, std::string_view credentials) {
  if (std::string failure = platform::CreatePrivateFolder(keyPath.parent_path()); !failure.empty()) {
    CannotWrite(keyPath, failure);
  }
  const auto keyTemporary = platform::TemporaryFor(keyPath);
  const auto credentialsTemporary = platform::TemporaryFor(credentialsPath);
  std::string keyFailure;
  std::string credentialsFailure;
  platform::FlushTogether(
      [&] { return keyFailure = platform::WriteFileDurably(keyTemporary, key); },
      [&] { return credentialsFailure = platform::WriteFileDurably(credentialsTemporary, credentials); });
  // A temporary that failed was removed by its writer.
  if (!keyFailure.empty()) {
    ::unlink(credentialsTemporary.c_str());
    CannotWrite(keyPath, keyFailure);
  }
  if (!credentialsFailure.empty()) {
    ::unlink(keyTemporary.c_str());
    CannotWrite(credentialsPath, credentialsFailure);
  }
  if (std::string failure = platform::ReplaceWith(keyTemporary, keyPath); !failure.empty()) {
    ::unlink(credentialsTemporary.c_str());
    CannotWrite(keyPath, failure);
  }
  if (std::string failure = platform::ReplaceWith(credentialsTemporary, credentialsPath); !failure.empty()) {
    // There was no key before; nothing was sealed with this one.
    ::unlink(keyPath.c_str());
    CannotWrite(credentialsPath, failure);
  }
  platform::SyncFolder(keyPath.parent_path());
}

}  // namespace

ClientStore::ClientStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

ClientStore::~ClientStore() = default;

std::vector<uint8_t> ClientStore::DeviceKey() {
  const auto path = folder_ / DEVICE_KEY_FILE;
  auto text = ReadFile(path);
  if (!text) return {};
  auto key = crypto::FromHex(*text);
  if (!key || key->size() != DEVICE_KEY_BYTES) Unusable(path, "is damaged: it holds no device key");
  return *key;
}

std::optional<ClientStore::Session> ClientStore::LoadSession() {
  const auto path = folder_ / CREDENTIALS_FILE;
  // The key first: a key that exists but cannot be read must not be replaced by the next sign-in.
  const auto key = DeviceKey();
  const auto text = ReadFile(path);
  if (!text) return std::nullopt;
  const auto document = json::detail::ParseTextOrDiscarded(*text);
  if (document.is_discarded() || !document.is_object()) Unusable(path, "is damaged: it holds no JSON object");
  const auto uid = document.find("uid");
  const auto provider = document.find("provider");
  const auto token = document.find("refreshToken");
  if (uid == document.end() || !uid->is_string() || provider == document.end() || !provider->is_string() ||
      token == document.end() || !token->is_string()) {
    Unusable(path, "is incomplete");
  }
  if (key.empty()) {
    Debug::LogWarning("The stored sign-in cannot be used (the device key is missing); signed out.");
    ClearSession();
    return std::nullopt;
  }
  auto refreshToken = crypto::Open(key, token->get<std::string>());
  if (!refreshToken) Unusable(path, std::string("does not open with ") + std::string(DEVICE_KEY_FILE));
  Session session;
  session.uid = uid->get<std::string>();
  session.provider = EnumParse<Provider>(provider->get<std::string>()).value_or(Provider::Anonymous);
  session.refreshToken = std::move(*refreshToken);
  return session;
}

void ClientStore::SaveSession(const Session& session) {
  auto key = DeviceKey();
  const bool madeKey = key.empty();
  if (madeKey) key = crypto::RandomBytes(DEVICE_KEY_BYTES);
  json::Value document = json::Value::object();
  document["uid"] = session.uid;
  document["provider"] = std::string(EnumName(session.provider));
  document["refreshToken"] = crypto::Seal(key, session.refreshToken);
  if (madeKey) {
    WriteKeyAndCredentials(folder_ / DEVICE_KEY_FILE, crypto::ToHex(key), folder_ / CREDENTIALS_FILE,
                           document.dump());
  } else {
    WritePrivateFile(folder_ / CREDENTIALS_FILE, document.dump());
  }
}

void ClientStore::ClearSession() {
  std::error_code ignored;
  std::filesystem::remove(folder_ / CREDENTIALS_FILE, ignored);
}

std::string ClientStore::InstallationId() {
  if (installationId_) return *installationId_;
  const auto path = folder_ / INSTALLATION_ID_FILE;
  if (auto text = ReadFile(path); text && text->size() == INSTALLATION_ID_LENGTH) {
    installationId_ = *text;
    return *installationId_;
  }
  std::string id = crypto::RandomAlphanumeric(INSTALLATION_ID_LENGTH);
  WritePrivateFile(path, id);
  installationId_ = id;
  return id;
}

void ClientStore::DeleteInstallationId() {
  installationId_.reset();
  std::error_code ignored;
  std::filesystem::remove(folder_ / INSTALLATION_ID_FILE, ignored);
}

std::unique_ptr<SqliteConnection> ClientStore::OpenCache() const {
  auto connection = std::make_unique<SqliteConnection>(folder_ / CACHE_FILE, std::chrono::milliseconds(0));
  // The cache holds only what the server holds, so it is never flushed: not its log's making, nor
  // its commits, nor its checkpoints. A killed game still loses nothing of it (the system has every
  // write); a power cut may lose or damage it, and a damaged cache is made anew (DropCache).
  connection->UseWriteAheadLog();
  connection->Execute("PRAGMA synchronous=OFF");
  connection->Execute(
      "CREATE TABLE IF NOT EXISTS cached_documents(collection TEXT NOT NULL, id TEXT NOT NULL, "
      "present INTEGER NOT NULL, json TEXT NOT NULL, PRIMARY KEY(collection, id))");
  return connection;
}

void ClientStore::OpenCacheInBackground() {
  if (cacheDisabled_ || cache_ || cacheOpening_.valid()) return;
  try {
    cacheOpening_ = std::async(std::launch::async, [this] { return OpenCache(); });
  } catch (const std::system_error&) {
    // No thread to spare: the first use opens the file itself.
  }
}

SqliteConnection* ClientStore::CacheConnection() {
  if (cacheOpening_.valid()) {
    try {
      cache_ = cacheOpening_.get();
    } catch (const CloudException& error) {
      DropCache(error);
    }
    return cache_.get();
  }
  if (cacheDisabled_) return nullptr;
  if (cache_) return cache_.get();
  try {
    cache_ = OpenCache();
  } catch (const CloudException& error) {
    DropCache(error);
  }
  return cache_.get();
}

void ClientStore::DropCache(const CloudException& error) {
  cache_.reset();
  // Once a run, so that a file that cannot be made sound again does not cost every call.
  if (error.code() == ErrorCode::DataLoss && !cacheRemade_) {
    cacheRemade_ = true;
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(folder_ / (std::string(CACHE_FILE) + suffix), ignored);
    }
    Debug::LogWarning(std::string("The cloud document cache is damaged and is made anew: ") + error.what());
    return;
  }
  cacheDisabled_ = true;
  Debug::LogWarning(std::string("The cloud document cache is off for this run: ") + error.what());
}

std::optional<ClientStore::CachedDocument> ClientStore::GetCached(std::string_view collection,
                                                                  std::string_view id) {
  auto* connection = CacheConnection();
  if (!connection) return std::nullopt;
  try {
    auto statement =
        connection->Prepare("SELECT present, json FROM cached_documents WHERE collection = ? AND id = ?");
    statement.BindText(1, collection).BindText(2, id);
    if (!statement.Step()) return std::nullopt;
    return CachedDocument{statement.ColumnInt(0) != 0, statement.ColumnText(1)};
  } catch (const CloudException& error) {
    DropCache(error);
    return std::nullopt;
  }
}

void ClientStore::Cache(std::string_view collection, std::string_view id,
                        const std::optional<std::string>& json) {
  auto* connection = CacheConnection();
  if (!connection) return;
  try {
    connection
        ->Prepare("INSERT OR REPLACE INTO cached_documents(collection, id, present, json) VALUES(?, ?, ?, ?)")
        .BindText(1, collection)
        .BindText(2, id)
        .BindInt(3, json ? 1 : 0)
        .BindText(4, json ? std::string_view(*json) : std::string_view(""))
        .Run();
  } catch (const CloudException& error) {
    DropCache(error);
  }
}

void ClientStore::ClearCache() {
  auto* connection = CacheConnection();
  if (!connection) return;
  try {
    connection->Execute("DELETE FROM cached_documents");
  } catch (const CloudException& error) {
    DropCache(error);
  }
}

}  // namespace platform::cloud
