/*
 * Loads the config list and its assets into one collection kept for the whole process. Load takes
 * the files parsed ahead when they still match the list, otherwise reads them itself, then makes
 * the assets in list order and resolves the references between them last. Get loads on first use;
 * Reload swaps in a new collection and raises the generation, which tells holders of asset
 * pointers that theirs are gone. The lookups return pointers and references into the current
 * collection, so those last only until the next successful Reload.
 */
#include "platform/engine/configs_collection.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/content_root.h"
#include "platform/engine/json.h"
#include "platform/engine/parse_files.h"
#include "platform/engine/read_file.h"
#include "platform/engine/resources.h"

namespace platform {
namespace {

struct CollectionEntry {
  std::string type;
  std::string name;
  std::string file;
  PLATFORM_RECORD(CollectionEntry, type, name, file)
};

// Starts at 0 and is raised by Reload alone, so the first load through Get leaves the generation
// at 0.
uint64_t& ReloadCount() {
  static uint64_t count = 0;
  return count;
}

std::unique_ptr<ConfigsCollection>& Slot() {
  // Never destroyed: game code may still hold configs while static objects go away at exit.
  static auto* slot = new std::unique_ptr<ConfigsCollection>();
  return *slot;
}

// The files the entries name, in their order; a read-ahead's files are matched against these.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& configs,
                                           const std::vector<CollectionEntry>& entries) {
  std::vector<std::filesystem::path> files;
  files.reserve(entries.size());
  for (const CollectionEntry& entry : entries) files.push_back(configs / entry.file);
  return files;
}

}  // namespace

ConfigsCollection::ConfigsCollection() = default;
ConfigsCollection::~ConfigsCollection() = default;

ConfigsCollection& ConfigsCollection::Get() {
  // A Load that throws leaves the slot empty, so the next Get tries again.
  auto& slot = Slot();
  if (!slot) slot = Load();
  return *slot;
}

ConfigsCollection& ConfigsCollection::Reload() {
  // Loading comes first because it can throw: the slot, the config resources and the count are
  // then still as they were.
  auto fresh = Load();
  detail::ForgetConfigResources();
  // This destroys the old collection and its assets, so the resources that refer to them have to
  // be dropped before it.
  Slot() = std::move(fresh);
  ++ReloadCount();
  return *Slot();
}

uint64_t ConfigsCollection::Generation() {
  return ReloadCount();
}

ScriptableObject* ConfigsCollection::FindByName(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::filesystem::path ConfigsCollection::FileOf(std::string_view name) const {
  auto it = files_.find(std::string(name));
  return it == files_.end() ? std::filesystem::path() : it->second;
}

const std::vector<std::string>* ConfigsCollection::FileFields(std::string_view name) const {
  auto it = fileFields_.find(std::string(name));
  return it == fileFields_.end() ? nullptr : &it->second;
}

const std::vector<ScriptableObject*>& ConfigsCollection::OfType(std::type_index type) const {
  // One shared empty list, so that the returned reference stays valid for a type with no assets.
  static const std::vector<ScriptableObject*> none;
  auto it = byType_.find(type);
  return it == byType_.end() ? none : it->second;
}

void ConfigsCollection::ReadAhead() {
  const std::filesystem::path listFile = ListFile();
  // The path is captured by value because the job can run after this function has returned.
  detail::StartReadAhead(listFile, [listFile] {
    // The list first, then its files. The list is parsed again with them: here it only names them.
    std::vector<std::filesystem::path> files{listFile};
    const std::optional<std::string> text = ReadWholeFile(listFile);
    if (!text) return files;
    try {
      const auto named = FilesOf(listFile.parent_path(), json::FromJson<std::vector<CollectionEntry>>(*text));
      files.insert(files.end(), named.begin(), named.end());
    } catch (const json::JsonError&) {
      // The load reads the list itself and reports what is wrong with it.
    }
    return files;
  });
}

std::filesystem::path ConfigsCollection::ListFile() {
  return ContentRoot::path() / "configs" / "collection.json";
}

std::unique_ptr<ConfigsCollection> ConfigsCollection::Load() {
  const std::filesystem::path listFile = ListFile();
  const std::filesystem::path configs = listFile.parent_path();
  const std::string listName = listFile.string();

  // Used only where the list parsed; otherwise the list is read again below, for its error.
  std::optional<ReadAheadFiles> ahead = detail::TakeReadAhead(listFile);
  // The first parsed file is the list itself. If it is absent, unreadable or malformed, the whole
  // read-ahead is dropped.
  if (ahead && (ahead->parsed.empty() || !ahead->parsed.front().readable || ahead->parsed.front().failure)) {
    FreeOnWorker(std::move(ahead->parsed));
    ahead.reset();
  }
  // Puts the list's path in front of a JSON error, whichever of the two sources the entries come
  // from.
  auto readEntries = [&](auto read) {
    try {
      return read();
    } catch (const json::JsonError& error) {
      throw json::JsonError(listName + ": " + error.what());
    }
  };
  std::vector<CollectionEntry> entries;
  if (ahead) {
    entries = readEntries(
        [&] { return json::FromValue<std::vector<CollectionEntry>>(ahead->parsed.front().document); });
  } else {
    const std::optional<std::string> text = ReadWholeFile(listFile);
    if (!text) throw json::JsonError(listName + ": cannot read the configs collection");
    entries = readEntries([&] { return json::FromJson<std::vector<CollectionEntry>>(*text); });
  }

  // Built one for one from the entries, so files[i], parsed[i] and entries[i] all speak of the
  // same asset below.
  const std::vector<std::filesystem::path> files = FilesOf(configs, entries);
  std::vector<ParsedFile> parsed;
  // The read-ahead holds the list plus its files: three entries need four files, compared from the
  // second on. A different count, path or order means the list has changed since, and then every
  // file is read again.
  if (ahead && ahead->files.size() == files.size() + 1 &&
      std::equal(files.begin(), files.end(), ahead->files.begin() + 1)) {
    // Skips the list at the front, so that parsed[0] belongs to entries[0].
    parsed.assign(std::make_move_iterator(ahead->parsed.begin() + 1),
                  std::make_move_iterator(ahead->parsed.end()));
  } else {
    parsed = ReadAndParseFiles(files);
  }
  if (ahead) FreeOnWorker(std::move(ahead->parsed));

  std::unique_ptr<ConfigsCollection> collection(new ConfigsCollection());
  json::detail::DeferredAssetReferences references;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CollectionEntry& entry = entries[i];
    // Left open for the key to close: entry 2 without a type gives "field '[2].type': missing"
    // after the list's path.
    const std::string at = listName + ": field '[" + std::to_string(i) + "]";
    for (const auto& [value, key] :
         {std::pair{&entry.type, "type"}, {&entry.name, "name"}, {&entry.file, "file"}}) {
      if (value->empty()) throw json::JsonError(at + "." + key + "': missing");
    }
    // Checked before the entry's file is looked at, so a duplicate is reported even when its own
    // file is unreadable.
    if (collection->byName_.count(entry.name)) {
      throw std::runtime_error("Multiple configurations with the same name - " + entry.name);
    }
    const auto* type = detail::FindScriptableObjectType(entry.type);
    if (!type) throw json::JsonError(at + ".type': unknown config type '" + entry.type + "'");

    const std::filesystem::path& file = files[i];
    const std::string fileName = file.string();
    if (!parsed[i].readable) throw json::JsonError(at + ".file': cannot read " + fileName);
    std::unique_ptr<ScriptableObject> asset = type->create();
    asset->set_name(entry.name);
    // Set before the asset is read, so that the references met in it go with this file.
    references.SetFile(fileName);
    std::vector<std::string> fields;
    try {
      // Rethrown inside the try, so a file that failed to parse gets the same type, name and file
      // prefix as one whose fields do not fit.
      if (parsed[i].failure) std::rethrow_exception(parsed[i].failure);
      const json::Value& document = parsed[i].document;
      // Only an object has field names to keep; any other document leaves the list empty and still
      // goes to the type's reader.
      if (document.is_object()) {
        fields.reserve(document.size());
        for (const auto& [key, value] : document.items()) fields.push_back(key);
      }
      type->read(document, *asset);
    } catch (const json::JsonError& error) {
      // The asset too: one file may be listed under several names.
      throw json::JsonError(entry.type + " '" + entry.name + "' in " + fileName + ": " + error.what());
    }
    // Taken before the move. The asset itself stays where it is when owned_ grows, so the pointer
    // can go into every index.
    ScriptableObject* loaded = asset.get();
    collection->owned_.push_back(std::move(asset));
    collection->order_.push_back(loaded);
    collection->byName_.emplace(entry.name, loaded);
    collection->files_.emplace(entry.name, file);
    collection->fileFields_.emplace(entry.name, std::move(fields));
    // Keyed by the registered class itself, so a lookup by a base class does not find it.
    collection->byType_[type->type].push_back(loaded);
  }
  // Waits until every asset is in, so an entry may refer to one listed after it. The lookup goes
  // to this collection directly: it is not in the slot yet, and Get would start another load or
  // answer from the old one.
  references.ResolveAll([&](std::string_view name) { return collection->FindByName(name); });
  // Not needed once the configs are made.
  FreeOnWorker(std::move(parsed));
  return collection;
}

namespace json::detail {

ScriptableObject* FindConfigAssetByName(std::string_view name) {
  return ConfigsCollection::Get().FindByName(name);
}

}  // namespace json::detail
}  // namespace platform
