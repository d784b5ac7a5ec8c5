// The frame's own rows of the boot table. Each row names the rows it must come after: what it uses,
// and where the designed boot order puts it among the rows of the other folders.

#include <memory>
#include <utility>

#include "frame/boot/boot_table.h"
#include "frame/boot/reference_service.h"
#include "frame/commands/action_command.h"
#include "frame/commands/async_action_command.h"
#include "frame/configs/config_overrides_service.h"
#include "frame/configs/config_service.h"
#include "frame/features/feature_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_provider_factory.h"
#include "frame/time/time_provider_static.h"
#include "frame/time/time_service.h"
#include "frame/utils/asset_service.h"

namespace hollin {

namespace {

// Two lambdas are nested: the outer one runs once per make and gives a new ActionCommand its own
// copy of the action. An empty action, as in a default BootSteps, makes a command that does
// nothing instead of throwing std::bad_function_call.
BootEntry Action(std::string_view name, std::function<void()> action) {
  return BootEntry{std::string(name), BootEntryKind::Command, [action = std::move(action)] {
                     return std::make_shared<ActionCommand>([action] {
                       if (action) action();
                     });
                   }};
}

// A step of the boot controller, taken from its steps at each boot.
std::function<BootEntry(const BootSteps&)> Step(std::string_view name,
                                                std::function<void()> BootSteps::*member) {
  // The member pointer lets one helper serve each step of type void(). The function is copied out
  // of steps, so the entry does not depend on their lifetime, but name is captured as a view and
  // must refer to static text, as the BootTable constants do.
  return [name, member](const BootSteps& steps) { return Action(name, steps.*member); };
}

// For steps that need nothing from the boot controller: the steps argument is ignored and the same
// action is used at each boot.
std::function<BootEntry(const BootSteps&)> Fixed(std::string_view name, std::function<void()> action) {
  return [name, action = std::move(action)](const BootSteps&) { return Action(name, action); };
}

// Needs its own builder because this step takes the queue's token and returns a task the queue
// awaits, which Action cannot carry.
BootEntry HideLoader(const BootSteps& steps) {
  auto hideLoader = steps.hideLoader;
  return BootEntry{std::string(BootTable::HIDE_LOADER), BootEntryKind::Command, [hideLoader] {
                     return std::make_shared<AsyncActionCommand>(
                         [hideLoader](platform::async::CancellationToken token) -> platform::async::Task<> {
                           if (hideLoader) return hideLoader(token);
                           // An unset step gives a default Task rather than a call through an
                           // empty function.
                           return {};
                         });
                   }};
}

}  // namespace

// The sequence of these calls matters, because it decides between rows that are free at the same
// time. With these rows alone, names such as "InputService" are unlisted and skipped, and both
// lists come out in the order added here.
void AddFrameBootEntries(BootTable& table) {
  using T = BootTable;
  table.AddService<ReferenceService>("ReferenceService");
  // RightAfter lets no other row in between, so a second row right after "ReferenceService" would
  // make Order throw.
  table.AddService<SignalBusService>("SignalBusService").RightAfter("ReferenceService");
  table.AddService<ConfigService>("ConfigService").RightAfter("SignalBusService");
  table.AddService<AssetService>("AssetService").After("ConfigService", "GameplayModifiersService");
  // The factory runs when the command runs, not while the table is composed, so the rows named
  // here have had their turn by then.
  table
      .AddStep(T::TIME_PROVIDER,
               Fixed(T::TIME_PROVIDER, [] { TimeProviderStatic::Set(TimeProviderFactory::Create()); }))
      .After("AssetService", "ServerTimeService");
  table.AddService<TimeService>("TimeService").After(T::TIME_PROVIDER);
  // Both constraints must hold together: if the row named in RightAfter were placed before
  // "TimeService", this one would not be ready to follow it and Order would throw.
  table
      .AddStep(T::ACTIVATE_BOOTSTRAP_TRACKING,
               Fixed(T::ACTIVATE_BOOTSTRAP_TRACKING,
                     [] { Hook<ITrackingHook>::Get().ActivateModules(TrackingModules::Bootstrap); }))
      .After("TimeService")
      .RightAfter("SetFirebaseAnalyticsUserPropertiesCommand");
  table.AddService<ConfigOverridesService>("ConfigOverridesService").After("RemoteConfigService");
  // The boot view's event system goes to the input service as soon as it exists, before any lock.
  table.AddStep(T::REGISTER_EVENT_SYSTEM, Step(T::REGISTER_EVENT_SYSTEM, &BootSteps::registerEventSystem))
      .After("ConfigOverridesService")
      .RightAfter("InputService");
  table.AddService<FeatureService>("FeatureService").After("InventoryService", "GameDataService");
  // The game services all start before it, the scenes all load after it.
  table.AddStep(T::ON_BEFORE_SCENES_LOAD, Step(T::ON_BEFORE_SCENES_LOAD, &BootSteps::onBeforeScenesLoad))
      .After("FeatureService", "GraphicsGroupService");
  table.AddScene<SpinnerSceneController>(false).After(T::ON_BEFORE_SCENES_LOAD);

  table
      .AddStep(T::INITIALIZE_SCENE_CONTROLLERS, Fixed(T::INITIALIZE_SCENE_CONTROLLERS,
                                                      [] {
                                                        // The hook is looked up when the command runs, after
                                                        // the boot queue. The init times are logged once
                                                        // InitControllers has returned.
                                                        IGameUIService& ui = Hook<IGameUIService>::Get();
                                                        ui.InitControllers();
                                                        ui.LogSceneInitTimes();
                                                      }))
      .After("ReconcileTransformerItems")
      .InLoadingComplete();
  table.AddStep(T::HIDE_LOADER, &HideLoader)
      .After(T::INITIALIZE_SCENE_CONTROLLERS, "ClientVersionChecks")
      .InLoadingComplete();
  table.AddStep(T::GAMEPLAY_ACTIVATION, Step(T::GAMEPLAY_ACTIVATION, &BootSteps::gameplayActivation))
      .After(T::HIDE_LOADER, "HandleGameStateConflictCommand")
      .InLoadingComplete();
  // Waits only for the gameplay activation, so a batch row that must run earlier has to be linked
  // into this chain.
  table.AddStep(T::GAME_LOADED, Step(T::GAME_LOADED, &BootSteps::gameLoaded))
      .After(T::GAMEPLAY_ACTIVATION)
      .InLoadingComplete();
}

}  // namespace hollin
