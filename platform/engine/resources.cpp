/*
 * Loads config and text assets from the resources folder and keeps each one in a cache that owns
 * it, so callers get plain pointers. A load checks the path, finds the files, and makes an object
 * only for a file not yet cached under that type. Configs can be read and parsed ahead: a
 * ReadAhead call starts the work under a path, and a later load of the same path picks it up if
 * the file list still matches. Otherwise the load reads the files itself.
 */
#include "platform/engine/resources.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/parse_files.h"
#include "platform/engine/read_file.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Keyed by asset type and file: one object per file and type for the run.
std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>>& Cache() {
  // Allocated and never deleted, so no asset is destroyed during static destruction at exit.
  static auto* cache = new std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>>();
  return *cache;
}

// Why the path may not be used, or empty when it stays inside the resources folder.
std::string_view Rejection(std::string_view path, bool allowEmpty) {
  if (path.empty()) return allowEmpty ? "" : "empty path";
  if (path.find('\0') != path.npos) return "NUL character";
  if (path.find('\\') != path.npos) return "backslash";
  if (path.front() == '/') return "absolute path";
  // Compares whole segments between slashes: "a/../b" is rejected, while "a..b" passes. After the
  // last segment start is size + 1, which ends the loop.
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return "'..' segment";
    start = end + 1;
  }
  return "";
}

bool Accept(std::string_view path, bool allowEmpty) {
  std::string_view reason = Rejection(path, allowEmpty);
  if (reason.empty()) return true;
  Debug::LogError("Resources: rejected path \"" + std::string(path) + "\" (" + std::string(reason) +
                  "): a resource path must stay inside the resources folder");
  return false;
}

std::unique_ptr<Object> MakeConfig(const fs::path& file, const ParsedFile& parsed, std::type_index type) {
  const auto* config = detail::FindScriptableObjectType(type);
  if (!config) {
    throw std::logic_error(std::string("Config class is not registered: ") + type.name());
  }
  std::unique_ptr<ScriptableObject> asset = config->create();
  asset->set_name(file.stem().string());
  const std::string fileName = file.string();
  {
    // References are resolved only after all the fields are read. fileName is declared outside
    // this block, so it outlives the object that was given it.
    json::detail::DeferredAssetReferences references;
    references.SetFile(fileName);
    try {
      // Rethrown inside the try so that a parse error from an earlier read also gets the file name
      // in its message.
      if (parsed.failure) std::rethrow_exception(parsed.failure);
      config->read(parsed.document, *asset);
    } catch (const json::JsonError& error) {
      throw json::JsonError(fileName + ": " + error.what());
    }
    references.ResolveAll([](std::string_view name) { return ConfigsCollection::Get().FindByName(name); });
  }
  return asset;
}

bool IsCached(const fs::path& file, std::type_index type) {
  // The key must be built as in LoadFile. One file loaded as two types has two entries.
  return Cache().count(std::make_pair(type, file.string())) != 0;
}

// `parsed`: the config file already read and parsed, else it is read here.
Object* LoadFile(const fs::path& file, bool isConfig, std::type_index type,
                 const ParsedFile* parsed = nullptr) {
  auto& cache = Cache();
  auto key = std::make_pair(type, file.string());
  if (auto it = cache.find(key); it != cache.end()) return it->second.get();
  std::unique_ptr<Object> object;
  if (isConfig) {
    // Holds the result when none was passed in; parsed then points at it, so it must live until
    // MakeConfig returns.
    const ParsedFile read = parsed ? ParsedFile{} : ReadAndParseFile(file);
    if (!parsed) parsed = &read;
    if (!parsed->readable) return nullptr;
    object = MakeConfig(file, *parsed, type);
  } else {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return nullptr;
    object = std::make_unique<TextAsset>(std::move(*text));
    object->set_name(file.stem().string());
  }
  // Stored only once complete: an exception or an unreadable file leaves no entry, and the next
  // call tries again.
  return cache.emplace(std::move(key), std::move(object)).first->second.get();
}

fs::path ResourcesFolder() {
  return ContentRoot::path() / "resources";
}

// The files below `root` a LoadAll reads, sorted.
std::vector<fs::path> ListFiles(const fs::path& root, bool isConfig) {
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::is_directory(root, error)) return files;
  // A failed step ends the walk with the files found so far. An entry whose type cannot be read is
  // only skipped, because a successful increment clears the error.
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const fs::path extension = it->path().extension();
    if (extension == ".json" || (!isConfig && extension == ".txt")) files.push_back(it->path());
  }
  // Directory order is unspecified. Sorting fixes the order of the results and lets the list be
  // compared with that of a read-ahead.
  std::sort(files.begin(), files.end());
  return files;
}

// The read-ahead under `key` when it read exactly `files`, none of which changed since.
std::optional<std::vector<ParsedFile>> TakeReadAhead(const fs::path& key,
                                                     const std::vector<fs::path>& files) {
  std::optional<ReadAheadFiles> done = detail::TakeReadAhead(key);
  // A file added or removed since the read-ahead makes the lists differ, and the caller then reads
  // for itself.
  if (!done || done->files != files) return std::nullopt;
  return std::move(done->parsed);
}

}  // namespace

namespace detail {

void ForgetConfigResources() {
  // Read-aheads go too, so that the next load does not use content parsed before this call. Config
  // pointers handed out earlier dangle afterwards; cached objects that are not ScriptableObjects
  // stay.
  ForgetReadAheads();
  std::erase_if(Cache(), [](const auto& entry) {
    return dynamic_cast<ScriptableObject*>(entry.second.get()) != nullptr;
  });
}

}  // namespace detail

Object* Resources::LoadObject(std::string_view path, Kind kind, std::type_index type) {
  if (!Accept(path, false)) return nullptr;
  const fs::path base = ResourcesFolder() / fs::path(std::string(path));
  const bool isConfig = kind == Kind::Config;
  std::error_code error;
  for (const char* extension : {".json", ".txt"}) {
    if (isConfig && std::string_view(extension) != ".json") break;
    fs::path file = base;
    // Appends instead of replacing an extension: "a.b" becomes "a.b.json", not "a.json". The first
    // file that exists decides, so .txt is not tried when an existing .json cannot be read.
    file += extension;
    if (!fs::is_regular_file(file, error)) continue;
    std::optional<std::vector<ParsedFile>> readAhead;
    // The key is the full file path, as ReadAheadConfig builds it. A cached config needs no parsed
    // data, so its read-ahead is left alone.
    if (isConfig && !IsCached(file, type)) readAhead = TakeReadAhead(file, {file});
    Object* object = LoadFile(file, isConfig, type, readAhead ? &readAhead->front() : nullptr);
    // Only after LoadFile, which reads through a pointer into this vector.
    if (readAhead) FreeOnWorker(std::move(*readAhead));
    return object;
  }
  return nullptr;
}

void Resources::ReadAheadConfigs(std::string_view folder) {
  if (!Accept(folder, true)) return;
  fs::path root = ResourcesFolder() / fs::path(std::string(folder));
  // The key must equal the root LoadAllObjects builds. The lambda holds its own copy of the path,
  // so it does not depend on this call's locals.
  detail::StartReadAhead(root, [root] { return ListFiles(root, true); });
}

void Resources::ReadAheadConfig(std::string_view path) {
  if (!Accept(path, false)) return;
  fs::path file = ResourcesFolder() / fs::path(std::string(path));
  file += ".json";
  // A missing file gives an empty list, which never matches the one-file list LoadObject asks for.
  detail::StartReadAhead(file, [file] {
    std::error_code error;
    return fs::is_regular_file(file, error) ? std::vector<fs::path>{file} : std::vector<fs::path>{};
  });
}

std::vector<Object*> Resources::LoadAllObjects(std::string_view folder, Kind kind, std::type_index type) {
  std::vector<Object*> result;
  if (!Accept(folder, true)) return result;
  const fs::path root = ResourcesFolder() / fs::path(std::string(folder));
  const bool isConfig = kind == Kind::Config;
  const std::vector<fs::path> files = ListFiles(root, isConfig);
  if (!isConfig) {
    for (const fs::path& file : files) {
      if (Object* object = LoadFile(file, false, type)) result.push_back(object);
    }
    return result;
  }
  // A folder of configs is read and parsed at once; the records are still made in the files' order.
  std::vector<fs::path> unread;
  for (const fs::path& file : files) {
    if (!IsCached(file, type)) unread.push_back(file);
  }
  // Taken even if some files are cached, but used only when unread equals files, since its results
  // are matched to the files by position.
  std::optional<std::vector<ParsedFile>> readAhead = TakeReadAhead(root, files);
  // What was read ahead counts only where nothing of the folder was loaded yet.
  std::vector<ParsedFile> parsed =
      readAhead && unread.size() == files.size() ? std::move(*readAhead) : ReadAndParseFiles(unread);
  std::size_t next = 0;
  for (const fs::path& file : files) {
    // unread is a subsequence of files, so one index walks both. With a, b, c and b cached, a
    // takes parsed[0], b differs from unread[1] and comes from the cache, and c takes parsed[1].
    const bool cached = next == unread.size() || unread[next] != file;
    const ParsedFile* read = cached ? nullptr : &parsed[next++];
    // An unreadable file is left out of the result. A config that fails to parse throws out of the
    // loop, and those made before it stay cached.
    if (Object* object = LoadFile(file, true, type, read)) result.push_back(object);
  }
  FreeOnWorker(std::move(parsed));
  return result;
}

}  // namespace platform
