/*
 * Runs the screen stack and the HUD groups that go with it. A request passes from Load through
 * Register and Init to Show, then through PushUIState to ApplyUIState, which switches the groups
 * and leaves the change for the late-update tick to report. Controllers are held as plain pointers
 * without ownership, so IsLive and Prune check them against SceneHandler. Disposal starts with
 * StartDisposeFlow, so that pushes and pops made while the scenes close do nothing.
 */
#include "ui/game_ui_service.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "frame/configs/application_quit_config.h"
#include "frame/configs/config_service.h"
#include "frame/features/feature_dependency.h"
#include "frame/features/feature_service.h"
#include "frame/log/log.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_handler.h"
#include "frame/scenes/scene_view.h"
#include "frame/time/time_service.h"
#include "frame/utils/type_name.h"
#include "platform/async/awaiters.h"
#include "platform/engine/application.h"
#include "platform/engine/content_root.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/text/format.h"
#include "ui/cloud_dialogs/cloud_sign_in_dialogs.h"
#include "ui/graphics/expose_graphics_parameters.h"
#include "ui/states/ui_group.h"
#include "ui/states/ui_group_name.h"
#include "ui/states/ui_state_config.h"

namespace hollin {

namespace {

// The member name, or the number of a value that is no member.
template <class E>
std::string NameOf(E value) {
  std::string_view name = platform::EnumName(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// One file at a time, so that a file that does not read costs only its own state.
std::vector<UIStateConfig*> LoadReadableConfigs() {
  namespace fs = std::filesystem;
  std::vector<UIStateConfig*> configs;
  const fs::path root = platform::ContentRoot::path() / "resources" / UIStateConfig::RESOURCES_FOLDER;
  std::vector<fs::path> files;
  std::error_code error;
  // The error_code overloads end the walk instead of throwing, so a missing folder gives no
  // configs.
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory order is unspecified. Sorting makes the load order repeatable, which matters because
  // ApplyUIState takes the first config it finds for a state.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    // The resource name is the path from the parent of the config folder, without the extension
    // and with forward slashes on every platform.
    fs::path relative = fs::relative(file, root.parent_path(), error);
    relative.replace_extension();
    try {
      if (auto* config = platform::Resources::Load<UIStateConfig>(relative.generic_string()))
        configs.push_back(config);
    } catch (const std::exception& failure) {
      Log::Error("UI state config not loaded, its state stays unconfigured: {0}", failure.what());
    }
  }
  return configs;
}

std::vector<UIStateConfig*> LoadConfigs() {
  try {
    return platform::Resources::LoadAll<UIStateConfig>(UIStateConfig::RESOURCES_FOLDER);
  } catch (const std::exception&) {
    // The files that read still count; each one that does not is logged with its file and field.
    return LoadReadableConfigs();
  }
}

// Only logs: the constructor keeps the config whatever is found here, and ApplyUIState skips the
// pairs it cannot match to a group.
void Validate(const UIStateConfig& config) {
  if (platform::EnumName(config.uiState).empty()) {
    Log::Error("UI state config {0}: uiState {1} is no UIState; the config applies to no state",
               config.name(), static_cast<int>(config.uiState));
  }
  for (std::size_t i = 0; i < config.uiStatePairs.size(); ++i) {
    const UIGroupName group = config.uiStatePairs[i].groupName;
    if (platform::EnumName(group).empty() || group == UIGroupName::None) {
      Log::Error("UI state config {0}: uiStatePairs[{1}].groupName {2} is no HUD group; the pair is skipped",
                 config.name(), i, NameOf(group));
    }
  }
  if (!config.MissingGroups().empty())
    Log::Error("Invalid UIState configuration for: {0}", NameOf(config.uiState));
}

// Without a feature service no group is enabled, not even one that has no FeatureDependency. With
// the service, a group lacking that component is enabled.
bool IsGroupEnabled(const UIGroup& group) {
  FeatureService* features = FeatureService::TryGet();
  if (features == nullptr) return false;
  const auto* dependency = group.gameObject().GetComponent<FeatureDependency>();
  return dependency == nullptr || features->IsFeatureEnabled(dependency->featureName);
}

}  // namespace

// What the frame calls; kept apart so that the service keeps the registry's static Exists.
class GameUIService::FrameHook final : public IGameUIService {
 public:
  explicit FrameHook(GameUIService& service) : service_(service) {}
  bool Exists() const override { return true; }
  platform::async::Task<> Load(const SceneRef& scene, bool shouldApply, bool shouldShow) override {
    return service_.Load(scene, shouldApply, shouldShow);
  }
  void Hide(const SceneRef& scene, bool shouldApply) override { service_.Hide(scene, shouldApply); }
  void Close(const SceneRef& scene) override { service_.Close(scene); }
  void Register(ISceneController& controller) override { service_.Register(controller); }
  void InitControllers() override { service_.InitControllers(); }
  void LogSceneInitTimes() override { service_.LogSceneInitTimes(); }
  void StartDisposeFlow() override { service_.StartDisposeFlow(); }
  void DismissOpenPopup(bool fromBackButton) override { service_.DismissOpenPopup(fromBackButton); }

 private:
  // The service owns this hook through frameHook_, so the reference holds for the hook's whole
  // life.
  GameUIService& service_;
};

// The hooks are only created here; Start installs them. tickRegistered_ remembers whether a
// TimeService was there, so that StartDisposeFlow unregisters only what was registered.
GameUIService::GameUIService()
    : frameHook_(std::make_unique<FrameHook>(*this)),
      graphicsParameters_(std::make_unique<GraphicsParametersHook>()),
      cloudDialogs_(std::make_unique<CloudSignInDialogs>()) {
  for (UIStateConfig* config : LoadConfigs()) {
    Validate(*config);
    uiStateConfigs_.push_back(config);
  }
  if (TimeService* time = TimeService::TryGet()) {
    time->RegisterLateUpdateTick(TimeService::Callback::From(this, &GameUIService::OnLateUpdateTick));
    tickRegistered_ = true;
  }
}

// The hooks point at members that are about to be destroyed, so they are taken out here too, for a
// service that goes without Dispose.
GameUIService::~GameUIService() {
  Hook<IGameUIService>::ResetIf(frameHook_.get());
  Hook<IGraphicsParametersHook>::ResetIf(graphicsParameters_.get());
  Hook<ICloudSignInDialogHook>::ResetIf(cloudDialogs_.get());
}

platform::async::Task<> GameUIService::Start() {
  // A double a test installed first stays in place.
  if (!Hook<IGameUIService>::IsSet()) Hook<IGameUIService>::Set(frameHook_.get());
  Hook<IGraphicsParametersHook>::Set(graphicsParameters_.get());
  if (!Hook<ICloudSignInDialogHook>::IsSet()) Hook<ICloudSignInDialogHook>::Set(cloudDialogs_.get());
  return {};
}

// The order matters: StartDisposeFlow comes first so that pops caused by CloseAll are ignored, and
// the hooks stay installed until the scenes are closed. The flag makes a second call, such as the
// one from OnApplicationQuit, do nothing.
void GameUIService::Dispose() {
  if (isDisposed_) return;
  isDisposed_ = true;
  StartDisposeFlow();
  SceneHandler::CloseAll();
  Hook<IGameUIService>::ResetIf(frameHook_.get());
  Hook<IGraphicsParametersHook>::ResetIf(graphicsParameters_.get());
  Hook<ICloudSignInDialogHook>::ResetIf(cloudDialogs_.get());
  AbstractService::Dispose();
}

void GameUIService::OnApplicationQuit() {
  Dispose();
  AbstractService::OnApplicationQuit();
}

// --- the registry --------------------------------------------------------------------------------

bool GameUIService::IsLive(std::type_index type, const ISceneController* controller) {
  // Compares addresses without dereferencing the controller, so the question can be asked about
  // one that has already been destroyed.
  return SceneHandler::Get(type) == controller;
}

void GameUIService::Prune() {
  std::erase_if(controllerDict_,
                [](const Registered& entry) { return !IsLive(entry.type, entry.controller); });
  std::erase_if(controllersStack_,
                [](const Stacked& entry) { return !IsLive(entry.type, entry.controller); });
}

GameUIService::Registered* GameUIService::FindRegistered(std::type_index type) {
  for (Registered& entry : controllerDict_) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

// Pruning first makes a controller that was closed elsewhere count as unregistered, so the caller
// gets an exception and not a stale reference.
ISceneController& GameUIService::RequireRegistered(const SceneRef& scene) {
  Prune();
  Registered* entry = FindRegistered(scene.type);
  if (entry == nullptr)
    throw std::logic_error(platform::Format("No controller of scene {0} is registered", scene.sceneName));
  return *entry->controller;
}

bool GameUIService::IsRegistered(const ISceneController& controller) const {
  return std::any_of(controllerDict_.begin(), controllerDict_.end(), [&](const Registered& entry) {
    return entry.controller == &controller && IsLive(entry.type, entry.controller);
  });
}

bool GameUIService::IsStacked(const ISceneController& controller) const {
  return std::any_of(controllersStack_.begin(), controllersStack_.end(), [&](const Stacked& entry) {
    return entry.controller == &controller && IsLive(entry.type, entry.controller);
  });
}

void GameUIService::Register(ISceneController& controller) {
  Prune();
  if (IsRegistered(controller))
    throw std::logic_error("Controller " + PlainTypeName(typeid(controller)) + " is registered already");
  // typeid on a reference gives the concrete class, and that is the type a SceneRef must carry for
  // FindRegistered to match.
  controllerDict_.push_back(
      Registered{std::type_index(typeid(controller)), &controller, PlainTypeName(typeid(controller))});
}

void GameUIService::Unregister(ISceneController& controller) {
  std::erase_if(controllerDict_, [&](const Registered& entry) { return entry.controller == &controller; });
}

// Unlike Show and Hide, this accepts a scene without a registered controller and does nothing.
void GameUIService::Close(const SceneRef& scene) {
  auto found = std::find_if(controllerDict_.begin(), controllerDict_.end(),
                            [&](const Registered& entry) { return entry.type == scene.type; });
  if (found != controllerDict_.end()) controllerDict_.erase(found);
}

void GameUIService::Register(UIGroup& group) {
  if (group.groupName.empty() || group.groupName == "None") {
    Log::Error("UiGroup with gameObject -> " + group.gameObject().name() + " has a wrong GroupName setup");
    return;
  }
  // The same group is kept once, but two groups may share a name; ApplyUIState then switches only
  // the one registered first.
  if (std::find(uiGroups_.begin(), uiGroups_.end(), &group) == uiGroups_.end()) uiGroups_.push_back(&group);
}

void GameUIService::Unregister(UIGroup& group) {
  std::erase(uiGroups_, &group);
}

// --- showing, hiding and the stack -----------------------------------------------------------------

void GameUIService::ShowSceneView(ISceneController& controller) {
  // The controller's own handler runs first and may close the controller. IsRegistered compares
  // addresses only, so it can then tell that the controller is gone before GetView is called on
  // it. Hiding and refocusing follow the same order.
  if (auto* base = dynamic_cast<SceneControllerBase*>(&controller)) base->HandleShow();
  if (!IsRegistered(controller)) return;
  if (auto* view = dynamic_cast<SceneViewBase*>(controller.GetView())) view->ShowView();
}

void GameUIService::HideSceneView(ISceneController& controller) {
  if (auto* base = dynamic_cast<SceneControllerBase*>(&controller)) base->HandleHide();
  if (!IsRegistered(controller)) return;
  if (auto* view = dynamic_cast<SceneViewBase*>(controller.GetView())) view->HideView();
}

void GameUIService::RefocusSceneView(ISceneController& controller) {
  if (auto* base = dynamic_cast<SceneControllerBase*>(&controller)) base->HandleRefocus();
  if (!IsRegistered(controller)) return;
  if (auto* view = dynamic_cast<SceneViewBase*>(controller.GetView())) view->RefocusView();
}

void GameUIService::Show(const SceneRef& scene, bool shouldApply) {
  ISceneController& controller = RequireRegistered(scene);
  // A controller that is open already is not shown again, but it still hides what it overlays and
  // is pushed if it is not on the stack.
  if (!controller.IsOpen()) ShowSceneView(controller);
  // Top first, over a copy: hiding a view changes nothing on the stack, but a hook might.
  const std::vector<Stacked> stack(controllersStack_.rbegin(), controllersStack_.rend());
  for (const Stacked& entry : stack) {
    // Liveness is tested on every pass because hiding an earlier entry may have closed this one.
    if (entry.type == scene.type || !IsLive(entry.type, entry.controller) || !entry.controller->IsOpen())
      continue;
    const auto* overlaid = dynamic_cast<const ISceneAutoHideViewOnOverlay*>(entry.controller);
    if (overlaid != nullptr && overlaid->ShouldAutoHideView(controller)) HideSceneView(*entry.controller);
  }
  // A controller whose state is None appears without joining the stack, so it changes no HUD
  // group.
  if (controller.UIState() != UIState::None) PushUIState(controller, shouldApply);
}

void GameUIService::Hide(const SceneRef& scene, bool shouldApply) {
  ISceneController& controller = RequireRegistered(scene);
  HideSceneView(controller);
  // By state, not identity: the top entry goes whichever controller it is.
  const UIState state = controller.UIState();
  // A hidden controller whose state differs from the top's keeps its stack entry. If later pops
  // bring it to the top while it is not open, PopUIState shows it again.
  if (state == UIState::None || UIStackState() != state) return;
  if (ISceneController* top = Top(); top != &controller && platform::Application::isDevelopmentBuild())
    Log::Warning("Hiding {0} pops {1}, the top of the UI stack in the same state",
                 PlainTypeName(typeid(controller)), PlainTypeName(typeid(*top)));
  PopUIState(shouldApply);
}

void GameUIService::PushUIState(ISceneController& controller, bool apply) {
  if (isDisposing_) return;
  // Read before the push, because afterwards UIStackState would return the new controller's state.
  const UIState previous = UIStackState();
  // A controller on the stack already keeps its place: showing it again neither moves it to the
  // top nor applies its state.
  if (IsStacked(controller)) return;
  controllersStack_.push_back(Stacked{std::type_index(typeid(controller)), &controller});
  if (apply) ApplyUIState(previous, controller.UIState());
  SortViews();
}

void GameUIService::PopUIState(bool apply) {
  if (isDisposing_) return;
  // Dead entries go first, so that pop_back removes the topmost live controller and the reads
  // below meet no stale pointer.
  Prune();
  if (controllersStack_.empty()) return;
  const UIState previous = UIStackState();
  controllersStack_.pop_back();
  // The remaining views keep their relative order, so only the overlay needs placing again.
  PlacePlayScreensOverlay();
  // Once the stack is empty there is no state to return to, so currentUiState_ keeps its value.
  if (!apply || controllersStack_.empty()) return;
  ISceneController& top = *controllersStack_.back().controller;
  // A top that was hidden under an overlay must be shown again; one that stayed open is only
  // refocused.
  if (top.IsOpen()) {
    RefocusSceneView(top);
  } else {
    ShowSceneView(top);
  }
  ApplyUIState(previous, top.UIState());
}

void GameUIService::SortViews() {
  const int size = static_cast<int>(controllersStack_.size());
  // The bottom entry gets 1, the top the stack size.
  for (int i = 0; i < size; ++i) {
    if (ISceneView* view = controllersStack_[static_cast<std::size_t>(i)].controller->GetView())
      view->SetSortOrder(i + 1);
  }
  PlacePlayScreensOverlay();
}

void GameUIService::SetPlayScreensOverlay(SceneViewBase* view, std::function<bool(UIState)> isPlayScreen) {
  playScreensOverlay_ = view;
  isPlayScreen_ = std::move(isPlayScreen);
  PlacePlayScreensOverlay();
}

// Given the position of the highest play screen on the stack (0 for none), the overlay's own offset
// puts it between that screen and the next one up.
void GameUIService::PlacePlayScreensOverlay() {
  SceneViewBase* overlay = playScreensOverlay_.get();
  if (overlay == nullptr) return;
  int above = 0;
  // The last match wins: with play screens at positions 1 and 3 of a stack of four, the overlay
  // gets 3. Without a predicate the result is 0.
  for (std::size_t i = 0; i < controllersStack_.size(); ++i) {
    if (isPlayScreen_ && isPlayScreen_(controllersStack_[i].controller->UIState()))
      above = static_cast<int>(i) + 1;
  }
  overlay->SetSortOrder(above);
}

ISceneController* GameUIService::Top() const {
  for (auto it = controllersStack_.rbegin(); it != controllersStack_.rend(); ++it) {
    // Dead entries are passed over, not erased, so the answer is right even between two prunes.
    if (IsLive(it->type, it->controller)) return it->controller;
  }
  return nullptr;
}

UIState GameUIService::UIStackState() const {
  const ISceneController* top = Top();
  return top != nullptr ? top->UIState() : UIState::None;
}

std::vector<ISceneController*> GameUIService::ControllersStack() const {
  std::vector<ISceneController*> result;
  for (auto it = controllersStack_.rbegin(); it != controllersStack_.rend(); ++it) {
    if (IsLive(it->type, it->controller)) result.push_back(it->controller);
  }
  return result;
}

bool GameUIService::StackContains(const ControllerPredicate& predicate) const {
  for (ISceneController* controller : ControllersStack()) {
    if (predicate(*controller)) return true;
  }
  return false;
}

void GameUIService::DismissStack(const ControllerPredicate& stop) {
  // Works on a copy, because hiding a controller can pop the stack that is being walked.
  const std::vector<ISceneController*> snapshot = ControllersStack();
  // The bound leaves out the bottom entry: of three controllers at most two are hidden. Writing it
  // as i + 1 also avoids the unsigned wrap that size() - 1 would give on an empty stack.
  for (std::size_t i = 0; i + 1 < snapshot.size(); ++i) {
    if (stop && stop(*snapshot[i])) break;
    snapshot[i]->Hide();
  }
  Prune();
  ISceneController* top = Top();
  if (top == nullptr) return;
  if (!top->IsOpen()) ShowSceneView(*top);
  // The pops above may have applied states of their own, so the previous state is the current one,
  // not the one from before the call. The report still begins with the first state of the frame.
  ApplyUIState(currentUiState_, top->UIState());
}

// --- UI states -------------------------------------------------------------------------------------

void GameUIService::ApplyUIState(UIState current) {
  ApplyUIState(currentUiState_, current);
}

void GameUIService::ApplyUIState(UIState previous, UIState current) {
  // Set before the config is looked up, so a state without one still becomes current and is
  // reported, while the HUD groups stay as they were.
  currentUiState_ = current;
  auto config =
      std::find_if(uiStateConfigs_.begin(), uiStateConfigs_.end(),
                   [current](const UIStateConfig* candidate) { return candidate->uiState == current; });
  if (config == uiStateConfigs_.end()) {
    Log::Error("UIState {0} not configured!", NameOf(current));
  } else {
    // Groups that the config does not list keep their present visibility.
    for (const UIStatePair& pair : (*config)->uiStatePairs) {
      const std::string_view name = platform::EnumName(pair.groupName);
      if (name.empty()) continue;
      // The config holds an enum value and the group a string, so a group is found only if its
      // groupName is spelled exactly like the enum member.
      auto group = std::find_if(uiGroups_.begin(), uiGroups_.end(),
                                [name](const UIGroup* candidate) { return candidate->groupName == name; });
      if (group == uiGroups_.end()) continue;
      // A disabled feature overrides the config: its group is hidden even where the pair says
      // visible.
      if (pair.visible && IsGroupEnabled(**group)) {
        (*group)->Show(true);
      } else {
        (*group)->Hide(true);
      }
    }
  }
  ReportStateChanged(previous, current);
}

void GameUIService::ReportStateChanged(UIState previous, UIState current) {
  // Changes from A to B and then B to C in one frame leave A here and C in newUiState_, so
  // listeners hear of A to C once.
  if (!previousUIState_) previousUIState_ = previous;
  newUiState_ = current;
}

void GameUIService::OnLateUpdateTick() {
  if (!newUiState_) return;
  const UIState previous = previousUIState_.value_or(UIState::None);
  const UIState current = *newUiState_;
  // Both are cleared before the event is invoked, so a state applied by a listener is recorded as
  // a new change and not wiped afterwards.
  previousUIState_.reset();
  newUiState_.reset();
  OnStateChanged.Invoke(previous, current);
}

// --- loading -----------------------------------------------------------------------------------------

bool GameUIService::IsLoading(std::type_index type) const {
  return std::find(loadingSceneControllers_.begin(), loadingSceneControllers_.end(), type) !=
         loadingSceneControllers_.end();
}

void GameUIService::StopLoading(std::type_index type) {
  std::erase(loadingSceneControllers_, type);
}

// The scene is taken by value because the coroutine can resume after the caller's argument is
// gone.
platform::async::Task<> GameUIService::Load(SceneRef scene, bool shouldApply, bool shouldShow) {
  // Checked after every wait before the service is touched again: a disposed service may be gone.
  const platform::async::CancellationToken lifetime = LifetimeToken();
  if (SceneHandler::Has(scene.type)) {
    Show(scene, shouldApply);
    co_return;
  }
  if (IsLoading(scene.type)) {
    // A second request does not load again. It polls once per frame until the first request's
    // controller exists, then shows it.
    while (!SceneHandler::Has(scene.type)) {
      if (lifetime.IsCancellationRequested()) co_return;
      try {
        co_await platform::async::NextFrame(platform::Timing::Update, lifetime);
      } catch (const platform::async::OperationCanceledException&) {
        co_return;
      }
    }
    if (lifetime.IsCancellationRequested()) co_return;
    Show(scene, shouldApply);
    co_return;
  }
  // Marked before the first wait, so that another Load of the same type takes the waiting branch
  // above.
  loadingSceneControllers_.push_back(scene.type);
  try {
    co_await SceneHandler::LoadController(scene);
  } catch (...) {
    // The mark is removed on failure too, so that a later Load can try again.
    if (!lifetime.IsCancellationRequested()) StopLoading(scene.type);
    throw;
  }
  if (lifetime.IsCancellationRequested()) co_return;
  StopLoading(scene.type);
  ISceneController* controller = SceneHandler::Get(scene.type);
  if (controller == nullptr)
    throw std::logic_error(platform::Format("Scene {0} loaded without its controller", scene.sceneName));
  Register(*controller);
  // Register has just appended this controller, so back() is its entry. Until InitControllers has
  // run, a loaded controller is left uninitialised here.
  if (shouldAutoInitializeControllers_ && !controller->IsInitialized()) InitTimed(controllerDict_.back());
  if (shouldShow) Show(scene, shouldApply);
}

void GameUIService::InitTimed(const Registered& entry) {
  stopwatchCollectionScenesInit_.Start(entry.typeName);
  try {
    entry.controller->Init();
  } catch (...) {
    // Stopped on failure as well, so that a throwing Init does not leave its stopwatch running.
    stopwatchCollectionScenesInit_.Stop(entry.typeName);
    throw;
  }
  stopwatchCollectionScenesInit_.Stop(entry.typeName);
}

void GameUIService::InitControllers() {
  // Set before the loop, so that scenes loaded from here on are initialised by Load itself.
  shouldAutoInitializeControllers_ = true;
  Prune();
  // Iterates over a copy because Init may register or close controllers; the liveness check then
  // skips those that an earlier Init closed.
  const std::vector<Registered> registered = controllerDict_;
  for (const Registered& entry : registered) {
    if (IsLive(entry.type, entry.controller)) InitTimed(entry);
  }
}

void GameUIService::LogSceneInitTimes() {
  stopwatchCollectionScenesInit_.Print();
}

void GameUIService::StartDisposeFlow() {
  // The flag stays set for good. This can run on its own and again through Dispose, and
  // tickRegistered_ keeps the second run from unregistering the tick twice.
  isDisposing_ = true;
  if (tickRegistered_) {
    if (TimeService* time = TimeService::TryGet())
      time->UnregisterLateUpdateTick(TimeService::Callback::From(this, &GameUIService::OnLateUpdateTick));
    tickRegistered_ = false;
  }
}

// --- the back button -------------------------------------------------------------------------------

void GameUIService::DismissOpenPopup(bool backButtonPopupDismissRequest) {
  // This tests the applied state, while the check further down uses the stack's. The two differ
  // when the stack was changed without applying.
  if (currentUiState_ == UIState::World) {
    // An excluded device ignores the request. Without a config service no device counts as
    // excluded.
    if (ConfigService* configs = ConfigService::TryGet();
        configs != nullptr &&
        configs->Load<ApplicationQuitConfig>().IsDeviceExcluded(platform::SystemInfo::deviceModel()))
      return;
    if (showQuitGamePopup) showQuitGamePopup();
    return;
  }
  const UIState stackState = UIStackState();
  // None also stands for an empty stack, so past this line Top() returns a controller and can be
  // dereferenced.
  if (stackState == UIState::None || stackState == UIState::World) return;
  ISceneController& top = *Top();
  if (backButtonPopupDismissRequest) {
    // A provider takes over the back button even when its handler is empty, and then nothing
    // happens. A request that is not from the back button skips the provider and hides the top.
    if (auto* provider = dynamic_cast<IBackButtonCustomHandlerProvider*>(&top)) {
      if (std::function<void()> handler = provider->BackButtonHandler()) handler();
      return;
    }
  }
  top.Hide();
}

}  // namespace hollin
