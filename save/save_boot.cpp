/*
 * Fills the boot table with this folder's services, commands and splash scene; nothing is started
 * here. One chain of After names runs from RemoteActivationService through the version checks,
 * splash, sign-in and cloud save to the game data and player info. Three further commands are
 * marked for loading complete. The strings are the names other rows point at, so renaming a row
 * means changing each After that names it.
 */
#include "save/save_boot.h"

#include <memory>

#include "frame/boot/boot_table.h"
#include "frame/commands/action_command.h"
#include "save/conflict/handle_game_state_conflict_command.h"
#include "save/device_clock/clock_rollback_rule_command.h"
#include "save/device_clock/time_zone_sync_command.h"
#include "save/firebase/firebase_service.h"
#include "save/firebase/sign_in_command.h"
#include "save/firebase/social_sign_in_service.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_service.h"
#include "save/remote_config/remote_activation_service.h"
#include "save/remote_config/remote_config_service.h"
#include "save/server_time/server_time_service.h"
#include "save/splash/game_splash_scene_controller.h"
#include "save/version_gates/client_version_checks_command.h"
#include "save/version_gates/version_and_device_checks_command.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddSaveBootEntries(BootTable& table) {
  table.AddService<FirebaseService>("FirebaseService").After("AssetService", "TrackingService");
  // Start looks up the time source once, so a source has to be installed before this row runs for
  // the boot to wait for its answer. That wait ends after 500 ms at most.
  table.AddService<ServerTimeService>("ServerTimeService").After("HandleResponseToNotificationCommand");
  table.AddService<RemoteConfigService>("RemoteConfigService").After("ActivateBootstrapTracking");
  table.AddService<RemoteActivationService>("RemoteActivationService").After("ConfigOverridesService");
  table.AddService<SocialSignInService>("SocialSignInService")
      .After("RemoteActivationService", "GameUIService");
  table.AddCommand<VersionAndDeviceChecksCommand>("VersionAndDeviceChecks").After("SocialSignInService");
  // No name is passed for this row; SignIn and GameDataService refer to it as "GameSplash".
  table.AddScene<GameSplashSceneController>(true).After("VersionAndDeviceChecks");
  table.AddCommand<SignInCommand>("SignIn").After("GameSplash");
  table.AddCommand<ReadCloudGameStateCommand>("CloudSaveConflict").After("SignIn");
  // CloudSaveConflict alone already implies the other two names, because it comes after SignIn and
  // SignIn comes after GameSplash.
  table.AddService<GameDataService>("GameDataService").After("GameSplash", "SignIn", "CloudSaveConflict");
  table.AddService<PlayerInfoService>("PlayerInfoService").After("GameDataService");
  table.AddCommand<TimeZoneSyncCommand>("TimeZoneSync").After("PlayerInfoService", "InAppPurchaseService");
  table.AddCommand<ClockRollbackRuleCommand>("ClockRollbackRule")
      .After(BootTable::INITIALIZE_SCENE_CONTROLLERS, "AwaitShopStorePurchaseInitialisation")
      .InLoadingComplete();
  table.AddCommand<ClientVersionChecksCommand>("ClientVersionChecks")
      .After("ClockRollbackRule", "MigrateBuildingsCommand")
      .InLoadingComplete();
  // Written out as a BootEntry because the step is a plain function, not a command type: the
  // factory wraps Schedule in an ActionCommand when it is called.
  table
      .Add(BootEntry{
          "HandleGameStateConflictCommand", BootEntryKind::Command,
          [] { return std::make_shared<ActionCommand>(&HandleGameStateConflictCommand::Schedule); }})
      .After("HideLoaderCommand")
      .InLoadingComplete();
}

}  // namespace hollin
