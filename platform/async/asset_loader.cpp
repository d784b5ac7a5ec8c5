#include "platform/async/asset_loader.h"

#include <unordered_map>

#include "platform/async/awaiters.h"
#include "platform/engine/content_root.h"

namespace platform::async {
namespace {

struct CachedLoad {
  Task<Object*> load;
  uint64_t generation;  // of the configs collection it was found in
};

// Keyed by content folder and address: an address names a file of the content being played.
std::unordered_map<std::string, CachedLoad>& Cache() {
  static std::unordered_map<std::string, CachedLoad> cache;
  return cache;
}

Task<Object*> LoadOnNextFrame(std::string address, Object* (*find)(std::string_view)) {
  if (address.empty()) throw std::invalid_argument("An empty asset reference cannot be loaded");
  co_await NextFrame(Timing::Initialization);
  Object* asset = find(address);
  if (!asset) throw std::runtime_error("No asset at address \"" + address + "\"");
  co_return asset;
}

std::string KeyOf(const std::string& address) {
  return ContentRoot::path().string() + '\n' + address;
}

}  // namespace

Task<Object*> AssetLoader::LoadObject(const std::string& address, Finder find) {
  auto& cache = Cache();
  std::string key = KeyOf(address);
  // A load that an engine shutdown cut off will never complete, and one found before the collection
  // was reloaded points at a freed asset: load again.
  if (auto found = cache.find(key); found != cache.end() &&
                                    !detail::TaskAccess::IsAbandoned(found->second.load) &&
                                    found->second.generation == ConfigsCollection::Generation()) {
    return found->second.load;
  }
  Task<Object*> load = LoadOnNextFrame(address, find);
  cache.insert_or_assign(key, CachedLoad{load, ConfigsCollection::Generation()});
  return load;
}

void AssetLoader::Release(const AssetReference& reference) {
  Cache().erase(KeyOf(reference.address));
}

void AssetLoader::ThrowWrongType(const std::string& address) {
  throw std::logic_error("The asset at address \"" + address + "\" is not of the requested type");
}

}  // namespace platform::async
