#include "save/game_data/game_state_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/json.h"
#include "platform/engine/json_error.h"
#include "platform/engine/md5.h"
#include "save/game_data/player_game_data_migration.h"

#ifndef HOLLIN_SAVE_CHECKSUM_SALT
#error "HOLLIN_SAVE_CHECKSUM_SALT must be defined by the build"
#endif

namespace hollin {
namespace {

namespace fs = std::filesystem;

// Built at run time so that the text is not one literal in the binary; it still only detects tampering.
std::string ChecksumPrefix() {
  static const std::string prefix = [] {
    std::string text;
    for (const char c : std::string_view(HOLLIN_SAVE_CHECKSUM_SALT)) text.push_back(c);
    return text;
  }();
  return prefix;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::string Rename(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    return "cannot move " + from.filename().string() + " to " + to.filename().string() + ": " +
           std::strerror(errno);
  }
  return "";
}

ReadGameDataResult ReadPair(const fs::path& file, const fs::path& checksumFile) {
  auto json = ReadWholeFile(file);
  if (!json) return {};
  auto checksum = ReadWholeFile(checksumFile);
  return ParseGameDataJson(*json, checksum ? Trimmed(*checksum) : std::string());
}

}  // namespace

std::string ComputeGameStateChecksum(std::string_view json) {
  std::string bytes = ChecksumPrefix();
  bytes.append(json);
  return platform::Md5::UpperHex(bytes);
}

ReadGameDataResult ParseGameDataJson(std::string_view json, std::string_view checksum) {
  ReadGameDataResult result;
  // Every version is checked: an edited save could otherwise claim an old version to skip the check.
  if (checksum.empty() || ComputeGameStateChecksum(json) != checksum) {
    Log::Error("GameDataService: the save's checksum does not match");
    Hook<ITrackingHook>::Get().TrackEvent("savechecksumfailed", {});
    return result;
  }
  return ParseUnsignedGameDataJson(json);
}

ReadGameDataResult ParseUnsignedGameDataJson(std::string_view json) {
  ReadGameDataResult result;
  try {
    platform::json::Value document = platform::json::detail::ParseText(json);
    if (!document.is_object()) throw platform::json::JsonError("the top level is not an object");
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) {
      throw platform::json::JsonError("the version is missing");
    }
    if (version->get<int64_t>() > GameData::CURRENT_VERSION) {
      result.status = ReadGameDataStatus::VersionToHigh;
      return result;
    }
    if (!PlayerGameDataMigration::Migrate(document)) {
      Log::Error("GameDataService: the save's version {0} is too old to migrate", version->get<int64_t>());
      return result;
    }
    result.data = GameData::FromValue(std::move(document));
    result.status = ReadGameDataStatus::Success;
  } catch (const std::exception& error) {
    Log::Error("GameDataService: the save cannot be parsed: {0}", error.what());
    result = {};
  }
  return result;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  if (stream.bad()) return std::nullopt;
  return std::move(text).str();
}

GameStateFiles::GameStateFiles(GameStatePaths paths) : paths_(std::move(paths)) {}

GameStateLoad GameStateFiles::Load() {
  GameStateLoad load;
  const bool mainExists = Exists(paths_.main);
  const bool backupExists = Exists(paths_.backup);
  if (!mainExists && !backupExists) {
    load.isFresh = true;
    load.result.status = ReadGameDataStatus::Success;
    return load;
  }
  if (mainExists) {
    load.result = ReadPair(paths_.main, paths_.MainChecksum());
    load.source = GameStateSource::Main;
    // A too-new main is not replaced by an older backup: that would lose the newer progress.
    if (load.result.status != ReadGameDataStatus::Failure) return load;
    Log::Error("GameDataService: the main save failed to load; trying the backup");
  }
  if (!backupExists) return load;
  load.result = ReadPair(paths_.backup, paths_.BackupChecksum());
  load.source = GameStateSource::Backup;
  if (load.result.status == ReadGameDataStatus::Success && mainExists) {
    // The next save must not rotate the damaged main over the good backup.
    std::string failure = Rename(paths_.main, paths_.MainCorrupt());
    if (failure.empty()) {
      std::error_code ignored;
      fs::remove(paths_.MainChecksum(), ignored);
    } else {
      Log::Error("GameDataService: " + failure);
      load.result.status = ReadGameDataStatus::Failure;
    }
  }
  return load;
}

std::string GameStateFiles::Write(std::string_view json) {
  const std::string checksum = ComputeGameStateChecksum(json);
  std::string failure =
      platform::WriteFileAtomically(paths_.temporary, json, paths_.temporary.string() + ".part");
  if (!failure.empty()) return failure;
  if (Exists(paths_.main)) {
    if (auto mainChecksum = ReadWholeFile(paths_.MainChecksum())) {
      failure = platform::WriteFileAtomically(paths_.BackupChecksum(), *mainChecksum);
      if (failure.empty()) failure = Rename(paths_.main, paths_.backup);
      if (!failure.empty()) return failure;
    }
  }
  failure = platform::WriteFileAtomically(paths_.MainChecksum(), checksum);
  if (failure.empty()) failure = Rename(paths_.temporary, paths_.main);
  if (failure.empty()) {
    platform::SyncFolder(paths_.main.parent_path());
  }
  return failure;
}

}  // namespace hollin
