#include "platform/engine/parse_files.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/engine/read_file.h"

namespace platform {
namespace {

// Beyond a few threads the files' opening and the allocator's locks take over.
constexpr unsigned MAX_THREADS = 4;
// Fewer files than this per thread do not repay a thread's start.
constexpr std::size_t FILES_PER_THREAD = 8;

void ReadAndParse(const std::filesystem::path& file, ParsedFile& out) {
  try {
    std::optional<std::string> text = ReadWholeFile(file, &out.stamp);
    if (!text) return;
    out.readable = true;
    out.document = json::detail::ParseText(*text);
  } catch (...) {
    out.failure = std::current_exception();
  }
}

// Folders and files being read ahead, by their key. Waited for when dropped, so no worker outlives
// them.
std::map<std::filesystem::path, std::future<ReadAheadFiles>>& ReadAheads() {
  static std::map<std::filesystem::path, std::future<ReadAheadFiles>> started;
  return started;
}

// Whether each file is still as it was read: each is stamped once opened, before it is read, so that a
// change while it is read counts as a change.
bool Unchanged(const ReadAheadFiles& read) {
  for (std::size_t i = 0; i < read.files.size(); ++i) {
    if (FileStamp::Of(read.files[i]) != read.parsed[i].stamp) return false;
  }
  return true;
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
  std::future<ReadAheadFiles> reading;
  try {
    reading = std::async(std::launch::async, [listFiles = std::move(listFiles)] {
      ReadAheadFiles done;
      done.files = listFiles();
      done.parsed = ReadAndParseFiles(done.files);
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
  ReadAheadFiles done = it->second.get();
  started.erase(it);
  if (!Unchanged(done)) {
    FreeOnWorker(std::move(done.parsed));
    return std::nullopt;
  }
  return done;
}

void ForgetReadAheads() {
  ReadAheads().clear();
}

}  // namespace detail
}  // namespace platform
