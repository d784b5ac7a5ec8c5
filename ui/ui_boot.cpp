/*
 * Adds the UI services and scene controllers to the boot table. The order is stated by row names,
 * so a name here has to match the one its row was added under. Some names belong to rows added
 * here, such as AudioService; others, such as AssetService, do not.
 */
#include "ui/ui_boot.h"

#include "frame/boot/boot_table.h"
#include "ui/audio/audio_service.h"
#include "ui/cloud_dialogs/cloud_sign_out_scene_controller.h"
#include "ui/game_ui_service.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/input/input_service.h"
#include "ui/interruptions/gameplay_interruption_service.h"
#include "ui/links/game_object_service.h"
#include "ui/localization/localization_service.h"
#include "ui/notifications/notification_flag_service.h"
#include "ui/popups/popups_scene_controller.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddUiBootEntries(BootTable& table) {
  table.AddService<LocalizationService>("LocalizationService").After("AssetService");
  table.AddService<AudioService>("AudioService").After("LiveOpsActivityService");
  // The one row that asks for the place directly behind another; the rest only ask to come later.
  table.AddService<InputService>("InputService").RightAfter("AudioService");
  table.AddService<GameUIService>("GameUIService").After("DooberingService");
  table.AddService<PlayerXpService>("PlayerXpService").After("PiggyBankService", "CurrencyService");
  table.AddService<NotificationFlagService>("NotificationFlagService").After("HollinService");
  // Naming GameUIService also puts this row behind DooberingService, which GameUIService itself
  // names.
  table.AddService<GameplayInterruptionService>("GameplayInterruptionService")
      .After("MissionService", "GameUIService", "SignalBusService", "SurveyService");
  table.AddService<GameObjectService>("GameObjectService").After("MergeItemAutoTriggerService");
  // The three scene rows share OnBeforeScenesLoad but do not name each other, so nothing here
  // orders them among themselves.
  table.AddScene<PopupsSceneController>(false).After("OnBeforeScenesLoad", "Shop");
  table.AddScene<CloudSignOutSceneController>(false).After("OnBeforeScenesLoad", "MergeBoard");
  table.AddScene<GameUiSceneController>(true).After("OnBeforeScenesLoad", "CityPopup");
}

}  // namespace hollin
