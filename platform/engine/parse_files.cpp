#include "platform/engine/parse_files.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <system_error>
#include <thread>
#include <utility>

#include <sys/stat.h>

#include "platform/engine/read_file.h"

namespace platform {
namespace {

// Beyond a few threads the files' opening and the allocator's locks take over.
constexpr unsigned MAX_THREADS = 4;
// Fewer files than this per thread do not repay a thread's start.
constexpr std::size_t FILES_PER_THREAD = 8;

void ReadAndParse(const std::filesystem::path& file, ParsedFile& out) {
  try {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return;
    out.readable = true;
    out.document = json::detail::ParseText(*text);
  } catch (...) {
    out.failure = std::current_exception();
  }
}

// What tells that a file changed since it was read ahead. A rewrite of the same size within the
// file system's clock tick goes unnoticed, which a start's few milliseconds make unlikely.
struct FileStamp {
  bool exists = false;
  std::int64_t size = 0;
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// One stat a file: the check runs on the main thread, for some 150 files.
std::vector<FileStamp> StampsOf(const std::vector<std::filesystem::path>& files) {
  std::vector<FileStamp> stamps;
  stamps.reserve(files.size());
  for (const std::filesystem::path& file : files) {
    FileStamp& stamp = stamps.emplace_back();
    struct stat about {};
    if (::stat(file.c_str(), &about) != 0) continue;
    stamp = {true, static_cast<std::int64_t>(about.st_size), static_cast<std::int64_t>(about.st_mtim.tv_sec),
             static_cast<std::int64_t>(about.st_mtim.tv_nsec)};
  }
  return stamps;
}

struct ReadAhead {
  ReadAheadFiles read;
  // Taken before the files are read, so that a change while they are read counts as a change.
  std::vector<FileStamp> stamps;
};

// Folders and files being read ahead, by their key. Waited for when dropped, so no worker outlives
// them.
std::map<std::filesystem::path, std::future<ReadAhead>>& ReadAheads() {
  static std::map<std::filesystem::path, std::future<ReadAhead>> started;
  return started;
}

}  // namespace

ParsedFile ReadAndParseFile(const std::filesystem::path& file) {
  ParsedFile result;
  ReadAndParse(file, result);
  return result;
}

std::vector<ParsedFile> ReadAndParseFiles(const std::vector<std::filesystem::path>& files) {
  std::vector<ParsedFile> results(files.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) ReadAndParse(files[i], results[i]);
  };
  // Asked once: the answer is read from the system's files.
  static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t wanted = std::min<std::size_t>({MAX_THREADS, cores, files.size() / FILES_PER_THREAD});
  std::vector<std::thread> helpers;
  for (std::size_t i = 1; i < wanted; ++i) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no thread to spare: the calling thread reads what is left
    }
  }
  work();
  for (auto& helper : helpers) helper.join();
  return results;
}

void FreeOnWorker(std::vector<ParsedFile> parsed) {
  if (parsed.empty()) return;  // nothing worth a thread
  // Those done are dropped here; the rest are waited for when the list goes at exit.
  static std::vector<std::future<void>> freeing;
  std::erase_if(freeing, [](const std::future<void>& done) {
    return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  try {
    freeing.push_back(
        std::async(std::launch::async, [parsed = std::move(parsed)]() mutable { parsed.clear(); }));
  } catch (const std::system_error&) {
    // No thread to spare: the documents go here, with the task that would have taken them.
  }
}

namespace detail {

void StartReadAhead(std::filesystem::path key,
                    std::function<std::vector<std::filesystem::path>()> listFiles) {
  auto& started = ReadAheads();
  if (started.count(key)) return;
  std::future<ReadAhead> reading;
  try {
    reading = std::async(std::launch::async, [listFiles = std::move(listFiles)] {
      ReadAhead done;
      done.read.files = listFiles();
      done.stamps = StampsOf(done.read.files);
      done.read.parsed = ReadAndParseFiles(done.read.files);
      return done;
    });
  } catch (const std::system_error&) {
    return;  // no thread to spare: the load reads the files itself
  }
  started.emplace(std::move(key), std::move(reading));
}

std::optional<ReadAheadFiles> TakeReadAhead(const std::filesystem::path& key) {
  auto& started = ReadAheads();
  auto it = started.find(key);
  if (it == started.end()) return std::nullopt;
  ReadAhead done = it->second.get();
  started.erase(it);
  if (done.stamps != StampsOf(done.read.files)) {
    FreeOnWorker(std::move(done.read.parsed));
    return std::nullopt;
  }
  return std::move(done.read);
}

void ForgetReadAheads() {
  ReadAheads().clear();
}

}  // namespace detail
}  // namespace platform
