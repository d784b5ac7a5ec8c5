/*
 * Keeps two sets of addresses, scoped and global, and releases through the loader what they hold.
 * Remember puts an address in at most one of them, so one release pass does not meet it twice.
 */
#include "frame/utils/asset_factory.h"

namespace hollin {

std::set<std::string>& AssetFactory::Scoped() {
  static std::set<std::string> addresses;
  return addresses;
}

std::set<std::string>& AssetFactory::Global() {
  static std::set<std::string> addresses;
  return addresses;
}

void AssetFactory::Remember(const std::string& address, bool global) {
  if (address.empty()) return;  // the loader faults the load with its own message
  if (global) {
    Global().insert(address);
    // Promotion to global takes the address out of ReleaseAll's reach; a later scoped request does
    // not demote it.
    Scoped().erase(address);
  } else if (!Global().contains(address)) {
    Scoped().insert(address);
  }
}

void AssetFactory::ReleaseAll() {
  for (const std::string& address : Scoped()) platform::async::AssetLoader::Release({address});
  Scoped().clear();
}

void AssetFactory::ReleaseGlobal() {
  ReleaseAll();
  for (const std::string& address : Global()) platform::async::AssetLoader::Release({address});
  Global().clear();
}

// True as soon as a load was requested, because LoadAssetAsync remembers the address before
// calling the loader.
bool AssetFactory::IsLoaded(const std::string& address) {
  return Scoped().contains(address) || Global().contains(address);
}

}  // namespace hollin
