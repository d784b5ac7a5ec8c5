#include "ui/ui_types.h"

#include "platform/engine/configs_collection.h"

namespace hollin {

void RegisterUiTypes() {
  static const bool registered = [] {
    // One line per config type of ui/: ConfigsCollection::RegisterType<T>("T").
    return true;
  }();
  (void)registered;
}

}  // namespace hollin
