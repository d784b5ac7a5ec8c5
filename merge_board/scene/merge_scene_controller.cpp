/*
 * Runs the merge board screen: it binds one grid at a time, keeps the table linking slots to
 * views, and turns taps and drags into commands. Most handlers add steps to a command queue and
 * start it without waiting, so the order of the Add calls is the order of the effects. Init
 * creates the pools and modules before binding the main grid, and a grid switch unbinds the old
 * grid before binding the next. The selection and the drag fields are shared by input handlers,
 * queued commands and the forced drag end, which must leave them consistent. The view's slides,
 * background and info button are at the end.
 */
#include "merge_board/scene/merge_scene_controller.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/energy/i_energy_purchase_hook.h"
#include "frame/commands/action_command.h"
#include "frame/configs/config_service.h"
#include "frame/features/feature_service.h"
#include "frame/services/application_lifecycle.h"
#include "frame/signals/signal_bus_service.h"
#include "liveops/i_perks_hook.h"
#include "merge_board/commands/bonus_trigger_command.h"
#include "merge_board/commands/drag_commands.h"
#include "merge_board/commands/init_inventory_command.h"
#include "merge_board/commands/tap_commands.h"
#include "merge_board/configs/merge_scene_view_config.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/info_panel/refresh_merge_item_info_command.h"
#include "merge_board/item_info/i_item_info_hook.h"
#include "merge_board/reveal/update_blocked_items_command.h"
#include "merge_board/scene/i_board_actions_hook.h"
#include "merge_board/scene/merge_scene_helpers.h"
#include "merge_board/slot_views/merge_slot_input.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/modules/board_slot_view_modules.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_board/stash/transfer_item_to_grid_command.h"
#include "merge_board/tiers/discover_merge_item_command.h"
#include "merge_board/tiers/init_discovered_items_command.h"
#include "merge_board/undo/i_undo_service.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/results/merge_result.h"
#include "messaging/i_board_prompts_hook.h"
#include "messaging/i_screen_notifications_hook.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/device.h"
#include "platform/engine/player_prefs.h"
#include "platform/tween/transform_shortcuts.h"
#include "ui/audio/audio_service.h"
#include "ui/clickables/clickable_button.h"
#include "ui/game_ui_service.h"
#include "ui/hud/i_board_hud_hook.h"
#include "ui/interruptions/gameplay_interruption_signals.h"
#include "ui/links/game_object_link.h"

namespace hollin {

namespace {

// Compared with an overlay's whole scene name in ShouldAutoHideView, so a name that merely
// contains one of these does not match.
constexpr std::array<std::string_view, 4> AUTO_HIDE_ON_OVERLAY_SCENES = {"CityPopup", "AreaPopup", "Shop",
                                                                         "MissionInfo"};
constexpr float BOARD_TOAST_FONT_SIZE = 48;
// Devices reporting this much memory or less (but at least 1 MB) keep the full item sprites.
constexpr int MIP_LEVEL_MEMORY_LIMIT_MB = 1536;
constexpr float MIP_LEVEL_SCALE = 0.609375f;

// Null when no signal service is registered; callers test for that and skip their signal or
// subscription.
SignalBus* Bus() {
  SignalBusService* service = SignalBusService::TryGet();
  return service != nullptr ? &service->SignalBus() : nullptr;
}

bool IsTutorialRunning() {
  return Hook<ITutorialHook>::Get().IsTutorialRunning();
}

void PlaySound(Sound sound) {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(sound);
}

void CloseMissionsListIfOpen() {
  IBoardHudHook& hud = Hook<IBoardHudHook>::Get();
  if (hud.IsMissionUIOpen()) hud.CloseMissionsList();
}

// The lambda runs when the queue reaches it, not when it is added. Whatever it captures must still
// be valid then, which is why views are captured as platform::Ptr or looked up again inside.
std::shared_ptr<ActionCommand> Action(std::function<void()> action) {
  return std::make_shared<ActionCommand>(std::move(action));
}

// Waits one frame, then picks the item sprites' mip level from the board canvas's scale.
platform::async::Task<> ApplyMipLevelNextFrame(platform::Ptr<MergeSceneView> view) {
  co_await platform::async::NextFrame();
  // The view can be gone once the frame has passed, so the pointer is read after the wait, not
  // before.
  MergeSceneView* live = view.get();
  if (live == nullptr) co_return;
  const float scaleFactor = live->canvas != nullptr ? live->canvas->scaleFactor() : 1.0f;
  // The switch lies at a canvas scale of about 0.82. A scale of 0.8 gives 0.4875, below 0.5, so
  // level 1; a scale of 0.9 gives about 0.548, so level 0.
  live->mergeItemMaterialMipLevel = scaleFactor * MIP_LEVEL_SCALE < 0.5f ? 1.0f : 0.0f;
}

class SetMergeItemsMipLevelCommand final : public ASyncCommand {
 public:
  explicit SetMergeItemsMipLevelCommand(MergeSceneView* view) : view_(view) {}
  void Execute() override {
    const int memory = platform::SystemInfo::systemMemorySize();
    // A device reporting 1024 stops here and its level is left untouched. One reporting 3072 goes
    // on, and so does one reporting 0, since a value below 1 is not taken as a real reading.
    if (memory >= 1 && memory <= MIP_LEVEL_MEMORY_LIMIT_MB) return;
    // Not awaited: Execute returns before the level is set.
    ApplyMipLevelNextFrame(view_).Forget();
  }

 private:
  platform::Ptr<MergeSceneView> view_;
};

}  // namespace

// ---- the grid info the slot views hand to their modules ----

MergeEngine& MergeSceneController::BoardGridInfo::GetMergeEngine() const {
  // Needs a bound grid, as the pointer is dereferenced directly. Grid() can be asked first, since
  // it returns null when none is bound.
  return owner_->mergeGrid_->GetMergeEngine();
}

// Compares the item object, not its template id, so of two equal items on the board only the one
// in the selected slot counts.
bool MergeSceneController::BoardGridInfo::IsItemSelected(const MergeItem* item) const {
  InventorySlot* slot = GetSelectedSlot();
  return item != nullptr && slot != nullptr && slot->Item().get() == item;
}

// The selection is kept as a view, so the slot comes from the slot-to-view table and is null for
// no selection or an unregistered view. The caller borrows the pointer and does not own the slot.
InventorySlot* MergeSceneController::BoardGridInfo::GetSelectedSlot() const {
  return owner_->GetSlotForSlotView(owner_->SelectedMergeSlotView()).get();
}

MergeGrid* MergeSceneController::BoardGridInfo::Grid() {
  return owner_->mergeGrid_.get();
}

// ---- lifecycle ----

MergeSceneController::MergeSceneController() : gridInfo_(*this), changesHandler_(*this) {}

// Defined here, where the types held by the unique_ptr members are complete.
MergeSceneController::~MergeSceneController() = default;

// Derived from the active grid instead of being stored, so it changes as soon as the service
// switches grids. A grid that is neither the main one nor the extra inventory counts as an event
// board; without a service the answer is Merge.
hollin::UIState MergeSceneController::UIState() const {
  if (InventoryService* inventory = InventoryService::TryGet()) {
    if (inventory->IsMainGridActive()) return UIState::Merge;
    if (inventory->IsExtraInventoryActive()) return UIState::ExtraInventory;
    return UIState::MergeEvent;
  }
  return UIState::Merge;
}

// These three states all show this screen, so moving between them does not count as leaving the
// board in OnStateChanged.
bool MergeSceneController::IsMergeBoardUiState(hollin::UIState state) {
  return state == UIState::Merge || state == UIState::ExtraInventory || state == UIState::MergeEvent;
}

bool MergeSceneController::ShouldAutoHideView(const ISceneController& overlay) const {
  // The scene name is reached through SceneControllerBase, so an overlay that does not derive from
  // it never hides the board.
  const auto* controller = dynamic_cast<const SceneControllerBase*>(&overlay);
  if (controller == nullptr) return false;
  const std::string name = controller->GetRef().sceneName;
  return std::find(AUTO_HIDE_ON_OVERLAY_SCENES.begin(), AUTO_HIDE_ON_OVERLAY_SCENES.end(), name) !=
         AUTO_HIDE_ON_OVERLAY_SCENES.end();
}

void MergeSceneController::Init() {
  CommandQueue& queue = GetCommandQueue();
  queue.Add(Action([this] {
    MergeSceneView* view = View();
    // UpdateSlotViews returns early while this is null, so it has to exist before the first slot
    // update queued below.
    helpers_ = std::make_unique<MergeSceneHelpers>(*this, view);
    if (view != nullptr && view->poolsRoot) {
      const SlotViewComponentsConfig& config = ConfigService::Get().Load<SlotViewComponentsConfig>();
      // Built and initialised ahead of the modules, which are constructed with a reference to it.
      componentsFactory_ = std::make_unique<SlotViewComponentsFactory>(config, *view->poolsRoot);
      componentsFactory_->Init();
      slotViewModules_ = std::make_unique<BoardSlotViewModules>(*componentsFactory_,
                                                                BoardSlotViewModules::ContextFromServices());
    }
    // Without the scene's pools a slot shows nothing but keeps its hit target.
    componentsManager_.Init(slotViewModules_ ? slotViewModules_->Modules()
                                             : std::vector<ASlotViewComponentsModule*>{});

    // Installed only if nobody else has set the hook. OnDispose accordingly passes its own handler
    // to ResetIf and does not clear the hook outright.
    if (!Hook<IItemsAndMissionsChangesHook>::IsSet())
      Hook<IItemsAndMissionsChangesHook>::Set(&changesHandler_);
    // The returned id is the only handle for taking the listener off again in OnDispose. The
    // lambda captures nothing and so does not depend on this controller.
    rewardedVideoListener_ = Hook<IRewardedVideoAvailabilityHook>::Get().AddAvailabilityListener(
        [](const RewardedVideoAvailability&) { Hook<IBoardHudHook>::Get().RefreshMergeItemInfo(); });
    if (view != nullptr && view->infoButton) {
      view->infoButton->AddOnClick(
          IClickable::ClickHandler::From(this, &MergeSceneController::OnInfoButtonClicked));
    }
    ApplicationLifecycle::OnApplicationBecomesActive.Add(
        platform::Delegate<void()>::From(this, &MergeSceneController::OnApplicationBecomesActive));
    hasApplicationActiveListener_ = true;

    InitialiseGrid(InventoryService::MAIN_GRID_NAME);
    // InitialiseGrid has just queued the inventory commands; this first update is queued after
    // them and shows the board without animation.
    GetCommandQueue().Add(Action([this] { UpdateSlotViews(SlotViewsAnimation::ForceNone); }));
    GetCommandQueue().Execute().Forget();

    if (GameUIService* ui = GameUIService::TryGet()) {
      ui->OnStateChanged.Add(
          GameUIService::StateChangedEvent::Handler::From(this, &MergeSceneController::OnStateChanged));
    }
    if (SignalBus* bus = Bus()) {
      bus->Subscribe(this, &MergeSceneController::OnGameplayInterruptionStarted, InvokeTime::Immediate);
    }
    // Set once the state and signal listeners have been added, so OnDispose removes them only if
    // this setup got that far.
    subscribed_ = true;
  }));
  queue.Execute().Forget();
  SceneControllerBase::Init();
}

// A board that was never initialised has nothing to clear and goes straight to the base class.
// Otherwise the views drop their components while they still exist, before the base class closes
// the scene.
platform::async::Task<> MergeSceneController::Close() {
  if (IsInitialized()) {
    Hook<IBoardActionsHook>::Get().ClearAllScheduledTriggers();
    RemoveApplicationActiveListener();
    for (MergeSlotView* view : GetAllSlotViews()) view->ComponentsCollection().ClearComponentsImmediately();
  }
  return SceneControllerBase::Close();
}

// Has to cope with a setup that never ran or ran only in part: the listener flags, the grid check
// in DeinitialiseActiveGrid and the test on the factory each skip what was not set up.
void MergeSceneController::OnDispose() {
  Hook<IItemsAndMissionsChangesHook>::ResetIf(&changesHandler_);
  Hook<IRewardedVideoAvailabilityHook>::Get().RemoveAvailabilityListener(rewardedVideoListener_);
  rewardedVideoListener_ = 0;
  if (subscribed_) {
    if (GameUIService* ui = GameUIService::TryGet()) {
      ui->OnStateChanged.Remove(
          GameUIService::StateChangedEvent::Handler::From(this, &MergeSceneController::OnStateChanged));
    }
    if (SignalBus* bus = Bus()) {
      bus->Unsubscribe(this, &MergeSceneController::OnGameplayInterruptionStarted, InvokeTime::Immediate);
    }
    subscribed_ = false;
  }
  RemoveApplicationActiveListener();
  DeinitialiseActiveGrid();
  if (componentsFactory_) componentsFactory_->Dispose();
}

// ---- grids ----

void MergeSceneController::SetGrid(const std::string& name) {
  // Asking for the grid already shown changes nothing, so its undo stack and scheduled triggers
  // survive the call.
  if (mergeGrid_ && mergeGrid_->Name() == name) return;
  DeinitialiseActiveGrid();
  InitialiseGrid(name);
}

// The service's active grid is set first and then read back. When there is no such grid,
// mergeGrid_ stays null, nothing is subscribed and no commands are queued, so users of mergeGrid_
// have to allow for null.
void MergeSceneController::InitialiseGrid(const std::string& name) {
  InventoryService* inventory = InventoryService::TryGet();
  if (inventory == nullptr) return;
  inventory->SetActiveGrid(name);
  mergeGrid_ = inventory->ActiveMergeGrid();
  if (!mergeGrid_) return;
  ItemQueue& itemQueue = mergeGrid_->GetItemQueue();
  // Each of the three handlers added here has its matching removal in DeinitialiseActiveGrid. A
  // new one needs the same pair, or a grid that is no longer shown would keep calling this
  // controller.
  itemQueue.OnItemAdded.Add(
      platform::Event<const MergeItemPtr&>::Handler::From(this, &MergeSceneController::OnQueueItemAdded));
  itemQueue.OnItemPopped.Add(
      platform::Event<const MergeItemPtr&>::Handler::From(this, &MergeSceneController::OnQueueItemPopped));
  mergeGrid_->GetInventory().OnSlotOccupied.Add(
      platform::Event<InventorySlot&, const MergeItemPtr&>::Handler::From(
          this, &MergeSceneController::OnSlotOccupied));
  if (AudioService* audio = AudioService::TryGet()) audio->ResetConsumablesCounts();
  CommandQueue& queue = GetCommandQueue();
  queue.Add(std::make_shared<InitInventoryCommand>(*this, mergeGrid_));
  queue.Add(std::make_shared<InitDiscoveredItemsCommand>());
  queue.Add(std::make_shared<ResetDraggingCommand>(*this));
  queue.Add(Action([] { Hook<IBoardHudHook>::Get().UpdateItemQueueView(true); }));
  queue.Execute().Forget();
}

// The handlers come off while mergeGrid_ still points at the grid, and only then is it released.
// Triggers and undo steps belong to that grid's items, so they are dropped too and cannot act on
// the next grid.
void MergeSceneController::DeinitialiseActiveGrid() {
  if (!mergeGrid_) return;
  ItemQueue& itemQueue = mergeGrid_->GetItemQueue();
  itemQueue.OnItemAdded.Remove(
      platform::Event<const MergeItemPtr&>::Handler::From(this, &MergeSceneController::OnQueueItemAdded));
  itemQueue.OnItemPopped.Remove(
      platform::Event<const MergeItemPtr&>::Handler::From(this, &MergeSceneController::OnQueueItemPopped));
  mergeGrid_->GetInventory().OnSlotOccupied.Remove(
      platform::Event<InventorySlot&, const MergeItemPtr&>::Handler::From(
          this, &MergeSceneController::OnSlotOccupied));
  mergeGrid_.reset();
  Hook<IBoardActionsHook>::Get().ClearAllScheduledTriggers();
  Hook<IUndoService>::Get().Clear();
}

// Queued, not called directly, so the HUD changes after the commands already waiting.
void MergeSceneController::OnQueueItemAdded(const MergeItemPtr& /*item*/) {
  GetCommandQueue().Add(Action([] { Hook<IBoardHudHook>::Get().UpdateItemQueueView(true); }));
  GetCommandQueue().Execute().Forget();
}

void MergeSceneController::OnQueueItemPopped(const MergeItemPtr& /*item*/) {
  GetCommandQueue().Add(Action([] { Hook<IBoardHudHook>::Get().UpdateItemQueueView(false); }));
  GetCommandQueue().Execute().Forget();
}

void MergeSceneController::OnSlotOccupied(InventorySlot& /*slot*/, const MergeItemPtr& item) {
  // The item itself is handed over, because the slot may hold something else by the time the
  // command runs.
  GetCommandQueue().Add(std::make_shared<DiscoverMergeItemCommand>(item));
  GetCommandQueue().Execute().Forget();
}

// ---- showing and hiding ----

void MergeSceneController::OnShow() {
  // Fired directly, ahead of the queued steps, so the opening is announced before blocked items
  // are revealed.
  if (SignalBus* bus = Bus()) bus->Fire(MergeGridOpenedSignal{mergeGrid_});
  CommandQueue& queue = GetCommandQueue();
  queue.Add(Action([this] {
    // The view is looked up when the step runs, so one that has disappeared since is simply
    // skipped.
    if (MergeSceneView* view = View()) Hook<IWorldHook>::Get().SetCameraCaptureBackground(*view, true);
  }));
  queue.Add(Action([this] {
    Hook<IWorldHook>::Get().SetDrawGroups(false);
    if (AudioService* audio = AudioService::TryGet())
      audio->SetGameState(AudioService::GameState::MergeBoard);
    PrepareMergeBoard();
  }));
  queue.Add(std::make_shared<SetMergeItemsMipLevelCommand>(View()));
  queue.Execute().Forget();
}

// Used both when the screen is shown and after a grid switch. Blocked items are revealed first so
// that the refresh already draws them open. The refresh is needed as well, because the reveal
// command asks for one only when it has opened something.
void MergeSceneController::PrepareMergeBoard() {
  CommandQueue& queue = GetCommandQueue();
  queue.Add(std::make_shared<UpdateBlockedItemsCommand>());
  queue.Add(Action([this] {
    if (MergeSceneView* view = View()) view->UpdateMergeSceneVisuals(UIState());
    CloseMissionsListIfOpen();
    // Dropped before the refresh, so that the views are not drawn with an old selection.
    selected_ = nullptr;
    Refresh();
  }));
  queue.Add(Action([] { Hook<IBoardHudHook>::Get().UpdateItemQueueView(false); }));
  queue.Execute().Forget();
}

// Undoes OnShow in reverse: the camera capture, switched on first there, is switched off last
// here.
void MergeSceneController::OnHide() {
  CommandQueue& queue = GetCommandQueue();
  queue.Add(Action([] { Hook<IWorldHook>::Get().SetCameraInputAllowed(true); }));
  queue.Add(Action([this] {
    Hook<IBoardActionsHook>::Get().ClearAllScheduledTriggers();
    Hook<IUndoService>::Get().Clear();
    if (MergeSceneView* view = View()) view->ToggleInfoButton(false, false);
    Hook<IWorldHook>::Get().SetDrawGroups(true);
    if (AudioService* audio = AudioService::TryGet()) audio->SetGameState(AudioService::GameState::World);
    ForceItemDragEnd();
  }));
  queue.Add(Action([this] {
    if (MergeSceneView* view = View()) Hook<IWorldHook>::Get().SetCameraCaptureBackground(*view, false);
  }));
  queue.Execute().Forget();
}

// ---- the stash switch ----

void MergeSceneController::OnExtraInventoryButtonClick() {
  // The HUD's button is disabled while a switch runs, but the stash drop slot starts it too.
  if (switchingGrids_) return;
  // Set before the coroutine starts and cleared on its last line, so a second request during
  // either slide is ignored.
  switchingGrids_ = true;
  SwitchGrids().Forget();
}

platform::async::Task<> MergeSceneController::SwitchGrids() {
  IBoardHudHook& hud = Hook<IBoardHudHook>::Get();
  hud.SetInventoryButtonInteractable(false);
  ForceItemDragEnd();
  InventoryService* inventory = InventoryService::TryGet();
  // Has to be read before SetGrid changes the active grid, as it decides three things: the
  // direction out, the grid to open and the direction in. From the main grid it is true: the board
  // leaves to the left and the extra inventory enters from the right. From another grid the
  // movement is mirrored and the main grid opens.
  const bool left = inventory != nullptr && inventory->IsMainGridActive();
  PlaySound(Sound::btn_confirm);
  selected_ = nullptr;
  // The view may be destroyed while a slide is awaited, so it is fetched again from this pointer
  // before the second slide.
  platform::Ptr<MergeSceneView> view(View());
  if (MergeSceneView* live = view.get()) {
    auto slide = live->SlideOut(left);
    co_await slide;
  }
  // Swapped between the two slides, while the container is moved aside by its own width.
  SetGrid(left ? InventoryService::EXTRA_INVENTORY_GRID_NAME : InventoryService::MAIN_GRID_NAME);
  if (SignalBus* bus = Bus()) bus->Fire(MergeGridOpenedSignal{mergeGrid_});
  PrepareMergeBoard();
  // Comes after SetGrid because UIState() is worked out from the active grid; called earlier it
  // would apply the state being left.
  if (GameUIService* ui = GameUIService::TryGet()) ui->ApplyUIState(UIState());
  if (MergeSceneView* live = view.get()) {
    auto slide = live->SlideIn(left);
    co_await slide;
  }
  // Input may have started a new drag during the slides, so the drag is ended a second time before
  // the button is enabled again.
  ForceItemDragEnd();
  Hook<IBoardHudHook>::Get().SetInventoryButtonInteractable(true);
  switchingGrids_ = false;
}

// ---- refreshing ----

void MergeSceneController::Refresh() {
  // Only announces the change and touches no view itself.
  if (SignalBus* bus = Bus()) bus->Fire(MergeGridUpdatedSignal{mergeGrid_});
}

// Updating a view can schedule triggers, so the old ones are cleared before the loop to avoid
// keeping outdated ones.
void MergeSceneController::UpdateSlotViews(SlotViewsAnimation animation) {
  if (helpers_ == nullptr) return;
  IBoardActionsHook& actions = Hook<IBoardActionsHook>::Get();
  actions.ClearAllScheduledTriggers();
  for (MergeSlotView* view : GetAllSlotViews()) {
    // Has to precede the view's update to take effect on it. With PerView each view keeps what was
    // asked of it earlier, such as the animation requested for a revealed item.
    if (animation == SlotViewsAnimation::ForceNone) view->DoNotAnimateNextRefresh();
    view->UpdateComponents();
  }
  // A closed board keeps no scheduled triggers.
  if (!IsOpen()) actions.ClearAllScheduledTriggers();
}

void MergeSceneController::RefreshInfoPanelAndSlotViews() {
  RefreshMergeItemInfoCommand().Execute();
  UpdateSlotViews(SlotViewsAnimation::PerView);
}

// ---- the slot-to-view table ----

void MergeSceneController::RegisterInventorySlot(const InventorySlotPtr& slot, MergeSlotView& view) {
  // Both maps store the position the pair is about to take, so they must be written before the
  // append: the third pair registered gets index 2. Pairs are only appended or cleared all at
  // once, which keeps the stored positions valid.
  slotIndex_[slot.get()] = registered_.size();
  viewIndex_[&view] = registered_.size();
  registered_.emplace_back(slot, platform::Ptr<MergeSlotView>(&view));
}

// The three containers are emptied together, since an index left behind would point past the end
// of the list.
void MergeSceneController::UnregisterAllInventorySlots() {
  registered_.clear();
  slotIndex_.clear();
  viewIndex_.clear();
}

InventorySlotPtr MergeSceneController::GetSlotForSlotView(const MergeSlotView* view) const {
  if (view == nullptr) return nullptr;
  auto found = viewIndex_.find(view);
  if (found == viewIndex_.end()) return nullptr;
  return registered_[found->second].first;
}

// Null can mean an unregistered slot, but also a registered one whose view has been destroyed, so
// callers have to check the result.
MergeSlotView* MergeSceneController::GetSlotViewForSlot(const InventorySlot* slot) const {
  if (slot == nullptr) return nullptr;
  auto found = slotIndex_.find(slot);
  if (found == slotIndex_.end()) return nullptr;
  return registered_[found->second].second.get();
}

// Live views in the order they were registered; destroyed ones are left out, so the list can be
// shorter than the table.
std::vector<MergeSlotView*> MergeSceneController::GetAllSlotViews() const {
  std::vector<MergeSlotView*> views;
  views.reserve(registered_.size());
  for (const auto& [slot, view] : registered_) {
    if (MergeSlotView* live = view.get()) views.push_back(live);
  }
  return views;
}

// An empty template id matches every slot the options let through, empty slots included. A given
// id matches only occupied slots holding that item. Slots without a live view and views in the
// exclude list are passed over, and the grid's slot order is kept.
std::vector<MergeSlotView*> MergeSceneController::GetSlotViews(const std::string& templateId,
                                                               const std::vector<MergeSlotView*>* exclude,
                                                               SlotIgnoreOptions options) const {
  std::vector<MergeSlotView*> views;
  if (!mergeGrid_) return views;
  for (const InventorySlotPtr& slot : mergeGrid_->GetInventoryInfo().GetSlots(options)) {
    if (!templateId.empty() && (slot->IsEmpty() || slot->Item()->TemplateId() != templateId)) continue;
    MergeSlotView* view = GetSlotViewForSlot(slot);
    if (view == nullptr) continue;
    if (exclude != nullptr && std::find(exclude->begin(), exclude->end(), view) != exclude->end()) continue;
    views.push_back(view);
  }
  return views;
}

std::vector<MergeSlotView*> MergeSceneController::GetSlotByDynamicSlotGameObjectLink(
    const GameObjectLink& link, const std::vector<MergeSlotView*>* exclude) const {
  // A link made for another grid finds nothing here, even if this board holds a matching item.
  if (!mergeGrid_ || !link.IsDynamicSlotOn(mergeGrid_->Name())) return {};
  const std::string templateId = link.IsAnyItem ? std::string() : link.Id;
  std::vector<MergeSlotView*> views = GetSlotViews(templateId, exclude, link.GetSlotIgnoreOptions());
  auto tierOf = [this](const MergeSlotView* view) {
    InventorySlotPtr slot = GetSlotForSlotView(view);
    // A missing or empty slot ranks as -1 and so comes before tiered items. Tiers 3, empty, 1, 1
    // end up as empty, 1, 1, 3, and the stable sort keeps the two equal items in grid order.
    if (!slot) return -1;
    return slot->IsEmpty() ? -1 : slot->Item()->Tier();
  };
  std::stable_sort(views.begin(), views.end(),
                   [&](const MergeSlotView* a, const MergeSlotView* b) { return tierOf(a) < tierOf(b); });
  return views;
}

// ---- taps ----

void MergeSceneController::HandleSlotClicked(MergeSlotView& view, platform::Vector2 /*position*/) {
  // Comes before the tutorial check, so a tap the tutorial refuses still closes the missions list.
  // For drags the order is the other way round.
  CloseMissionsListIfOpen();
  if (IsTutorialRunning() && !Hook<ITutorialHook>::Get().IsMergeItemClickAllowed()) return;
  const InventorySlotPtr slot = GetSlotForSlotView(&view);
  const bool hasItem = slot && !slot->IsEmpty();
  // Read now, because the first queued command changes the selection. The first tap on a slot
  // therefore only selects it, and a second tap on the same slot also runs the processor command.
  const bool wasSelected = &view == selected_.get();
  CommandQueue& queue = GetCommandQueue();
  queue.Add(std::make_shared<SetSelectedSlotViewCommand>(*this, &view, hasItem));
  queue.AddIf(hasItem && !wasSelected, Action([] { PlaySound(Sound::tile_select); }));
  // Tapping an item gives up the pending undo; tapping an empty slot leaves it available.
  queue.AddIf(hasItem, Action([] { Hook<IUndoService>::Get().Clear(); }));
  if (wasSelected) queue.Add(std::make_shared<TriggerProcessorCollectionCommand>(slot));
  queue.Add(Action([this] { Refresh(); }));
  queue.Execute().Forget();
}

// ---- drags ----

void MergeSceneController::HandleSlotDragBegin(MergeSlotView& view, platform::Vector2 /*position*/) {
  if (IsTutorialRunning() && !Hook<ITutorialHook>::Get().IsMergeItemDragAllowed()) return;
  CloseMissionsListIfOpen();
  const InventorySlotPtr slot = GetSlotForSlotView(&view);
  // Nothing has been changed yet at this point, so a refused drag leaves no drag state behind.
  if (!slot || slot->IsEmpty() || !MergeItemExtensions::IsMovable(slot->Item())) return;
  MergeItemPtr item = slot->Item();
  platform::Ptr<MergeSlotView> dragged(&view);
  CommandQueue& queue = GetCommandQueue();
  queue.Add(Action([this, item, dragged] {
    // Set inside the queue, so pointer moves arriving before this step runs are ignored by
    // HandleSlotDrag.
    draggedItem_ = item;
    if (MergeSlotView* live = dragged.get()) live->DrawAboveOthers(true);
  }));
  queue.Add(std::make_shared<SelectMergeItemCommand>(*this, &view));
  queue.Execute().Forget();
}

void MergeSceneController::HandleSlotDrag(MergeSlotView& view, platform::Vector2 position) {
  if (!draggedItem_) return;
  // The item being moved belongs to the drag's source view; the view that reported the event
  // serves only when no source is set.
  MergeSlotView* source = source_.get() != nullptr ? source_.get() : &view;
  if (platform::Transform* root = source->ItemRoot()) root->set_position({position.x, position.y, 0});
  CommandQueue& queue = GetCommandQueue();
  // Runs for each pointer move. The target is picked before the highlight is updated, so the
  // highlight follows the current position and not the previous one.
  queue.Add(std::make_shared<PickValidSlotViewCommand>(*this, position.x, position.y, PICK_RADIUS));
  queue.Add(std::make_shared<UpdateSlotViewHighlightCommand>(*this));
  queue.Execute().Forget();
}

void MergeSceneController::HandleSlotDragEnd(MergeSlotView& /*view*/, platform::Vector2 /*position*/) {
  if (!draggedItem_) return;
  MergeSlotView* source = source_.get();
  if (source == nullptr) {
    // The source view no longer exists, so the drag is abandoned without a drop command.
    draggedItem_.reset();
    return;
  }
  const InventorySlotPtr sourceSlot = GetSlotForSlotView(source);
  // Released before the drop is queued, so a ForceItemDragEnd arriving in the meantime finds no
  // drag and does not interfere with the drop.
  draggedItem_.reset();
  if (!sourceSlot) return;
  IBoardHudHook& hud = Hook<IBoardHudHook>::Get();
  const bool overStash = hud.IsOverStashDropSlot();
  if (overStash) {
    // A drop on the stash has no target on the board, and the item is about to leave the slot that
    // was selected.
    target_ = nullptr;
    selected_ = nullptr;
    hud.RaiseStashDropSlotDragActionComplete();
  }
  CommandQueue& queue = GetCommandQueue();
  if (overStash) {
    InventoryService* inventory = InventoryService::TryGet();
    std::shared_ptr<MergeGrid> target;
    if (inventory != nullptr) {
      // The item goes to the other side of the pair: from the main grid to the extra inventory,
      // and from any other grid to the main one. Without an inventory service the target stays
      // null.
      target = inventory->IsMainGridActive() ? inventory->GetExtraInventoryMergeGrid()
                                             : inventory->GetMainMergeGrid();
    }
    queue.Add(std::make_shared<TransferItemToGridCommand>(
        sourceSlot, mergeGrid_, std::move(target), [this] { Refresh(); }, hud.StashDropSlot()));
  } else {
    queue.Add(std::make_shared<MergeSlotEndDragCommand>(*this, [this] { Refresh(); }));
  }
  platform::Ptr<MergeSlotView> dragged(source);
  // Layer and undo stack are restored only after the drop command, and the reset of the drag comes
  // last, once the drop has been handled.
  queue.Add(Action([dragged] {
    if (MergeSlotView* live = dragged.get()) live->DrawAboveOthers(false);
    Hook<IUndoService>::Get().Clear();
  }));
  queue.Add(std::make_shared<ResetDraggingCommand>(*this));
  queue.Execute().Forget();
}

// Entering a slot needs no work, as HandleSlotDrag picks the target from the pointer position.
void MergeSceneController::HandleSlotEnter(MergeSlotView& /*view*/, platform::Vector2 /*position*/) {}

void MergeSceneController::HandleSlotExit(MergeSlotView& view, platform::Vector2 /*position*/) {
  GetCommandQueue().Add(std::make_shared<ExitSlotViewCommand>(*this, &view));
  GetCommandQueue().Execute().Forget();
}

// Cancels a drag without a drop and puts the item's visuals back. It does nothing when no drag is
// running, so the state, signal and lifecycle handlers can call it without asking first.
void MergeSceneController::ForceItemDragEnd() {
  if (!draggedItem_) return;
  // Looked up through the item, and before the item is released. If the item is not on the grid or
  // its slot has no view, the drag fields are still cleared and only the visual reset is skipped.
  InventorySlotPtr slot = mergeGrid_ ? mergeGrid_->GetInventory().GetItemSlot(draggedItem_) : nullptr;
  draggedItem_.reset();
  source_ = nullptr;
  target_ = nullptr;
  MergeSlotView* view = GetSlotViewForSlot(slot);
  if (view == nullptr) return;
  view->ResetItemRoot();
  view->DrawAboveOthers(false);
  view->ComponentsCollection().DragEnded();
  GetCommandQueue().Add(std::make_shared<UpdateSlotViewHighlightCommand>(*this));
  GetCommandQueue().Execute().Forget();
}

void MergeSceneController::RestoreDefaultLayerForAllSlotViews() {
  if (!IsOpen()) return;
  // The empty template id brings in the views of empty slots too, so a view raised during a drag
  // is lowered even if its item has gone.
  for (MergeSlotView* view : GetSlotViews({}, nullptr, SlotIgnoreOptions::None)) view->DrawAboveOthers(false);
}

// ---- after a merge ----

void MergeSceneController::HandleMerge(const std::shared_ptr<MergeResult>& result,
                                       const InventorySlotPtr& location) {
  // A missing result counts as no item: both prompts are left out, but the reveal and the bonus
  // command are still queued.
  const MergeItemPtr resultItem = result ? result->ResultItem() : nullptr;
  const bool rating = resultItem != nullptr && resultItem->Tier() >= RATING_MIN_TIER;
  const bool piggy = resultItem != nullptr && resultItem->TemplateId() == PIGGY_BANK_KEY_TEMPLATE_ID &&
                     Hook<IPerksHook>::Get().IsPerkUnlocked(PIGGY_BANK_PERK);
  CommandQueue& queue = GetCommandQueue();
  // Freed neighbours are revealed first, then the bonus runs, and the prompts come after both.
  // Whether a prompt is due was decided above, before the queue started.
  queue.Add(std::make_shared<UpdateBlockedItemsCommand>());
  queue.Add(std::make_shared<BonusTriggerCommand>(result, location));
  queue.AddIf(rating, Action([this] { TryShowRating(); }));
  queue.AddIf(piggy, Action([] { Hook<IBoardPromptsHook>::Get().ScheduleShowPiggyBankKeyPopup(); }));
  queue.Execute().Forget();
}

void MergeSceneController::TryShowRating() {
  // The session flag is raised only after all checks pass. A merge refused because a tutorial was
  // running therefore leaves the next suitable merge free to ask.
  if (IBoardPromptsHook::ratingWasScheduledDuringCurrentSession || IsTutorialRunning()) return;
  FeatureService* features = FeatureService::TryGet();
  if (features == nullptr || !features->IsFeatureEnabled(RATING_POPUP_FEATURE)) return;
  // A key never stored reads as 0 and lets the prompt through. The key is only read here, not
  // written.
  if (platform::PlayerPrefs::GetInt(RATING_SHOWN_KEY, 0) >= 1) return;
  IBoardPromptsHook::ratingWasScheduledDuringCurrentSession = true;
  Hook<IBoardPromptsHook>::Get().ScheduleRatingPopup();
}

// ---- the info button ----

void MergeSceneController::OnInfoButtonClicked(IClickable& /*clickable*/) {
  MergeSlotView* selected = selected_.get();
  // Silent without a selection. With one, the click sound plays even if the slot turns out to be
  // empty.
  if (selected == nullptr) return;
  PlaySound(Sound::btn_confirm);
  const InventorySlotPtr slot = GetSlotForSlotView(selected);
  if (!slot || slot->IsEmpty()) return;
  const MergeItemPtr& item = slot->Item();
  IItemInfoHook& actions = Hook<IItemInfoHook>::Get();
  // Milestone items of live operations open their own popup once those exist.
  if (MergeItemExtensions::IsTransformer(item)) {
    // A transformer is passed as the item itself, since its popup is about that one object; other
    // items are described by template id alone.
    actions.ShowTransformerItemInfo(item);
  } else {
    actions.ShowItemInfo(item->TemplateId());
  }
}

// ---- leaving the board ----

void MergeSceneController::OnStateChanged(hollin::UIState previous, hollin::UIState current) {
  // Going from Merge to ExtraInventory does nothing here, as both are board states. Only a change
  // from a board state to one outside the three ends the drag and lowers raised views.
  if (IsMergeBoardUiState(previous) && !IsMergeBoardUiState(current)) {
    ForceItemDragEnd();
    RestoreDefaultLayerForAllSlotViews();
  }
}

void MergeSceneController::OnGameplayInterruptionStarted(
    const GameplayInterruptionStartedSignal& /*signal*/) {
  ForceItemDragEnd();
}

// Called by Close and again by OnDispose; the flag makes the second call do nothing.
void MergeSceneController::RemoveApplicationActiveListener() {
  if (!hasApplicationActiveListener_) return;
  ApplicationLifecycle::OnApplicationBecomesActive.Remove(
      platform::Delegate<void()>::From(this, &MergeSceneController::OnApplicationBecomesActive));
  hasApplicationActiveListener_ = false;
}

void MergeSceneController::OnApplicationBecomesActive() {
  GetCommandQueue().Add(Action([this] {
    // Ended first, so the refresh does not draw a board with an item still held. While a tutorial
    // runs the drag is ended but no refresh is sent.
    ForceItemDragEnd();
    if (!IsTutorialRunning()) Refresh();
  }));
  GetCommandQueue().Execute().Forget();
}

// ---- board actions of later parts ----

void MergeSceneController::ShowNoEnergyPopup() {
  CommandQueue& queue = GetCommandQueue();
  IEnergyPurchaseHook& purchase = Hook<IEnergyPurchaseHook>::Get();
  // Both calls add to the same queue, so the reset check is carried out before the popup is shown.
  purchase.QueueCheckResetEnergyPurchasable(queue);
  purchase.QueueShowPurchaseEnergyPopup(queue);
  queue.Execute().Forget();
}

// Takes a localisation key, not finished text. The notification is placed over the anchor, and the
// settings not assigned here keep their defaults.
void MergeSceneController::ShowToaster(const std::string& key, platform::Transform* anchor) const {
  IScreenNotificationsHook& notifications = Hook<IScreenNotificationsHook>::Get();
  NotificationConfig config;
  config.message = Hook<ILocalizationHook>::Get().Translate(key);
  config.displayOverUIElement = anchor;
  config.overrideFontSize = BOARD_TOAST_FONT_SIZE;
  config.showBackGround = false;
  config.textColor = notifications.DefaultBoardNotificationLabelColor();
  config.fontMaterialOverride = notifications.DefaultBoardNotificationMaterial();
  notifications.DisplayNotification(config);
}

// ---- the view ----

void MergeSceneView::Awake() {
  ASceneView::Awake();
  // The button starts hidden, as nothing is selected yet.
  ToggleInfoButton(false, false);
}

// Copies each value, so later changes to the config do not reach a view that already has them.
void MergeSceneView::ApplyConfig(const MergeSceneViewConfig& values) {
  normalBoardBackgroundSprite = values.normalBoardBackgroundSprite;
  extraInventoryBoardBackgroundSprite = values.extraInventoryBoardBackgroundSprite;
  eventBoardBackgroundSprite = values.eventBoardBackgroundSprite;
  slideContainerDefaultPosition = values.slideContainerDefaultPosition;
  slideOutDuration = values.slideOutDuration;
  slideInDuration = values.slideInDuration;
  slideOutEasing = values.slideOutEasing;
  slideInEasing = values.slideInEasing;
}

platform::async::Task<> MergeSceneView::SlideOut(bool left) {
  platform::ui::RectTransform* container = slideContainer.get();
  // Without a container there is nothing to animate, and the caller gets an empty task.
  if (container == nullptr) return {};
  const float width = container->rect().width;
  const float y = slideContainerDefaultPosition.y;
  // Starts from the default position, so an earlier slide that stopped halfway does not carry
  // over. A container 980 wide then ends at x = -980 when leaving to the left and at x = 980
  // otherwise.
  container->set_localPosition({slideContainerDefaultPosition.x, y, 0});
  platform::tween::Tween tween =
      platform::tween::DOLocalMove(*container, {left ? -width : width, y, 0}, slideOutDuration);
  tween.SetEase(slideOutEasing);
  return tween.AsTask();
}

platform::async::Task<> MergeSceneView::SlideIn(bool left) {
  platform::ui::RectTransform* container = slideContainer.get();
  if (container == nullptr) return {};
  const float width = container->rect().width;
  const float y = slideContainerDefaultPosition.y;
  // Jumps to the side opposite the one SlideOut used for the same flag. With left set, a container
  // 980 wide starts at x = 980 and moves back to its default position, so the two slides read as
  // one movement.
  container->set_localPosition({left ? width : -width, y, 0});
  platform::tween::Tween tween =
      platform::tween::DOLocalMove(*container, {slideContainerDefaultPosition.x, y, 0}, slideInDuration);
  tween.SetEase(slideInEasing);
  return tween.AsTask();
}

void MergeSceneView::UpdateMergeSceneVisuals(hollin::UIState state) {
  platform::ui::Image* image = boardBackgroundImage.get();
  if (image == nullptr) return;
  switch (state) {
    case UIState::Merge:
      image->set_sprite(normalBoardBackgroundSprite);
      break;
    case UIState::ExtraInventory:
      image->set_sprite(extraInventoryBoardBackgroundSprite);
      break;
    case UIState::MergeEvent:
      image->set_sprite(eventBoardBackgroundSprite);
      break;
    // States outside the board leave the last background in place.
    default:
      break;
  }
}

// The glow sits inside the button's container, so it is visible only when both flags are true.
void MergeSceneView::ToggleInfoButton(bool state, bool showEffect) {
  if (platform::GameObject* container = infoButtonContainer.get()) container->SetActive(state);
  if (platform::GameObject* effect = infoButtonVfx.get()) effect->SetActive(showEffect);
}

}  // namespace hollin
