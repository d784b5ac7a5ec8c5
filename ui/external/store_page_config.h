#pragma once
// The game's store pages, one per platform that has a store.

#include <string>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class StorePageConfig : public platform::ScriptableObject {
 public:
  std::string androidStorePageUrl;
  std::string iosStorePageUrl;

  PLATFORM_RECORD(StorePageConfig, androidStorePageUrl, iosStorePageUrl)
};

}  // namespace hollin
