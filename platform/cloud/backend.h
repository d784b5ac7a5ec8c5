#pragma once
// The game's backend: one LocalBackend, made on first use from the database file the app configured
// (`hollin --cloud FILE`), with the engine's data folder as this device's state. The Default()
// accessors of Auth, Database, Functions and RemoteConfig, and the analytics, crash report and
// installation calls, all go to it. Tests may put a backend of their own in its place.

#include <filesystem>
#include <string_view>

namespace platform::cloud {

class LocalBackend;

class Backend {
 public:
  static constexpr std::string_view DEFAULT_FILE_NAME = "cloud.sqlite";

  // The database file of the backend made next; an empty path throws std::invalid_argument.
  static void Configure(std::filesystem::path databaseFile);
  // The current backend, made now when there is none; std::logic_error without Configure.
  static LocalBackend& Default();
  // The current backend, made now when configured; null otherwise.
  static LocalBackend* Find();
  // Makes `backend` (owned by the caller) the current one; null goes back to the configured one.
  static void SetDefault(LocalBackend* backend);
  // Destroys the backend Default() made and forgets the configuration.
  static void Shutdown();
};

}  // namespace platform::cloud
