#pragma once
// Reading and parsing many JSON files at once, spread over a few worker threads. The content's
// configs are some 150 small files whose reading and parsing is most of the start's own work; the
// callers still read the documents into their records one by one, in their order.

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/json.h"
#include "platform/engine/read_file.h"

namespace platform {

struct ParsedFile {
  bool readable = false;
  // The parse's failure (what json::detail::ParseText threw), to be thrown where the caller reads the
  // file, so that which error wins and how it is worded stay as if each file were parsed in turn.
  std::exception_ptr failure;
  json::Value document;
  // The file as it was read (it does not exist for one that could not be opened).
  FileStamp stamp;
};

// One file's result.
ParsedFile ReadAndParseFile(const std::filesystem::path& file);

// One result per file, in the files' order. Never throws for a file: an unreadable file comes back
// with readable false, a malformed one with its failure.
std::vector<ParsedFile> ReadAndParseFiles(const std::vector<std::filesystem::path>& files);

// Frees the documents on a worker: a large tree's many nodes are a noticeable part of the start, and
// the caller has no more use for them. Every worker is waited for at exit, so nothing is left unfreed.
void FreeOnWorker(std::vector<ParsedFile> parsed);

struct ReadAheadFiles {
  std::vector<std::filesystem::path> files;
  std::vector<ParsedFile> parsed;  // one per file
};

namespace detail {
// Reads and parses the files `listFiles` names (called on the worker) under `key`, once, for a load
// later in the start.
void StartReadAhead(std::filesystem::path key, std::function<std::vector<std::filesystem::path>()> listFiles);
// What was read under `key`, once; nothing when none was started or one of its files changed since.
std::optional<ReadAheadFiles> TakeReadAhead(const std::filesystem::path& key);
// Drops what a previous run read ahead and did not load.
void ForgetReadAheads();
}  // namespace detail

}  // namespace platform
