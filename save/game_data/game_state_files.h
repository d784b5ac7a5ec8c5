#pragma once
// The save's files of one slot: the main file, its ".bak" backup, each with a ".chk" checksum file, and
// the temporary file a save is written to first.
//
// Write order, chosen so that a kill or power cut at any moment leaves one file whose checksum matches,
// holding either the last completed save or the one being written (the argument is beside Write):
//   1. write and flush the temporary file (as "<temporary>.part", renamed when flushed);
//   2. write and flush the new checksum as "<main>.chk.tmp";
//   3. give the backup the checksum of the current main file (a hard link to it), then move the main
//      file to the backup;
//   4. rename the new checksum to the main checksum;
//   5. move the temporary file to the main file, then flush the folder.
// Load reads the main file. Without one, a temporary file that matches the main checksum (or its own,
// which older builds wrote) is the newest finished save: it loads and the move of step 5 is finished.
// Else the backup loads. A main file that failed to load is moved aside as ".corrupt" so that the next
// save cannot rotate it over the good backup.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/json_fwd.h"

#include "save/game_data/path_constants.h"
#include "save/game_data/read_game_data_result.h"

namespace hollin {

// Upper-case hex MD5 of the checksum salt followed by the JSON text. It only detects edits and damage.
std::string ComputeGameStateChecksum(std::string_view json);

// The document in the text, checked against its checksum and migrated to the current version.
ReadGameDataResult ParseGameDataJson(std::string_view json, std::string_view checksum);
// The same for a text that carries no checksum of its own (the cloud copy): version check, parse, migration.
ReadGameDataResult ParseUnsignedGameDataJson(std::string_view json);

enum class GameStateSource { None, Main, Backup, Temporary };

struct GameStateLoad {
  ReadGameDataResult result;
  GameStateSource source = GameStateSource::None;
  // Neither file exists: a new player.
  bool isFresh = false;
};

class GameStateFiles {
 public:
  explicit GameStateFiles(GameStatePaths paths);

  const GameStatePaths& Paths() const { return paths_; }

  // Reads main, else a finished temporary file, else the backup. A failed main is moved aside when the
  // backup loads or neither does.
  GameStateLoad Load();
  // Empty on success, else what failed; on failure the files that were there stay loadable.
  std::string Write(std::string_view json);

  // A save written while its text is made (the text appender's listener): each stretch it finishes
  // goes to the temporary file and is handed to the disk, and is hashed on a second thread, so that
  // the disk and the checksum work while the rest of the text is made. Until the text differs from
  // `written` (the bytes the files hold, flushed by the last save), nothing is written.
  class StreamedWrite;

  // Copies the file the last Load read, with its checksum, to MainUnreadable while a save has not yet
  // rotated it away. Empty on success, else what failed.
  std::string CopyLoadedFileAside();

 private:
  friend class StreamedWrite;
  struct FilePair {
    std::filesystem::path file;
    std::filesystem::path checksum;
  };

  std::optional<GameStateLoad> LoadFinishedTemporary();
  // Steps 3 to 5, once the temporary file and the new checksum are flushed under their names.
  std::string Publish(const std::filesystem::path& newChecksum);

  GameStatePaths paths_;
  // Where the bytes of the last load are now: saves move them from main to the backup, then over it.
  std::optional<FilePair> loaded_;
};

class GameStateFiles::StreamedWrite {
 public:
  StreamedWrite(GameStateFiles& files, const std::string* written);
  // Unfinished, what it wrote is removed.
  ~StreamedWrite();
  StreamedWrite(const StreamedWrite&) = delete;
  StreamedWrite& operator=(const StreamedWrite&) = delete;

  // To pass to GameData::WriteJson.
  platform::json::TextListener* Listener();
  // With the whole text (what was streamed and the rest): finishes the save as Write does. Empty on
  // success or when the text is the one written, else what failed.
  std::string Finish(std::string_view json);
  // The text was the one the files hold: nothing was written.
  bool Unchanged() const { return unchanged_; }

 private:
  class Stream;

  GameStateFiles& files_;
  std::filesystem::path part_;  // the temporary file's name while it is written
  std::unique_ptr<Stream> stream_;
  bool unchanged_ = false;
};

// The whole file, or none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace hollin
