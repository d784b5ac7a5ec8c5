#pragma once
// The device's key-value preference store: int, float and string values kept in prefs.json in the
// storage folder (the persistent data folder; the engine sets it at start and saves at pause and
// quit). Until a folder is set the store lives in memory only.
//
// Reading a key stored with another type gives the default. Save writes the file atomically, on a
// background writer so that the caller does not wait for the disk. A corrupt file gives an empty store
// and one logged error, and is kept aside as prefs.json.corrupt.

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

  // Takes the values as they are now and has the background writer write prefs.json (temporary file,
  // flush to disk, rename, folder flush), after the saves before it; a text still waiting is replaced
  // by the newer one. A failure is logged (on the main thread: at its next frame or WaitForSave); the
  // values stay.
  static void Save();
  // Until every Save so far is on the disk (or failed, and the failure is logged). Call it before the
  // process ends and before anything reads the file.
  static void WaitForSave();

  // Uses the folder from now on and loads its prefs.json (none: an empty store). Waits for the saves
  // before it.
  static void SetStorageFolder(std::filesystem::path folder);
  // Reads the storage folder's file again, once the saves before it are written; unsaved changes are
  // dropped.
  static void Reload();
};

}  // namespace platform
