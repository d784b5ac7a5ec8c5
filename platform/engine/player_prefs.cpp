#include "platform/engine/player_prefs.h"

#include <condition_variable>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include "platform/engine/atomic_file.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/main_thread_dispatcher.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* FILE_NAME = "prefs.json";
constexpr const char* CORRUPT_SUFFIX = ".corrupt";

using Entry = std::variant<int, float, std::string>;

struct Write {
  fs::path folder;
  std::string text;
};

struct Store {
  std::mutex mutex;
  std::map<std::string, Entry, std::less<>> values;
  fs::path folder;  // empty: memory only
  // The text the folder's file holds, flushed, or will once the writer is done: what this run last
  // saved, or read at load (a file in place was flushed before its rename). Saving it again would only
  // cost two flushes (a start saves the same preferences after sign-in and at quit).
  std::optional<std::string> written;

  // The background writer. Taken after `mutex` when both are held.
  std::mutex writerMutex;
  std::condition_variable writerIdle;
  std::optional<Write> next;  // not started yet; a newer save replaces it
  bool writing = false;
  std::thread writer;  // runs while there is something to write, then ends
  // Failures the writer met, for the main thread to log: the log's listeners are not all thread-safe.
  std::vector<std::string> unreported;

  ~Store() {
    if (writer.joinable()) writer.join();
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

// The file's values, or the reason it cannot be used.
std::variant<std::map<std::string, Entry, std::less<>>, std::string> Parse(const std::string& text) {
  std::map<std::string, Entry, std::less<>> values;
  json::Value document;
  try {
    document = json::detail::ParseText(text);
  } catch (const json::JsonError& error) {
    return std::string(error.what());
  }
  if (!document.is_object()) return std::string("the top level is not an object");
  for (const auto& [group, members] : document.items()) {
    if (group != "ints" && group != "floats" && group != "strings") return "unknown group '" + group + "'";
    if (!members.is_object()) return "group '" + group + "' is not an object";
    for (const auto& [key, value] : members.items()) {
      try {
        if (group == "ints") {
          values[key] = json::FromValue<int>(value);
        } else if (group == "floats") {
          // JSON has no NaN or infinity: the writer stores them as null.
          values[key] =
              value.is_null() ? std::numeric_limits<float>::quiet_NaN() : json::FromValue<float>(value);
        } else {
          values[key] = json::FromValue<std::string>(value);
        }
      } catch (const json::JsonError& error) {
        return group + " '" + key + "': " + error.what();
      }
    }
  }
  return values;
}

// Returns the error to log (after the lock is released: listeners may read preferences).
std::string LoadLocked(Store& store) {
  store.values.clear();
  store.written.reset();
  if (store.folder.empty()) return "";
  const fs::path file = store.folder / FILE_NAME;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return "";  // first run
  std::ostringstream read;
  read << stream.rdbuf();
  stream.close();
  std::string text = std::move(read).str();
  auto parsed = Parse(text);
  if (auto* values = std::get_if<0>(&parsed)) {
    store.values = std::move(*values);
    store.written = std::move(text);
    return "";
  }
  // Keep the damaged file for inspection; the next Save starts a fresh one.
  fs::path aside = file;
  aside += CORRUPT_SUFFIX;
  std::error_code error;
  fs::rename(file, aside, error);
  return "PlayerPrefs: " + file.string() + " is corrupt (" + std::get<1>(parsed) +
         "); starting with default preferences" +
         (error ? ", and it could not be moved aside: " + error.message() : ", kept as " + aside.string());
}

template <class T>
T Get(std::string_view key, T defaultValue) {
  auto& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = store.values.find(key);
  if (it == store.values.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

void Set(std::string_view key, Entry value) {
  auto& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = store.values.find(key);
  if (it == store.values.end()) {
    store.values.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

// The file's text for the values, or none when the file holds it already.
std::optional<std::string> TextToSaveLocked(const Store& store) {
  json::Value document = {
      {"ints", json::Value::object()}, {"floats", json::Value::object()}, {"strings", json::Value::object()}};
  for (const auto& [key, entry] : store.values) {
    const char* group = entry.index() == 0 ? "ints" : entry.index() == 1 ? "floats" : "strings";
    std::visit([&](const auto& value) { document[group][key] = json::ToValue(value); }, entry);
  }
  std::string text = document.dump(2, ' ', false, json::Value::error_handler_t::replace);
  if (store.written == text) return std::nullopt;
  return text;
}

void ReportFailures() {
  auto& store = TheStore();
  std::vector<std::string> failures;
  {
    std::lock_guard lock(store.writerMutex);
    failures.swap(store.unreported);
  }
  for (const std::string& failure : failures) {
    Debug::LogError("PlayerPrefs: could not save preferences: " + failure);
  }
}

// Writes what was handed over, oldest first, until nothing is left.
void RunWriter(Store& store) {
  std::unique_lock lock(store.writerMutex);
  while (store.next) {
    Write write = std::move(*store.next);
    store.next.reset();
    lock.unlock();
    std::string failure = CreatePrivateFolder(write.folder);
    if (failure.empty()) failure = WriteFileAtomically(write.folder / FILE_NAME, write.text);
    if (!failure.empty()) {
      {
        std::lock_guard storeLock(store.mutex);
        if (store.written == write.text) store.written.reset();
      }
      {
        std::lock_guard writerLock(store.writerMutex);
        store.unreported.push_back(std::move(failure));
      }
      MainThreadDispatcher::Post(ReportFailures);
    }
    lock.lock();
  }
  store.writing = false;
  store.writerIdle.notify_all();
}

// Queues the write behind the ones before it (the caller holds `store.mutex`, so saves queue in the
// order their texts were taken). True when no thread could be started: the caller then writes on its
// own thread, once it let go of `store.mutex`.
bool HandToWriterLocked(Store& store, Write write) {
  std::lock_guard lock(store.writerMutex);
  store.next = std::move(write);
  if (store.writing) return false;
  // A writer that ended already: only its join is left.
  if (store.writer.joinable()) store.writer.join();
  store.writing = true;
  try {
    store.writer = std::thread(RunWriter, std::ref(store));
  } catch (const std::system_error&) {
    return true;
  }
  return false;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Get(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Get(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
  return Get(key, std::move(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  auto& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.values.find(key) != store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  auto& store = TheStore();
  std::lock_guard lock(store.mutex);
  if (auto it = store.values.find(key); it != store.values.end()) store.values.erase(it);
}

void PlayerPrefs::DeleteAll() {
  auto& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.values.clear();
}

void PlayerPrefs::Save() {
  auto& store = TheStore();
  bool writeHere = false;
  {
    std::lock_guard lock(store.mutex);
    if (store.folder.empty()) return;
    std::optional<std::string> text = TextToSaveLocked(store);
    if (!text) return;
    store.written = *text;
    writeHere = HandToWriterLocked(store, Write{store.folder, std::move(*text)});
  }
  if (writeHere) {
    RunWriter(store);
    ReportFailures();
  }
}

void PlayerPrefs::WaitForSave() {
  auto& store = TheStore();
  {
    std::unique_lock lock(store.writerMutex);
    store.writerIdle.wait(lock, [&] { return !store.writing; });
    if (store.writer.joinable()) store.writer.join();
  }
  ReportFailures();
}

void PlayerPrefs::SetStorageFolder(std::filesystem::path folder) {
  WaitForSave();
  std::string error;
  {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.folder = std::move(folder);
    error = LoadLocked(store);
  }
  if (!error.empty()) Debug::LogError(error);
}

void PlayerPrefs::Reload() {
  WaitForSave();
  std::string error;
  {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    error = LoadLocked(store);
  }
  if (!error.empty()) Debug::LogError(error);
}

}  // namespace platform
