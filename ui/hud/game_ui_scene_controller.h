#pragma once
// The HUD: the overlay scene "GameUi" that is always on screen. GameUiSceneController binds every HUD
// button to its action once, at initialisation, and runs the actions marked as queued on its own
// command queue, one after another in click order. Its UI state is None, so it is never pushed on the
// UI stack; the UI states show and hide its elements through the UIGroup on each of them.
//
// Created by its view when the scene loads at boot and initialised with the other controllers once
// loading is complete; from Init to Close it is the frame's Hook<IGameUiSceneHook> and, unless a test
// installed a double first, the board's Hook<IBoardHudHook>. Close unsubscribes everything it
// subscribed. Neighbours not built yet are reached through their folders' hooks and do nothing until
// installed. Main thread only.

#include <memory>
#include <string>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"
#include "platform/async/task.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"
#include "shop/i_shop_scene_hook.h"
#include "ui/hud/i_board_hud_hook.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class Canvas;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class AClickable;
class ActionButton;
class TransformerActionButton;
class ClickableButton;
template <class T>
class GameObjectPool;
class GameUiSceneConfig;
class GameUiSceneView;
class IClickable;
class IMission;
class ItemQueueView;
class MissionCardControllerFactory;
class MissionsView;
class PlayerInventoryDropSlot;
class PlayerLevelView;
struct LiveOpsActivityUpdatedSignal;

// The lower-case name of the caller button the shop is told about: section None is the main button.
std::string ShopCallerUIButtonDetail(ShopSection section);

class GameUiSceneController final : public ASceneController<GameUiSceneController, GameUiSceneView>,
                                    public IGameUiSceneHook {
 public:
  static constexpr double OPEN_MISSION_INFO_ACTION_MIN_INTERVAL = 1.0;
  static constexpr const char* PIGGY_BANK_NOTIFICATION = "PiggyBankNotification";

  GameUiSceneController();
  ~GameUiSceneController() override;

  // The screens the player plays on, which the HUD is drawn over: the town and the boards.
  static bool IsPlayScreenState(hollin::UIState state);

  void Init() override;
  platform::async::Task<> Close() override;
  void OnLoadingComplete() override;

  // Opens a mission from anywhere; a call within OPEN_MISSION_INFO_ACTION_MIN_INTERVAL of real time
  // after the last accepted one is dropped.
  void OpenMissionInfo(const std::shared_ptr<IMission>& mission);
  void OpenAreaWidgetPopup(const std::string& area);
  void TryShowOfferPopup();
  void ShowOfferPopup(const std::string& vendorId);
  // Dismisses an open shop, else opens it on the section.
  void ToggleShop(ShopSection section);
  void SetMissionsUnfold(bool isOpen);
  bool IsMissionUIOpen() const { return isMissionUIOpen_; }
  void MoveCinematicBarsIn();
  void MoveCinematicBarsOut();
  // The board's action-tool buttons; null until the HUD is initialised over a board with templates.
  GameObjectPool<ActionButton>* ActionButtonsPool() const { return actionButtonsPool_.get(); }
  GameObjectPool<TransformerActionButton>* TransformerButtonsPool() const {
    return transformerButtonsPool_.get();
  }
  // The one mission card factory, on the view's poolsRoot from Init to disposal.
  MissionCardControllerFactory* MissionCardFactory() const { return missionCardControllerFactory_.get(); }

 protected:
  void OnDispose() override;

 private:
  // The HUD as the board screen sees it.
  class BoardHud final : public IBoardHudHook {
   public:
    explicit BoardHud(GameUiSceneController& owner) : owner_(&owner) {}
    bool IsMissionUIOpen() const override;
    void CloseMissionsList() override;
    void SetInventoryButtonInteractable(bool interactable) override;
    void RefreshMergeItemInfo() override;
    bool IsOverStashDropSlot() const override;
    void RaiseStashDropSlotDragActionComplete() override;
    PlayerInventoryDropSlot* StashDropSlot() const override;
    void UpdateItemQueueView(bool wasItemAdded) override;

   private:
    GameUiSceneController* owner_;
  };

  void BindButtons(CommandQueue& queue);
  void Link(CommandQueue& queue, AClickable* button, std::function<void()> action);
  void FinishInit();
  void OnInventoryButton();
  void OnMergeCloseButton();
  void OnStashDropSlotClicked(IClickable& clickable);
  void OnAreaWidgetButton();
  void OnCityPointsButton();
  void OnApplicationBecomesActive();
  void OnPurchasingInitialized();
  void OnInGameNotificationsChanged();
  void OnLiveOpsActivityUpdated(const LiveOpsActivityUpdatedSignal& signal);
  void CreateButtonPools();
  void DisposeButtonPools();
  void SetupCinematicBars();
  void RunQueue();

  BoardHud boardHud_;
  std::unique_ptr<GameObjectPool<ActionButton>> actionButtonsPool_;
  std::unique_ptr<GameObjectPool<TransformerActionButton>> transformerButtonsPool_;
  std::unique_ptr<MissionCardControllerFactory> missionCardControllerFactory_;
  bool isMissionUIOpen_ = false;
  double lastOpenMissionInfoActionTime_ = 0;
  bool hasOpenedMissionInfo_ = false;
  bool finishedInit_ = false;
  bool purchasingListener_ = false;
  bool notificationsListener_ = false;
};

// The HUD's view, wired by the "GameUi" scene builder. The places of controls that other parts build
// (the counters, the missions list, the area widget, the stash drop slot, the item queue button, ...)
// are plain objects until their controls exist.
class GameUiSceneView final : public ASceneView<GameUiSceneView, GameUiSceneController> {
 public:
  platform::Ptr<platform::ui::Canvas> rootCanvas;
  platform::Ptr<platform::Transform> poolsRoot;
  platform::Ptr<platform::Transform> screenCenter;
  platform::Ptr<MissionsView> missionsView;
  platform::Ptr<PlayerLevelView> playerLevelView;
  platform::Ptr<platform::GameObject> energyUIView;
  platform::Ptr<platform::GameObject> areaWidgetView;
  platform::Ptr<platform::GameObject> notificationListView;
  platform::Ptr<platform::GameObject> liveOpsListView;
  platform::Ptr<platform::GameObject> cityPointsUIView;
  platform::Ptr<platform::GameObject> mergeEventLevelHudView;
  platform::Ptr<ItemQueueView> itemQueueView;
  platform::Ptr<PlayerInventoryDropSlot> playerInventoryDropSlot;

  platform::Ptr<ClickableButton> inventoryButton;
  platform::Ptr<ClickableButton> areaWidgetButton;
  platform::Ptr<ClickableButton> settingsButton;
  platform::Ptr<ClickableButton> gemShopButton;
  platform::Ptr<ClickableButton> coinShopButton;
  platform::Ptr<ClickableButton> mergeCloseButton;
  platform::Ptr<ClickableButton> hudShopButton;
  // The buttons of the energy view and the city points view.
  platform::Ptr<ClickableButton> energyPurchaseButton;
  platform::Ptr<ClickableButton> cityPointsOpenButton;

  platform::Ptr<platform::GameObject> barsContainer;
  platform::Ptr<platform::ui::RectTransform> topCinematicBar;
  platform::Ptr<platform::ui::RectTransform> bottomCinematicBar;
  float barScrollDuration = 0.5f;
  float barPercentOfScreen = 0.2f;
  platform::tween::Ease barEasing = platform::tween::Ease::InOutSine;
  // Set up by MoveCinematicBarsIn.
  platform::Vector3 cinematicBarMoveByVector;
  platform::tween::Sequence cinematicBarSequence;

  void ApplyConfig(const GameUiSceneConfig& config);
};

}  // namespace hollin
