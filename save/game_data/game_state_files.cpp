#include "save/game_data/game_state_files.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/json.h"
#include "platform/engine/json_error.h"
#include "platform/engine/md5.h"
#include "platform/engine/read_file.h"
#include "save/game_data/player_game_data_migration.h"

#ifndef HOLLIN_SAVE_CHECKSUM_SALT
#error "HOLLIN_SAVE_CHECKSUM_SALT must be defined by the build"
#endif

namespace hollin {
namespace {

namespace fs = std::filesystem;

// The salt is kept masked in the binary and unmasked on first use, so that it is not one readable
// literal there; it still only detects edits and damage, not a determined player.
constexpr char SALT_MASK = 0x5A;
constexpr std::size_t SALT_SIZE = sizeof(HOLLIN_SAVE_CHECKSUM_SALT) - 1;
// Read at run time: a constant mask would let the compiler fold the unmasked salt back into the binary.
volatile char saltMask = SALT_MASK;

consteval std::array<char, SALT_SIZE> MaskedSalt() {
  std::array<char, SALT_SIZE> masked{};
  for (std::size_t i = 0; i < SALT_SIZE; ++i) {
    masked[i] = static_cast<char>(HOLLIN_SAVE_CHECKSUM_SALT[i] ^ SALT_MASK);
  }
  return masked;
}

const std::string& ChecksumPrefix() {
  static constexpr std::array<char, SALT_SIZE> MASKED = MaskedSalt();
  static const std::string prefix = [] {
    const char mask = saltMask;
    std::string text;
    for (const char c : MASKED) text.push_back(static_cast<char>(c ^ mask));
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

void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

ReadGameDataResult ReadPair(const fs::path& file, const fs::path& checksumFile) {
  auto json = ReadWholeFile(file);
  if (!json) return {};
  auto checksum = ReadWholeFile(checksumFile);
  ReadGameDataResult result = ParseGameDataJson(*json, checksum ? Trimmed(*checksum) : std::string());
  result.data.sourceName = file.filename().string();
  return result;
}

}  // namespace

std::string ComputeGameStateChecksum(std::string_view json) {
  // Hashed in two parts: joining them copied the whole save once more on every save and load.
  return platform::Md5::UpperHexOfParts({ChecksumPrefix(), json});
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
  return platform::ReadWholeFile(path);
}

GameStateFiles::GameStateFiles(GameStatePaths paths) : paths_(std::move(paths)) {}

GameStateLoad GameStateFiles::Load() {
  loaded_.reset();
  const bool mainExists = Exists(paths_.main);
  const bool backupExists = Exists(paths_.backup);
  if (!mainExists) {
    // A save cut off between moving the main file to the backup and moving its own file into place.
    if (std::optional<GameStateLoad> finished = LoadFinishedTemporary()) return std::move(*finished);
  }
  GameStateLoad load;
  if (!mainExists && !backupExists) {
    load.isFresh = true;
    load.result.status = ReadGameDataStatus::Success;
    return load;
  }
  if (mainExists) {
    load.result = ReadPair(paths_.main, paths_.MainChecksum());
    load.source = GameStateSource::Main;
    if (load.result.status == ReadGameDataStatus::Success)
      loaded_ = FilePair{paths_.main, paths_.MainChecksum()};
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
      RemoveQuietly(paths_.MainChecksum());
    } else {
      Log::Error("GameDataService: " + failure);
      load.result.status = ReadGameDataStatus::Failure;
    }
  }
  if (load.result.status == ReadGameDataStatus::Success) {
    loaded_ = FilePair{paths_.backup, paths_.BackupChecksum()};
  }
  return load;
}

std::optional<GameStateLoad> GameStateFiles::LoadFinishedTemporary() {
  const std::optional<std::string> json = ReadWholeFile(paths_.temporary);
  if (!json) return std::nullopt;
  const std::string checksum = ComputeGameStateChecksum(*json);
  // The main checksum is its once step 4 ran; older builds also wrote its own right after it.
  bool finished = false;
  for (const fs::path& file : {paths_.TemporaryChecksum(), paths_.MainChecksum()}) {
    if (const auto written = ReadWholeFile(file); written && Trimmed(*written) == checksum) finished = true;
  }
  if (!finished) return std::nullopt;
  GameStateLoad load;
  load.result = ParseGameDataJson(*json, checksum);
  if (load.result.status == ReadGameDataStatus::Failure) return std::nullopt;
  load.result.data.sourceName = paths_.temporary.filename().string();
  load.source = GameStateSource::Temporary;
  Log::Warning("GameDataService: the last save was cut off before it was moved into place; finishing it");
  std::string failure = platform::WriteFileAtomically(paths_.MainChecksum(), checksum);
  if (failure.empty()) failure = Rename(paths_.temporary, paths_.main);
  if (failure.empty()) {
    RemoveQuietly(paths_.TemporaryChecksum());
    platform::SyncFolder(paths_.main.parent_path());
    loaded_ = FilePair{paths_.main, paths_.MainChecksum()};
  } else {
    // The document still loads; the next save writes over the temporary file and keeps the backup.
    Log::Error("GameDataService: " + failure);
    loaded_ = FilePair{paths_.temporary, paths_.TemporaryChecksum()};
  }
  return load;
}

// Why two file flushes and one folder flush are enough (the order is in the header; steps 1 and 2 are
// StreamedWrite::Finish, the rest Publish).
// Before a save the main pair is durable: the last save ended with a folder flush. Each step below
// either writes bytes under a name no reader trusts yet (the temporary file, "<main>.chk.tmp") and
// flushes them, or only changes names, and every name it changes points at bytes already on the disk:
// the temporary file and the new checksum were flushed first, the backup checksum is a second name for
// the main checksum's bytes (a hard link: nothing written, nothing to flush), the backup is the old
// main file. Journaled file systems (ext4, XFS, btrfs) apply links and renames to the disk in the order
// they were made, so a kill or a power cut leaves the folder as after some prefix of the steps:
//   - before the backup checksum changes, or between it and the move of main: main and its checksum
//     match (the last save);
//   - main moved to the backup, main checksum not yet the new one: no main; the temporary file matches
//     neither its own checksum (none is written any more) nor the main one (still the last save's), so
//     the load skips it and the backup, matching the linked checksum, holds the last save;
//   - main checksum renamed, temporary not yet moved: no main; the temporary file matches the main
//     checksum and loads as the finished next save;
//   - temporary moved: main and its checksum match (the next save).
// The folder flush at the end makes the next save the committed one before Write returns. A save used
// to flush every checksum file and the folder after each rename: four file and five folder flushes.
std::string GameStateFiles::Write(std::string_view json) {
  return StreamedWrite(*this, nullptr).Finish(json);
}

std::string GameStateFiles::Publish(const fs::path& newChecksum) {
  if (loaded_ && loaded_->file == paths_.temporary) loaded_.reset();
  // Without a main checksum there is no pair to keep: the main file is replaced.
  if (Exists(paths_.main) && Exists(paths_.MainChecksum())) {
    if (loaded_ && loaded_->file == paths_.backup) loaded_.reset();
    std::string failure = platform::LinkOver(paths_.MainChecksum(), paths_.BackupChecksum());
    if (failure.empty()) failure = Rename(paths_.main, paths_.backup);
    if (!failure.empty()) {
      RemoveQuietly(newChecksum);
      return failure;
    }
    if (loaded_ && loaded_->file == paths_.main) loaded_ = FilePair{paths_.backup, paths_.BackupChecksum()};
  }
  std::string failure = Rename(newChecksum, paths_.MainChecksum());
  if (failure.empty()) failure = Rename(paths_.temporary, paths_.main);
  if (failure.empty()) {
    if (loaded_ && loaded_->file == paths_.main) loaded_.reset();
    // Written by older builds beside the temporary file; it would only go stale.
    RemoveQuietly(paths_.TemporaryChecksum());
    platform::SyncFolder(paths_.main.parent_path());
  }
  return failure;
}

namespace {

// A thread that works through a text while it is still being made: it reads the text's buffer up to where
// the text was handed over, a piece at a time, in the order of the text.
class TextFollower {
 public:
  explicit TextFollower(std::function<void(std::string_view)> work)
      : work_(std::move(work)), thread_([this] { Run(); }) {}
  ~TextFollower() { Stop(); }
  TextFollower(const TextFollower&) = delete;
  TextFollower& operator=(const TextFollower&) = delete;

  // The text so far: the same characters as before and more, in the same or a new buffer (the follower
  // was waited for before the old one moved).
  void Hand(std::string_view text) {
    {
      std::lock_guard lock(mutex_);
      text_ = text.data();
      ready_ = text.size();
    }
    changed_.notify_all();
  }

  // Until all that was handed over is done.
  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_ == ready_; });
  }

  // Does what was handed over, then ends the thread.
  void Stop() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return stopping_ || done_ < ready_; });
      if (done_ == ready_) return;
      const std::string_view piece(text_ + done_, ready_ - done_);
      lock.unlock();
      work_(piece);
      lock.lock();
      done_ += piece.size();
      changed_.notify_all();
    }
  }

  std::function<void(std::string_view)> work_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const char* text_ = nullptr;
  std::size_t ready_ = 0;
  std::size_t done_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace

// The text as it comes: compared with the written one until they differ, then written to the part file
// on one thread and hashed (behind the salt) on another, while the main thread makes the rest. The text
// appender says before the text's buffer moves; both are then waited for.
class GameStateFiles::StreamedWrite::Stream final : public platform::json::TextListener {
 public:
  Stream(fs::path part, const std::string* written) : part_(std::move(part)), written_(written) {}
  ~Stream() override {
    // Unfinished: both stop before the file they write and the digest they add to go.
    writing_.reset();
    hashing_.reset();
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  void Finished(std::string_view text) override { Take(text, false); }
  void Moving() override {
    if (!writing_) return;
    writing_->Wait();
    hashing_->Wait();
  }

  // The text so far (`whole`: all of it). Nothing is written while it is the written text's start.
  void Take(std::string_view text, bool whole) {
    if (!writer_) {
      const bool same =
          written_ != nullptr && written_->size() >= text.size() &&
          (!whole || written_->size() == text.size()) &&
          std::string_view(*written_).substr(matched_, text.size() - matched_) == text.substr(matched_);
      if (same) {
        matched_ = text.size();
        return;
      }
      writer_.emplace(part_);
      md5_.Add(ChecksumPrefix());
      if (whole && text.size() < platform::json::TextAppender::REPORT_EVERY) {
        // A small save: starting the threads would cost more than they save. It is hashed while its
        // file is flushed.
        writer_->Append(text);
        unhashed_ = text;
        return;
      }
      writing_.emplace([this](std::string_view piece) { writer_->Append(piece); });
      hashing_.emplace([this](std::string_view piece) { md5_.Add(piece); });
    }
    writing_->Hand(text);
    hashing_->Hand(text);
  }

  bool Started() const { return writer_.has_value(); }

  // Once the whole text was taken: the checksum of what was written.
  std::string Checksum() {
    if (hashing_) hashing_->Stop();
    md5_.Add(unhashed_);
    return md5_.UpperHex();
  }

  // Once the whole text was taken: flushes and closes the part file. Empty on success, else what failed.
  std::string FinishFile() {
    if (writing_) writing_->Stop();
    return writer_->Finish();
  }

 private:
  fs::path part_;
  const std::string* written_;
  // Characters of the text found the same as the written text's, before anything was written.
  std::size_t matched_ = 0;
  std::optional<platform::DurableFileWriter> writer_;
  platform::Md5Stream md5_;
  // The text of a small save, written but not yet hashed.
  std::string_view unhashed_;
  std::optional<TextFollower> writing_;
  std::optional<TextFollower> hashing_;
};

GameStateFiles::StreamedWrite::StreamedWrite(GameStateFiles& files, const std::string* written)
    : files_(files), part_(files.paths_.temporary) {
  part_ += ".part";
  stream_ = std::make_unique<Stream>(part_, written);
}

GameStateFiles::StreamedWrite::~StreamedWrite() = default;

platform::json::TextListener* GameStateFiles::StreamedWrite::Listener() {
  return stream_.get();
}

// Steps 1 and 2 (see the header): the part file was written while the text was made; its flush runs
// beside the new checksum's write and flush, and the file system commits both flushes together (one
// journal commit, where one after the other cost two).
std::string GameStateFiles::StreamedWrite::Finish(std::string_view json) {
  if (!stream_) return "the save was already finished";
  stream_->Take(json, true);
  if (!stream_->Started()) {
    stream_.reset();
    unchanged_ = true;
    return "";
  }
  const GameStatePaths& paths = files_.paths_;
  const fs::path newChecksum = platform::TemporaryFor(paths.MainChecksum());
  std::string failure =
      platform::FlushTogether([&] { return stream_->FinishFile(); },
                              [&] { return platform::WriteFileDurably(newChecksum, stream_->Checksum()); });
  stream_.reset();
  if (failure.empty()) failure = Rename(part_, paths.temporary);
  if (!failure.empty()) {
    RemoveQuietly(part_);
    RemoveQuietly(newChecksum);
    return failure;
  }
  return files_.Publish(newChecksum);
}

std::string GameStateFiles::CopyLoadedFileAside() {
  if (!loaded_) return "the loaded save was already replaced";
  const std::optional<std::string> json = ReadWholeFile(loaded_->file);
  const std::optional<std::string> checksum = ReadWholeFile(loaded_->checksum);
  if (!json || !checksum) return "cannot read " + loaded_->file.filename().string();
  fs::path copyChecksum = paths_.MainUnreadable();
  copyChecksum += PathConstants::GAMESTATE_CHECKSUM_SUFFIX;
  std::string failure = platform::WriteFileAtomically(copyChecksum, *checksum);
  if (failure.empty()) failure = platform::WriteFileAtomically(paths_.MainUnreadable(), *json);
  return failure;
}

}  // namespace hollin
