#include "ui/ui_types.h"

#include "platform/engine/configs_collection.h"
#include "ui/audio/audio_configuration.h"
#include "ui/audio/world_theme_audio_template.h"

namespace hollin {

void RegisterUiTypes() {
  static const bool registered = [] {
    // One line per config type of ui/: ConfigsCollection::RegisterType<T>("T").
    platform::ConfigsCollection::RegisterType<AudioConfiguration>("AudioConfiguration");
    platform::ConfigsCollection::RegisterType<WorldThemeAudioTemplate>("WorldThemeAudioTemplate");
    return true;
  }();
  (void)registered;
}

}  // namespace hollin
