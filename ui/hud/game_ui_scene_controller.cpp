/*
 * Runs the HUD: it turns button taps, application events and signals into work, mostly commands
 * added to the controller's own queue and started by RunQueue. Init queues the button links and
 * the missions setup ahead of FinishInit, which adds the listeners; finishedInit_ and the two
 * listener flags record what Close has to take off again. The nested BoardHud answers the board
 * from the controller's current view, while the controller lends the board's action tool its
 * button pools. The cinematic bar methods bypass the queue and share one tween sequence kept in
 * the view, which each move ends before it starts another.
 */
#include "ui/hud/game_ui_scene_controller.h"

#include <functional>
#include <memory>
#include <utility>

#include "city/i_hud_city_hook.h"
#include "economy/energy/i_energy_purchase_hook.h"
#include "frame/commands/action_command.h"
#include "frame/log/log.h"
#include "frame/pools/game_object_pool.h"
#include "frame/services/application_lifecycle.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/utils/task_extensions.h"
#include "frame/utils/tween_extension_methods.h"
#include "frame/utils/type_name.h"
#include "liveops/i_live_ops_hud_hook.h"
#include "liveops/live_ops_activity_updated_signal.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/refresh_merge_item_info_command.h"
#include "merge_board/info_panel/transformer_action_button.h"
#include "merge_board/item_queue/item_queue_view.h"
#include "merge_board/item_queue/spawn_from_item_queue_command.h"
#include "merge_board/item_queue/update_item_queue_view_command.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/scene/show_merge_board_command.h"
#include "merge_board/stash/player_inventory_drop_slot.h"
#include "messaging/i_in_game_notifications_hook.h"
#include "missions/cards/mission_card_controller_factory.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/model/mission.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/tween/canvas_shortcuts.h"
#include "shop/i_shop_hud_hook.h"
#include "ui/audio/audio_service.h"
#include "ui/clickables/clickable_button.h"
#include "ui/clickables/link_ui_button_command.h"
#include "ui/game_ui_service.h"
#include "ui/hud/game_ui_scene_config.h"
#include "ui/hud/hud_screens.h"
#include "ui/hud/i_hud_screens_hook.h"
#include "ui/interruptions/gameplay_interruption_service.h"
#include "ui/notifications/notification_flag_service.h"
#include "ui/welcome_back/try_show_welcome_back_command.h"
#include "ui/xp/player_level_view.h"

namespace hollin {

namespace {

// Wraps a plain function as a queue step. Whatever it captures must still be valid when the step
// runs, which can be after the method that added it has returned.
std::shared_ptr<ActionCommand> Action(std::function<void()> action) {
  return std::make_shared<ActionCommand>(std::move(action));
}

void PlayConfirmSound() {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_confirm);
}

// Null while there is no signal bus service, so callers test the result before they subscribe or
// unsubscribe.
SignalBus* Bus() {
  SignalBusService* service = SignalBusService::TryGet();
  return service != nullptr ? &service->SignalBus() : nullptr;
}

void ClearFlag(std::string_view flag) {
  if (NotificationFlagService* flags = NotificationFlagService::TryGet()) flags->ClearFlag(flag);
}

void RefreshMissions() {
  if (MissionService* missions = MissionService::TryGet()) missions->Refresh();
}

// A button whose action belongs to a part that is not installed stays inactive rather than pretending:
// the settings button shows but does not react; the invisible buttons over the places of views not
// built yet are switched off, so they do not catch taps meant for what lies under them.
template <class THook>
void DisableUnlessInstalled(const platform::Ptr<ClickableButton>& button) {
  // Tested once, while BindButtons runs: a hook set later does not enable the button again from
  // here.
  if (button && !Hook<THook>::IsSet()) button->Disable();
}

template <class THook>
void DeactivateUnlessInstalled(const platform::Ptr<ClickableButton>& button) {
  if (button && !Hook<THook>::IsSet()) button->gameObject().SetActive(false);
}

}  // namespace

// HardCurrency gives "hardcurrency". A value outside the three named sections gives "none", which
// is not the answer for section None: that one gives "main".
std::string ShopCallerUIButtonDetail(ShopSection section) {
  switch (section) {
    case ShopSection::None:
      return "main";
    case ShopSection::HardCurrency:
      return "hardcurrency";
    case ShopSection::SoftCurrency:
      return "softcurrency";
    default:
      return "none";
  }
}

// ---- the board's view of the HUD ----

bool GameUiSceneController::BoardHud::IsMissionUIOpen() const {
  // The flag is written by a queued step of SetMissionsUnfold, so the answer changes when that
  // step runs, not at the moment the list opens or closes.
  return owner_->IsMissionUIOpen();
}

// Leaves isMissionUIOpen_ alone; that flag is written through SetMissionsUnfold, which FinishInit
// hands to the missions view as its listener.
void GameUiSceneController::BoardHud::CloseMissionsList() {
  Hook<IHudMissionsHook>::Get().CloseMissionsView();
}

// Without a view or a button the request is dropped and not remembered, so it is not applied to a
// button that appears later.
void GameUiSceneController::BoardHud::SetInventoryButtonInteractable(bool interactable) {
  GameUiSceneView* view = owner_->View();
  if (view == nullptr || !view->inventoryButton) return;
  interactable ? view->inventoryButton->Enable() : view->inventoryButton->Disable();
}

// The command goes on the board's queue, not the HUD's, so it takes its turn among the board's own
// steps. Without a board controller nothing is queued.
void GameUiSceneController::BoardHud::RefreshMergeItemInfo() {
  MergeSceneController* board = MergeSceneController::Get();
  if (board == nullptr) return;
  board->GetCommandQueue().Add(std::make_shared<RefreshMergeItemInfoCommand>());
  board->GetCommandQueue().Execute().Forget();
}

bool GameUiSceneController::BoardHud::IsOverStashDropSlot() const {
  PlayerInventoryDropSlot* slot = StashDropSlot();
  return slot != nullptr && slot->IsDroppedOver();
}

void GameUiSceneController::BoardHud::RaiseStashDropSlotDragActionComplete() {
  if (PlayerInventoryDropSlot* slot = StashDropSlot()) slot->InvokeDragActionComplete();
}

// Null without a view or with an unset slot; the drop slot methods above rely on that to answer
// false or do nothing.
PlayerInventoryDropSlot* GameUiSceneController::BoardHud::StashDropSlot() const {
  GameUiSceneView* view = owner_->View();
  return view != nullptr ? view->playerInventoryDropSlot.get() : nullptr;
}

// Asked from a step of the board's queue, so the update runs there and then.
void GameUiSceneController::BoardHud::UpdateItemQueueView(bool wasItemAdded) {
  GameUiSceneView* view = owner_->View();
  InventoryService* inventory = InventoryService::TryGet();
  if (view == nullptr || !view->itemQueueView || inventory == nullptr) return;
  UpdateItemQueueViewCommand(*inventory, view->itemQueueView.get(), wasItemAdded).Execute();
}

// ---- lifecycle ----

GameUiSceneController::GameUiSceneController() : boardHud_(*this) {}

// Both hooks point into this object, so they are given up here as well, in case it is destroyed
// without Close having run. ResetIf is told which pointer this object installed, so that a double
// set by someone else can stay.
GameUiSceneController::~GameUiSceneController() {
  Hook<IGameUiSceneHook>::ResetIf(this);
  Hook<IBoardHudHook>::ResetIf(&boardHud_);
}

// The order of the queued steps matters: link the buttons, set up and update the missions view,
// update the live ops icons, and only then FinishInit, so its listeners are added after the
// missions view has been set up.
void GameUiSceneController::Init() {
  // Has to come before BindButtons, which disables the settings button while this hook is empty.
  if (!Hook<IHudScreensHook>::IsSet()) Hook<IHudScreensHook>::Set(&HudScreens::Instance());
  if (GameUiSceneView* view = View(); view != nullptr && view->hudShopButton) {
    // This button is handed to the shop together with a callback instead of going through Link in
    // BindButtons. The callback still ends in ToggleShop, like the gem and coin buttons.
    Hook<IShopHudHook>::Get().InitHudShopButton(*view->hudShopButton,
                                                [this](ShopSection section) { ToggleShop(section); });
  }
  // Made before the queue is started, so that MissionCardFactory already has a factory to give
  // when the missions steps run, provided the view has a poolsRoot.
  if (GameUiSceneView* view = View(); view != nullptr && view->poolsRoot)
    missionCardControllerFactory_ = std::make_unique<MissionCardControllerFactory>(view->poolsRoot.get());
  CommandQueue& queue = GetCommandQueue();
  BindButtons(queue);
  IHudMissionsHook& missions = Hook<IHudMissionsHook>::Get();
  missions.QueueSetupMissionsView(queue);
  missions.QueueUpdateMissionsView(queue);
  Hook<ILiveOpsHudHook>::Get().QueueUpdateLiveOpsIcons(queue);
  queue.Add(Action([this] { FinishInit(); }));
  RunQueue();
  CreateButtonPools();

  if (NotificationFlagService* flags = NotificationFlagService::TryGet()) {
    flags->ForceUpdateConsumers(MissionService::DAILYMISSION_REFRESHED_NOTIFICATION);
    flags->ForceUpdateConsumers(PIGGY_BANK_NOTIFICATION);
  }

  // The view is offered as the overlay for the states that IsPlayScreenState accepts; Close passes
  // null to withdraw it.
  if (GameUIService* screens = GameUIService::TryGet())
    screens->SetPlayScreensOverlay(View(), &GameUiSceneController::IsPlayScreenState);
  Hook<IGameUiSceneHook>::Set(this);
  // A double a test installed first stays in place.
  if (!Hook<IBoardHudHook>::IsSet()) Hook<IBoardHudHook>::Set(&boardHud_);
  SceneControllerBase::Init();
}

// Static and free of controller state, because SetPlayScreensOverlay is given it as a plain
// function.
bool GameUiSceneController::IsPlayScreenState(hollin::UIState state) {
  return state == hollin::UIState::World || MergeSceneController::IsMergeBoardUiState(state);
}

// Linking is itself a queued command, so a button reacts only once that command has run. A null
// button is skipped, which lets a view leave controls out.
void GameUiSceneController::Link(CommandQueue& queue, AClickable* button, std::function<void()> action) {
  if (button != nullptr) queue.Add(std::make_shared<LinkUIButtonCommand>(button, std::move(action)));
}

// Some actions add commands and run the queue, while others, such as ToggleShop, act during the
// tap itself. The lambdas capture this, so the controller has to outlive the links.
void GameUiSceneController::BindButtons(CommandQueue& queue) {
  GameUiSceneView* view = View();
  if (view == nullptr) return;
  Link(queue, view->inventoryButton.get(), [this] {
    // The tap only queues the action; the inner lambda does the work when its turn comes, behind
    // whatever is already waiting.
    GetCommandQueue().Add(Action([this] { OnInventoryButton(); }));
    RunQueue();
  });
  Link(queue, view->settingsButton.get(), [this] {
    Hook<IHudScreensHook>::Get().QueueShowSettings(GetCommandQueue());
    RunQueue();
  });
  Link(queue, view->energyPurchaseButton.get(), [this] {
    CommandQueue& own = GetCommandQueue();
    own.Add(Action(&PlayConfirmSound));
    IEnergyPurchaseHook& energy = Hook<IEnergyPurchaseHook>::Get();
    // The reset check is queued ahead of the popup, so it has had its turn by the time the popup
    // is shown.
    energy.QueueCheckResetEnergyPurchasable(own);
    energy.QueueShowPurchaseEnergyPopup(own);
    RunQueue();
  });
  Link(queue, view->gemShopButton.get(), [this] { ToggleShop(ShopSection::HardCurrency); });
  Link(queue, view->coinShopButton.get(), [this] { ToggleShop(ShopSection::SoftCurrency); });
  if (view->playerLevelView) {
    Link(queue, view->playerLevelView->levelButton.get(), [this] {
      GetCommandQueue().Add(Action(&PlayConfirmSound));
      Hook<IHudScreensHook>::Get().QueueShowPlayerLevelPopup(GetCommandQueue());
      RunQueue();
    });
  }
  Link(queue, view->areaWidgetButton.get(), [this] { OnAreaWidgetButton(); });
  Link(queue, view->mergeCloseButton.get(), [this] { OnMergeCloseButton(); });
  Link(queue, view->cityPointsOpenButton.get(), [this] { OnCityPointsButton(); });
  if (view->itemQueueView) {
    Link(queue, view->itemQueueView->Button(), [this] {
      // The view is looked up again at each tap rather than captured when the button is bound; if
      // it is gone by then, the command receives null.
      GameUiSceneView* live = View();
      GetCommandQueue().Add(
          std::make_shared<SpawnFromItemQueueCommand>(live != nullptr ? live->itemQueueView.get() : nullptr));
      RunQueue();
    });
  }

  DisableUnlessInstalled<IHudScreensHook>(view->settingsButton);
  DeactivateUnlessInstalled<IEnergyPurchaseHook>(view->energyPurchaseButton);
  DeactivateUnlessInstalled<IShopHudHook>(view->gemShopButton);
  DeactivateUnlessInstalled<IShopHudHook>(view->coinShopButton);
  DeactivateUnlessInstalled<IShopHudHook>(view->hudShopButton);
  DeactivateUnlessInstalled<IHudCityHook>(view->areaWidgetButton);
  DeactivateUnlessInstalled<IHudCityHook>(view->cityPointsOpenButton);
}

// Runs as the last queued step of Init. The slot's click handler, the lifecycle delegate, the
// missions listeners and the signal subscription added here are removed in Close when
// finishedInit_ is set, so a new one needs its counterpart there.
void GameUiSceneController::FinishInit() {
  if (GameUiSceneView* view = View(); view != nullptr && view->playerInventoryDropSlot) {
    // Close removes this by building the handler again from the same object and method, so both
    // places have to name the same method.
    view->playerInventoryDropSlot->AddOnClick(
        IClickable::ClickHandler::From(this, &GameUiSceneController::OnStashDropSlotClicked));
  }
  ApplicationLifecycle::OnApplicationBecomesActive.Add(
      platform::Delegate<void()>::From(this, &GameUiSceneController::OnApplicationBecomesActive));
  Hook<IHudMissionsHook>::Get().AddMissionsViewListeners([this] { SetMissionsUnfold(true); },
                                                         [this] { SetMissionsUnfold(false); });
  Hook<ILiveOpsHudHook>::Get().InitMergeEventLevelView();
  Hook<IHudCityHook>::Get().InitAreaWidget();
  if (SignalBus* bus = Bus()) {
    bus->Subscribe(this, &GameUiSceneController::OnLiveOpsActivityUpdated, InvokeTime::Immediate);
  }
  finishedInit_ = true;
}

// The welcome back command is added first and so takes its turn before any offer. If purchasing is
// not ready yet, the offer is left to OnPurchasingInitialized. The two flags keep a repeated call
// from adding the same listener twice.
void GameUiSceneController::OnLoadingComplete() {
  GetCommandQueue().Add(std::make_shared<TryShowWelcomeBackCommand>());
  IShopHudHook& shop = Hook<IShopHudHook>::Get();
  if (shop.IsPurchasingInitialized()) {
    shop.QueueTryShowOffer(GetCommandQueue());
  } else if (!purchasingListener_) {
    shop.AddInitializeSuccessListener(
        IShopHudHook::InitializeSuccessHandler::From(this, &GameUiSceneController::OnPurchasingInitialized));
    purchasingListener_ = true;
  }
  RunQueue();
  if (!notificationsListener_) {
    Hook<IInGameNotificationsHook>::Get().AddChangedListener(IInGameNotificationsHook::ChangedHandler::From(
        this, &GameUiSceneController::OnInGameNotificationsChanged));
    notificationsListener_ = true;
  }
}

// Removes only what the flags say was added and clears each flag afterwards, so a second call does
// not remove anything twice. This is an ordinary function, not a coroutine: all of the removal is
// done before the base class's task is returned, whether or not the caller awaits it.
platform::async::Task<> GameUiSceneController::Close() {
  // Stands outside the IsInitialized test because Init sets this hook first of all, before it
  // calls SceneControllerBase::Init.
  Hook<IHudScreensHook>::ResetIf(&HudScreens::Instance());
  if (IsInitialized()) {
    if (purchasingListener_) {
      Hook<IShopHudHook>::Get().RemoveInitializeSuccessListener(IShopHudHook::InitializeSuccessHandler::From(
          this, &GameUiSceneController::OnPurchasingInitialized));
      purchasingListener_ = false;
    }
    if (notificationsListener_) {
      Hook<IInGameNotificationsHook>::Get().RemoveChangedListener(
          IInGameNotificationsHook::ChangedHandler::From(
              this, &GameUiSceneController::OnInGameNotificationsChanged));
      notificationsListener_ = false;
    }
    // While FinishInit has not had its turn in the queue, none of these subscriptions exists and
    // there is nothing to take off.
    if (finishedInit_) {
      if (GameUiSceneView* view = View(); view != nullptr && view->playerInventoryDropSlot) {
        view->playerInventoryDropSlot->RemoveOnClick(
            IClickable::ClickHandler::From(this, &GameUiSceneController::OnStashDropSlotClicked));
      }
      ApplicationLifecycle::OnApplicationBecomesActive.Remove(
          platform::Delegate<void()>::From(this, &GameUiSceneController::OnApplicationBecomesActive));
      Hook<IHudMissionsHook>::Get().RemoveMissionsViewListeners();
      if (SignalBus* bus = Bus()) {
        bus->Unsubscribe(this, &GameUiSceneController::OnLiveOpsActivityUpdated, InvokeTime::Immediate);
      }
      finishedInit_ = false;
    }
    if (GameUIService* screens = GameUIService::TryGet()) screens->SetPlayScreensOverlay(nullptr);
    Hook<IGameUiSceneHook>::ResetIf(this);
    Hook<IBoardHudHook>::ResetIf(&boardHud_);
  }
  return SceneControllerBase::Close();
}

void GameUiSceneController::OnDispose() {
  if (IsInitialized()) Hook<IHudCityHook>::Get().DisposeAreaWidget();
  DisposeButtonPools();
  if (missionCardControllerFactory_) missionCardControllerFactory_->Dispose();
  missionCardControllerFactory_.reset();
  // The sequence drives the view's bars, so it must not go on running after disposal.
  if (GameUiSceneView* view = View()) TweenExtensionMethods::SafeKill(view->cinematicBarSequence);
}

namespace {

// A pool of the template under a parent of its own in `root`, named after the template.
template <class T>
std::unique_ptr<GameObjectPool<T>> MakeButtonPool(const T& prefab, platform::Transform& root) {
  platform::GameObject& parent = platform::GameObject::Create(prefab.gameObject().name(), &root);
  return std::make_unique<GameObjectPool<T>>(1, 1, prefab, &parent.transform());
}

}  // namespace

// The board's action tool borrows its buttons from pools kept under the HUD's poolsRoot, each with a
// parent of its own named after its template.
void GameUiSceneController::CreateButtonPools() {
  // Init calls this directly, not as a queued step, so the board's controller and view must exist
  // by then. If they do not, or the action button template is missing, both pools stay null and
  // the tool is given nothing.
  GameUiSceneView* view = View();
  MergeSceneController* board = MergeSceneController::Get();
  MergeSceneView* boardView = board != nullptr ? board->View() : nullptr;
  ActionToolView* tool = boardView != nullptr ? boardView->actionToolView.get() : nullptr;
  if (view == nullptr || !view->poolsRoot || tool == nullptr || !tool->actionButtonTemplate) return;
  actionButtonsPool_ = MakeButtonPool(*tool->actionButtonTemplate, *view->poolsRoot);
  // This template is optional; without it the tool receives null as its second pool.
  if (tool->transformerButtonTemplate)
    transformerButtonsPool_ = MakeButtonPool(*tool->transformerButtonTemplate, *view->poolsRoot);
  // The tool gets bare pointers while the controller keeps ownership, so DisposeButtonPools has to
  // take them back before the pools go.
  tool->SetButtonPools(actionButtonsPool_.get(), transformerButtonsPool_.get());
}

// The tool is told to forget the pools before they are disposed; the other way round it would hold
// pointers to destroyed pools. If the board or its tool is already gone there is nobody to tell,
// and the pools are still disposed.
void GameUiSceneController::DisposeButtonPools() {
  if (MergeSceneController* board = MergeSceneController::Get()) {
    MergeSceneView* boardView = board->View();
    if (boardView != nullptr && boardView->actionToolView)
      boardView->actionToolView->SetButtonPools(nullptr, nullptr);
  }
  if (actionButtonsPool_) actionButtonsPool_->Dispose();
  actionButtonsPool_.reset();
  if (transformerButtonsPool_) transformerButtonsPool_->Dispose();
  transformerButtonsPool_.reset();
}

// Starts the queue without awaiting it. Callers must not count on their commands having finished
// when this returns.
void GameUiSceneController::RunQueue() {
  GetCommandQueue().Execute().Forget();
}

// ---- actions ----

void GameUiSceneController::OnInventoryButton() {
  // The grid is chosen before the board is shown, so it comes up on the main grid. The sound is
  // played even when there is no board.
  if (MergeSceneController* board = MergeSceneController::Get()) {
    board->SetGrid(InventoryService::MAIN_GRID_NAME);
    board->Show();
  }
  PlayConfirmSound();
}

void GameUiSceneController::OnMergeCloseButton() {
  if (MergeSceneController* board = MergeSceneController::Get()) board->Hide();
  ShowMergeBoardUntilTheTownExists();
}

void GameUiSceneController::OnStashDropSlotClicked(IClickable& /*clickable*/) {
  if (MergeSceneController* board = MergeSceneController::Get()) board->OnExtraInventoryButtonClick();
}

void GameUiSceneController::OnAreaWidgetButton() {
  IHudCityHook& city = Hook<IHudCityHook>::Get();
  // An empty name means there is no current area, and the first configured one is used instead. If
  // that is empty too, the tap does nothing, not even play the sound.
  std::string area = city.CurrentAreaName();
  if (area.empty()) area = city.FirstConfiguredAreaName();
  if (!area.empty()) OpenAreaWidgetPopup(area);
}

void GameUiSceneController::OnCityPointsButton() {
  IShopHudHook& shop = Hook<IShopHudHook>::Get();
  // An open shop is hidden first so that the city popup does not come up together with it. Both
  // calls act at once, without the queue.
  if (shop.IsShopOpen()) shop.HideShop();
  Hook<IHudCityHook>::Get().ShowCityPopup();
}

// The popup is shown at once; the sound, the refresh for the area and the move to it follow as
// queued steps. The popup can therefore be up before its refresh has run.
void GameUiSceneController::OpenAreaWidgetPopup(const std::string& area) {
  IHudCityHook& city = Hook<IHudCityHook>::Get();
  city.ShowAreaPopup();
  CommandQueue& queue = GetCommandQueue();
  queue.Add(Action(&PlayConfirmSound));
  city.QueueRefreshAreaPopup(queue, area);
  city.QueueGoToArea(queue, area);
  RunQueue();
}

void GameUiSceneController::TryShowOfferPopup() {
  Hook<IShopHudHook>::Get().QueueTryShowOffer(GetCommandQueue());
  RunQueue();
}

void GameUiSceneController::ShowOfferPopup(const std::string& vendorId) {
  Hook<IShopHudHook>::Get().QueueShowOffer(GetCommandQueue(), vendorId);
  RunQueue();
}

// While the shop is open the section is ignored: tapping the coin button with the gem section
// showing closes the shop and does not switch sections. The sound is played either way.
void GameUiSceneController::ToggleShop(ShopSection section) {
  PlayConfirmSound();
  IShopHudHook& shop = Hook<IShopHudHook>::Get();
  if (shop.IsShopOpen()) {
    shop.DismissShop();
    return;
  }
  Hook<IShopSceneHook>::Get().OpenShop(ShopTapSource::UIButton, ShopCallerUIButtonDetail(section), section);
}

void GameUiSceneController::OpenMissionInfo(const std::shared_ptr<IMission>& mission) {
  // Real time: the sign-in overlay sets the time scale to 0 and missions still open.
  const double now = platform::Time::realtimeSinceStartup;
  // The flag keeps the first call from being measured against the initial time of 0, which would
  // drop a mission opened 0.4 seconds after startup. After a call accepted at 10.0, one at 10.6 is
  // dropped and one at 11.0 passes, since 1.0 is not below the interval. A dropped call leaves the
  // stored time as it was, so repeated taps do not prolong the wait.
  if (hasOpenedMissionInfo_ && now - lastOpenMissionInfoActionTime_ < OPEN_MISSION_INFO_ACTION_MIN_INTERVAL)
    return;
  // Recorded before the mission is looked at, so a null or unsupported mission also starts the
  // interval.
  hasOpenedMissionInfo_ = true;
  lastOpenMissionInfoActionTime_ = now;
  PlayConfirmSound();
  IHudMissionsHook& missions = Hook<IHudMissionsHook>::Get();
  CommandQueue& queue = GetCommandQueue();
  // Story missions are tested first, so one that would also pass the Mission cast below is played
  // and not shown as info. The refresh is queued behind the playing step. A null mission fails
  // both tests and ends in the error branch.
  if (mission != nullptr && missions.IsStoryMission(*mission)) {
    missions.QueuePlayStoryMission(queue, mission);
    queue.Add(Action(&RefreshMissions));
  } else if (mission != nullptr &&
             (missions.IsDailyMission(*mission) || dynamic_cast<const Mission*>(mission.get()) != nullptr)) {
    missions.QueueShowMissionInfo(queue, mission);
  } else {
    // IMission is polymorphic, so typeid on the object names its concrete class in the log.
    Log::Error("Mission type " +
               (mission != nullptr ? PlainTypeName(typeid(*mission)) : std::string("null")) +
               " is not supported.");
  }
  RunQueue();
}

// The flag is changed in the first step, so the steps queued after it already see the new state.
// The value is captured per call: opening and quickly closing the list queues true and then false,
// and the flag ends as false.
void GameUiSceneController::SetMissionsUnfold(bool isOpen) {
  CommandQueue& queue = GetCommandQueue();
  queue.Add(Action([this, isOpen] { isMissionUIOpen_ = isOpen; }));
  IHudMissionsHook& missions = Hook<IHudMissionsHook>::Get();
  missions.QueueUpdateMissionsView(queue);
  if (isOpen) missions.QueueCheckForEndOfContent(queue);
  // Closing stops after the notification flag is cleared. Opening also scrolls the list and ends
  // an item drag on the board, so that a drag does not carry on while the list is open.
  queue.Add(Action([isOpen] {
    ClearFlag(MissionService::DAILYMISSION_REFRESHED_NOTIFICATION);
    if (!isOpen) return;
    Hook<IHudMissionsHook>::Get().ScrollMissionsViewToBottom();
    if (MergeSceneController* board = MergeSceneController::Get()) {
      board->ForceItemDragEnd();
      board->RestoreDefaultLayerForAllSlotViews();
    }
  }));
  RunQueue();
}

// The missions refresh is queued ahead of the offer, so it takes its turn first.
void GameUiSceneController::OnApplicationBecomesActive() {
  CommandQueue& queue = GetCommandQueue();
  queue.Add(Action(&RefreshMissions));
  Hook<IShopHudHook>::Get().QueueTryShowOffer(queue);
  RunQueue();
}

// Works once: it removes itself and clears the flag, so Close does not remove it again, and then
// makes the offer attempt that OnLoadingComplete had put off.
void GameUiSceneController::OnPurchasingInitialized() {
  Hook<IShopHudHook>::Get().RemoveInitializeSuccessListener(
      IShopHudHook::InitializeSuccessHandler::From(this, &GameUiSceneController::OnPurchasingInitialized));
  purchasingListener_ = false;
  TryShowOfferPopup();
}

void GameUiSceneController::OnInGameNotificationsChanged() {
  Hook<IInGameNotificationsHook>::Get().QueueUpdateInGameNotifications(GetCommandQueue());
  RunQueue();
}

void GameUiSceneController::OnLiveOpsActivityUpdated(const LiveOpsActivityUpdatedSignal& signal) {
  // Only a changed activity can bring up a popup, and the hook may answer null when it has none;
  // the icons below are updated for every signal.
  if (signal.IsActivityChanged) {
    std::shared_ptr<IGameplayInterruptCommand> popup =
        Hook<ILiveOpsHudHook>::Get().GetLiveOpsActivityPopup(signal);
    GameplayInterruptionService* interruptions = GameplayInterruptionService::TryGet();
    // Not awaited: the popup waits for its turn among the interruptions.
    if (popup != nullptr && interruptions != nullptr)
      SafeFireAndForget(interruptions->ScheduleInterruption(popup));
  }
  Hook<ILiveOpsHudHook>::Get().QueueUpdateLiveOpsIcons(GetCommandQueue());
  RunQueue();
}

// ---- cinematic bars ----

void GameUiSceneController::SetupCinematicBars() {
  // The view is not tested here; MoveCinematicBarsIn has checked it and both bars before calling.
  GameUiSceneView* view = View();
  // Worked out again for each move in, so it follows the current screen height: a share of 0.2 on
  // a screen 2340 pixels high gives bars of 468. Their width is left as it is.
  const float height = view->barPercentOfScreen * static_cast<float>(platform::Screen::height());
  for (platform::ui::RectTransform* bar : {view->topCinematicBar.get(), view->bottomCinematicBar.get()}) {
    if (bar != nullptr) bar->set_sizeDelta({bar->sizeDelta().x, height});
  }
  // Only y is used: it is the distance both bars travel, and MoveCinematicBarsOut reads it back
  // later.
  view->cinematicBarMoveByVector = {0, height, 0};
}

void GameUiSceneController::MoveCinematicBarsIn() {
  GameUiSceneView* view = View();
  if (view == nullptr || !view->topCinematicBar || !view->bottomCinematicBar) return;
  // Passing true completes a running sequence instead of just stopping it. An unfinished move out
  // thus hides the container now, and not after this move has shown it.
  view->cinematicBarSequence.Kill(true);
  SetupCinematicBars();
  const platform::Vector2 offset{0, view->cinematicBarMoveByVector.y};
  // Home is out of sight beyond the anchors; in is on the anchors.
  view->topCinematicBar->set_anchoredPosition(offset);
  // With a height of 468 the top bar starts at 468 and the bottom one at -468, and both slide to
  // 0.
  view->bottomCinematicBar->set_anchoredPosition({0, -offset.y});
  // Held by value and tested inside the callback, so the callback does not need the view and skips
  // a container that is gone.
  platform::Ptr<platform::GameObject> container = view->barsContainer;
  view->cinematicBarSequence = platform::tween::NewSequence();
  // Insert at 0 and Join give both tweens the same start, so the bars move together.
  view->cinematicBarSequence
      .Insert(0, platform::tween::DOAnchorPos(*view->topCinematicBar, {0, 0}, view->barScrollDuration)
                     .SetEase(view->barEasing))
      .Join(platform::tween::DOAnchorPos(*view->bottomCinematicBar, {0, 0}, view->barScrollDuration)
                .SetEase(view->barEasing));
  // The container is switched on only when the sequence starts, after the bars have been put out
  // of sight above, so they are not seen jumping there.
  view->cinematicBarSequence.OnStart([container] {
    if (container) container->SetActive(true);
  });
}

void GameUiSceneController::MoveCinematicBarsOut() {
  GameUiSceneView* view = View();
  if (view == nullptr || !view->topCinematicBar || !view->bottomCinematicBar) return;
  // A running In ends first, so the bars leave from where In puts them and end at home whatever ran.
  view->cinematicBarSequence.Kill(true);
  // Uses the distance stored by the last move in rather than a new one, so the bars return to the
  // home they came from even if the screen height has changed since.
  const float height = view->cinematicBarMoveByVector.y;
  platform::Ptr<platform::GameObject> container = view->barsContainer;
  view->cinematicBarSequence = platform::tween::NewSequence();
  view->cinematicBarSequence
      .Insert(0, platform::tween::DOAnchorPos(*view->topCinematicBar, {0, height}, view->barScrollDuration)
                     .SetEase(view->barEasing))
      .Join(platform::tween::DOAnchorPos(*view->bottomCinematicBar, {0, -height}, view->barScrollDuration)
                .SetEase(view->barEasing));
  // Hidden only on completion, so the bars stay visible while they slide away.
  view->cinematicBarSequence.OnComplete([container] {
    if (container) container->SetActive(false);
  });
}

// The bar methods read these values from the view each time, so a new config takes effect at the
// next move and leaves a running one alone. The bar height is the exception: it changes only at
// the next move in, because the move out reuses the stored distance.
void GameUiSceneView::ApplyConfig(const GameUiSceneConfig& config) {
  barScrollDuration = config.barScrollDuration;
  barPercentOfScreen = config.barPercentOfScreen;
  barEasing = config.barEasing;
}

}  // namespace hollin
