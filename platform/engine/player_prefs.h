#pragma once
// The device's key-value preference store: int, float and string values kept in prefs.json in the
// storage folder (the persistent data folder; the engine sets it at start and saves at pause and
// quit). Until a folder is set the store lives in memory only.
//
// Reading a key stored with another type gives the default. Save writes the file atomically. A
// corrupt file gives an empty store and one logged error, and is kept aside as prefs.json.corrupt.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string defaultValue = "");

  // Setting a key replaces its value whatever type it had.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes prefs.json (temporary file, flush to disk, rename). A failure is logged; the values stay.
  static void Save();

  // Uses the folder from now on and loads its prefs.json (none: an empty store).
  static void SetStorageFolder(std::filesystem::path folder);
  // Reads the storage folder's file again; unsaved changes are dropped.
  static void Reload();
};

}  // namespace platform
