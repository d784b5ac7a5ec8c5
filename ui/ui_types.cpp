/*
 * Registers the UI config types by name, once per process, and installs the store helper for the
 * version gates. The registrations sit in the initialiser of a local static, so later calls skip
 * them, while the store helper's install runs on each call.
 */
#include "ui/ui_types.h"

#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/render/material.h"
#include "ui/audio/audio_configuration.h"
#include "ui/audio/toggle_animation_sound.h"
#include "ui/audio/world_theme_audio_template.h"
#include "ui/components/type_writer_config.h"
#include "ui/external/store_helper.h"
#include "ui/external/store_page_config.h"
#include "ui/hud/game_ui_scene_config.h"
#include "ui/input/input_manager_config.h"
#include "ui/level_popup/level_up_reward_configuration.h"
#include "ui/localization/language_data.h"
#include "ui/localization/language_setup.h"
#include "ui/localization/localization_configuration.h"
#include "ui/settings/game_settings_scene_config.h"
#include "ui/states/ui_state_config.h"
#include "ui/welcome_back/welcome_back_gift_config.h"
#include "ui/xp/player_progression_configuration.h"

namespace hollin {

void RegisterUiTypes() {
  // The language runs this initialiser on the first call only, and makes other threads that arrive
  // meanwhile wait for it. Should it throw, the next call starts it again.
  static const bool registered = [] {
    // One line per config type of ui/: ConfigsCollection::RegisterType<T>("T").
    platform::ConfigsCollection::RegisterType<AudioConfiguration>("AudioConfiguration");
    // The compiler checks the type but not the string, so a renamed class needs a look at its
    // string as well.
    platform::ConfigsCollection::RegisterType<WorldThemeAudioTemplate>("WorldThemeAudioTemplate");
    platform::ConfigsCollection::RegisterType<LocalizationConfiguration>("LocalizationConfiguration");
    platform::ConfigsCollection::RegisterType<LanguageSetup>("LanguageSetup");
    platform::ConfigsCollection::RegisterType<LanguageData>("LanguageData");
    platform::ConfigsCollection::RegisterType<UIStateConfig>("UIStateConfig");
    platform::ConfigsCollection::RegisterType<TypeWriterConfig>("TypeWriterConfig");
    platform::ConfigsCollection::RegisterType<PlayerProgressionConfiguration>(
        "PlayerProgressionConfiguration");
    platform::ConfigsCollection::RegisterType<InputManagerConfig>("InputManagerConfig");
    platform::ConfigsCollection::RegisterType<GameUiSceneConfig>("GameUiSceneConfig");
    // TryShowWelcomeBackCommand loads this type through ConfigService and gives no gift when none
    // is present.
    platform::ConfigsCollection::RegisterType<WelcomeBackGiftConfig>("WelcomeBackGiftConfig");
    platform::ConfigsCollection::RegisterType<LevelUpRewardConfiguration>("LevelUpRewardConfiguration");
    platform::ConfigsCollection::RegisterType<ToggleAnimation_Sound>("ToggleAnimation_Sound");
    platform::ConfigsCollection::RegisterType<StorePageConfig>("StorePageConfig");
    platform::ConfigsCollection::RegisterType<GameSettingsSceneConfig>("GameSettingsSceneConfig");
    // Material assets (the blur capture's) are the engine's type; the graphics components read them.
    platform::ConfigsCollection::RegisterType<platform::render::Material>("Material");
    // The value itself carries nothing; it gives the static something to hold, so that the
    // registrations can be its initialiser.
    return true;
  }();
  (void)registered;
  // Stateless, so the version gates reach it from the first frame of every boot.
  StoreHelper::InstallForVersionGates();
}

}  // namespace hollin
