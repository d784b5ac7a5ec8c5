#include "frame/boot/boot_scene_controller.h"

#include <chrono>
#include <memory>
#include <utility>

#include "frame/boot/back_button_support.h"
#include "frame/boot/boot_table.h"
#include "frame/boot/reference_service.h"
#include "frame/commands/action_command.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/services/application_lifecycle.h"
#include "frame/services/services.h"
#include "frame/signals/game_loaded_signal.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_provider_static.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/standalone_input_module.h"
#include "platform/canvas/text.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/text/format.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"

namespace hollin {

namespace {

using WallClock = std::chrono::steady_clock;

struct BootTiming {
  int startFrame = 0;
  WallClock::time_point startWall = WallClock::now();
  int lastFrames = -1;
  double lastMilliseconds = -1;
};

BootTiming& Timing() {
  static BootTiming timing;
  return timing;
}

// Runs one boot entry in a queue of its own, so that its exception is logged (the error screen hears
// of it outside development builds) and the boot goes on with the next entry.
class GuardedBootCommand final : public AAsyncCommand {
 public:
  explicit GuardedBootCommand(std::shared_ptr<ICommand> command) : command_(std::move(command)) {}

  platform::async::Task<> Execute(platform::async::CancellationToken token) override {
    // After a fatal error (broken content) the rest of the boot would only fail on what is missing.
    if (platform::Application::hasFatalError()) co_return;
    CommandQueue inner;
    inner.Add(command_);
    auto registration = token.Register([&inner] { inner.Cancel(); });
    co_await inner.Execute();
  }

 private:
  std::shared_ptr<ICommand> command_;
};

// The loading screen covers the game scenes while they load behind it.
constexpr int BOOT_SORTING_ORDER = 31000;

void BuildBootScene(platform::Scene& /*scene*/) {
  auto& root = SceneWidgets::CanvasRoot("Boot", BOOT_SORTING_ORDER);
  auto& eventSystemObject = platform::GameObject::Create("EventSystem", &root.transform());
  auto& eventSystem = eventSystemObject.AddComponent<platform::ui::EventSystem>();
  // Without an input module no pointer would ever reach a control of the game's scenes.
  eventSystemObject.AddComponent<platform::ui::StandaloneInputModule>();
  auto& loader = SceneWidgets::FullScreenPanel(root.transform(), "Loader", {0.16f, 0.36f, 0.3f, 1});
  SceneWidgets::CentredLabel(loader.transform(), "Title", 72).set_text("Hollin");
  auto& view = root.AddComponent<BootSceneView>();
  view.eventSystem = &eventSystem;
  view.loader = &loader;
}

PLATFORM_SCENE("Boot", &BuildBootScene);

}  // namespace

void BootSceneController::MarkBootStart() {
  Timing().startFrame = platform::Time::frameCount;
  Timing().startWall = WallClock::now();
}

int BootSceneController::LastBootFrames() {
  return Timing().lastFrames;
}
double BootSceneController::LastBootMilliseconds() {
  return Timing().lastMilliseconds;
}

void BootSceneController::Awake() {
  // Kept until the input service exists: it is registered later in the boot.
  eventSystem_ = View()->eventSystem;
  Hook<IGameUIService>::Get().Register(*this);
  Hook<ITrackingHook>::Get().TrackEvent(START_LOADING_SCREEN_EVENT, {});

  BootSteps steps;
  steps.registerEventSystem = [this] { RegisterEventSystem(); };
  steps.onBeforeScenesLoad = [this] { OnBeforeScenesLoad(); };
  CommandQueue& queue = GetCommandQueue();
  for (const BootEntry& entry : BootTable::Entries(steps, platform::Application::isDevelopmentBuild())) {
    if (entry.kind == BootEntryKind::Slot || !entry.make) continue;
    queue.Add(std::make_shared<GuardedBootCommand>(entry.make()));
  }
  queue.Add(std::make_shared<ActionCommand>([this] { StartLoadingComplete(); }));
  queue.Execute().Forget();
  // The reference service registered synchronously as the first entry; the lifecycle object carries
  // the frame to the services and goes at the next reload.
  auto& lifecycle = ApplicationLifecycle::Create();
  AddAndroidBackButtonSupportCommand().Execute();
  if (ReferenceService* references = ReferenceService::TryGet()) {
    references->RegisterPersistent(lifecycle.gameObject());
    if (auto* backButton = platform::Object::FindFirstObjectOfType<BackButtonSupportBehaviour>(true))
      references->RegisterPersistent(backButton->gameObject());
  }
}

void BootSceneController::RegisterEventSystem() {
  Hook<IInputHook>::Get().RegisterEventSystem(eventSystem_);
}

void BootSceneController::OnBeforeScenesLoad() {
  Hook<IDynamicItemsInitHook>::Get().InitDynamicItems();
  Hook<ILiveOpsActivitiesInitHook>::Get().InitLiveOpsActivities();
}

platform::async::Task<> BootSceneController::HideLoader(platform::async::CancellationToken token) {
  // The circle mask starts its dismissal together with the camera intro.
  Hook<IWorldHook>::Get().CameraIntro().Forget();
  co_await platform::async::Delay(std::chrono::milliseconds(HIDE_LOADER_WAIT_MS),
                                  platform::async::DelayType::DeltaTime, platform::Timing::Update, token);
  if (BootSceneView* view = View(); view != nullptr && view->loader != nullptr)
    view->loader->SetActive(false);
}

void BootSceneController::StartLoadingComplete() {
  BootSteps steps;
  steps.hideLoader = [this](platform::async::CancellationToken token) { return HideLoader(token); };
  steps.gameplayActivation = [this] { GameplayActivation(); };
  steps.gameLoaded = [this] { FinishLoading(); };
  CommandQueue& queue = GetCommandQueue();
  for (const BootEntry& entry : BootTable::LoadingCompleteEntries(steps)) {
    if (entry.kind == BootEntryKind::Slot || !entry.make) continue;
    queue.Add(std::make_shared<GuardedBootCommand>(entry.make()));
  }
  // Added while the queue runs: the batch runs next in the same run, without being awaited here.
  queue.Execute().Forget();
  Hook<ITrackingHook>::Get().DeactivateModules(TrackingModules::Bootstrap);
}

void BootSceneController::GameplayActivation() {
  Hook<IInAppPurchaseHook>::Get().EnablePendingPurchasesEvents();
  Hook<ITrackingHook>::Get().ActivateModules(TrackingModules::Gameplay);
  Hook<IInboxHook>::Get().ConsumeGameplayStateMessages();
  Hook<IGameUiSceneHook>::Get().OnLoadingComplete();
}

void BootSceneController::FinishLoading() {
  loadingComplete_ = true;
  BootTiming& timing = Timing();
  timing.lastFrames = platform::Time::frameCount - timing.startFrame;
  timing.lastMilliseconds =
      std::chrono::duration<double, std::milli>(WallClock::now() - timing.startWall).count();
  platform::Debug::Log(
      platform::Format("Boot took {0} frames, {1:0.0} ms", timing.lastFrames, timing.lastMilliseconds));
  if (SignalBusService* bus = SignalBusService::TryGet()) bus->SignalBus().Fire(GameLoadedSignal{});
}

void BootSceneController::Reload() {
  if (BootSceneController* boot = Get()) boot->GetCommandQueue().Cancel();
  platform::tween::KillAll();
  Hook<ITrackingHook>::Get().DeactivateModules(TrackingModules::Gameplay);
  SceneHandler::CloseAll();
  std::vector<platform::GameObject*> persistent;
  if (ReferenceService* references = ReferenceService::TryGet()) persistent = references->PersistentObjects();
  Services::Clear();
  ResetFrameHooks();
  TimeProviderStatic::Reset();
  for (platform::GameObject* object : persistent) platform::Object::Destroy(object);
  platform::SceneManager::LoadScene(START_SCENE, platform::LoadSceneMode::Single);
}

}  // namespace hollin
