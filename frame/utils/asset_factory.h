#pragma once
// Loads assets by reference through the engine's asset cache and remembers what it loaded, so that the
// loads of a run are released together. Assets asked for with keepInGlobalCache (the world theme's
// audio) survive ReleaseAll and go only with ReleaseGlobal.

#include <set>
#include <string>

#include "platform/async/asset_loader.h"

namespace hollin {

class AssetFactory {
 public:
  template <class T>
  static platform::async::Task<T*> LoadAssetAsync(const platform::AssetReference& reference,
                                                  bool keepInGlobalCache = false) {
    Remember(reference.address, keepInGlobalCache);
    return platform::async::AssetLoader::LoadAssetAsync<T>(reference);
  }

  // Releases every asset loaded without keepInGlobalCache.
  static void ReleaseAll();
  // Releases the globally kept assets as well.
  static void ReleaseGlobal();
  static bool IsLoaded(const std::string& address);

 private:
  static void Remember(const std::string& address, bool global);
  static std::set<std::string>& Scoped();
  static std::set<std::string>& Global();
};

}  // namespace hollin
