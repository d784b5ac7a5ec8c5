#pragma once
// The board screen. MergeSceneController shows exactly one grid at a time ("main", the stash
// "extra_inventory", or an event's board), pairs every slot view on screen with its inventory slot,
// turns taps and drags on slot views into commands on its command queue, runs the follow-ups of a
// merge and offers the look-ups other board parts use.
//
// Created by its view when the "MergeBoard" scene loads, initialised once at loading complete (it then
// shows "main"), shown and hidden through the UI service. Everything runs on the main thread; every step
// that changes the board is a command on the controller's queue, so the steps of one input run one
// after another and before those of the next. Items kept across commands (the dragged item) are shared
// items compared by identity; views are weak handles that read as empty once destroyed.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_board/lookups/slot_ignore_options.h"
#include "merge_board/slot_views/i_grid_info.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_components_manager.h"
#include "merge_engine/configs/item_config.h"
#include "missions/i_items_and_missions_changes_hook.h"
#include "platform/async/task.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/ptr.h"
#include "platform/tween/ease.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class GridLayoutGroup;
class Image;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class AClickable;
class ActionToolView;
class ClickableButton;
class IClickable;
class MergeItemAnimationConfiguration;
class MergeResult;
class MergeSceneHelpers;
class MergeSceneView;
class MergeSceneViewConfig;
class BoardSlotViewModules;
class SlotViewComponentsFactory;
struct GameObjectLink;
struct GameplayInterruptionStartedSignal;

// How a slot view refresh treats the views' transition animations.
enum class SlotViewsAnimation {
  // Every view's transition animation off (the first fill).
  ForceNone,
  // Each view's own flag decides.
  PerView,
};

class MergeSceneController final : public ASceneController<MergeSceneController, MergeSceneView>,
                                   public ISceneAutoHideViewOnOverlay {
 public:
  static constexpr const char* RATING_SHOWN_KEY = "RATING_SHOWN_KEY";
  static constexpr const char* RATING_POPUP_FEATURE = "RatingPopup";
  static constexpr const char* PIGGY_BANK_KEY_TEMPLATE_ID = "key_4";
  static constexpr const char* PIGGY_BANK_PERK = "PiggyBankPerk";
  static constexpr int RATING_MIN_TIER = 6;
  // A slot within this distance of the finger is the drop target.
  static constexpr float PICK_RADIUS = 120;

  // The board's scene is "MergeBoard", not the controller's type name without its suffix.
  static constexpr const char* SCENE_NAME = "MergeBoard";
  static SceneRef Ref() { return SceneRef{std::type_index(typeid(MergeSceneController)), SCENE_NAME}; }
  SceneRef GetRef() const override { return Ref(); }

  MergeSceneController();
  ~MergeSceneController() override;

  hollin::UIState UIState() const override;
  static bool IsMergeBoardUiState(hollin::UIState state);
  bool ShouldAutoHideView(const ISceneController& overlay) const override;
  void Init() override;
  platform::async::Task<> Close() override;

  // Grids.
  void SetGrid(const std::string& name);
  bool IsGridActive(const MergeGrid& grid) const { return mergeGrid_.get() == &grid; }
  const std::shared_ptr<MergeGrid>& Grid() const { return mergeGrid_; }
  // The grid on screen with the selection of this screen, as the slot view modules see it.
  IGridInfo& GridInfo() { return gridInfo_; }

  void Refresh();
  void UpdateSlotViews(SlotViewsAnimation animation);
  // The board's part of the refresh after board and mission changes: the bottom info panel for the
  // selection, then the slot views.
  void RefreshInfoPanelAndSlotViews();

  // Slot views.
  void RegisterInventorySlot(const InventorySlotPtr& slot, MergeSlotView& view);
  void UnregisterAllInventorySlots();
  InventorySlotPtr GetSlotForSlotView(const MergeSlotView* view) const;
  MergeSlotView* GetSlotViewForSlot(const InventorySlot* slot) const;
  MergeSlotView* GetSlotViewForSlot(const InventorySlotPtr& slot) const {
    return GetSlotViewForSlot(slot.get());
  }
  // In registration order (the grid's slot order), live views only.
  std::vector<MergeSlotView*> GetAllSlotViews() const;
  // The live views of the slots of InventoryInfo::GetSlots(options), of `templateId` when not empty,
  // not in `exclude`; empty without a grid.
  std::vector<MergeSlotView*> GetSlotViews(const std::string& templateId,
                                           const std::vector<MergeSlotView*>* exclude,
                                           SlotIgnoreOptions options) const;
  template <class T>
  std::vector<InventorySlotPtr> GetSlotsWithItemProperty(SlotIgnoreOptions options) const {
    std::vector<InventorySlotPtr> result;
    if (!mergeGrid_) return result;
    for (const InventorySlotPtr& slot : mergeGrid_->GetInventoryInfo().GetSlots(options)) {
      if (slot->IsEmpty()) continue;
      const IItemConfig* config = slot->Item()->ItemConfig();
      if (config != nullptr && config->template GetCustomProperty<T>() != nullptr) result.push_back(slot);
    }
    return result;
  }
  std::vector<MergeSlotView*> GetSlotByDynamicSlotGameObjectLink(
      const GameObjectLink& link, const std::vector<MergeSlotView*>* exclude) const;

  // Input, set on every slot input by the board-building command.
  void HandleSlotClicked(MergeSlotView& view, platform::Vector2 position);
  void HandleSlotDragBegin(MergeSlotView& view, platform::Vector2 position);
  void HandleSlotDrag(MergeSlotView& view, platform::Vector2 position);
  void HandleSlotDragEnd(MergeSlotView& view, platform::Vector2 position);
  void HandleSlotEnter(MergeSlotView& view, platform::Vector2 position);
  void HandleSlotExit(MergeSlotView& view, platform::Vector2 position);
  // Cancels a drag in progress: the item goes home, the selection stays.
  void ForceItemDragEnd();
  void RestoreDefaultLayerForAllSlotViews();

  // Follow-ups of a merge at `location`.
  void HandleMerge(const std::shared_ptr<MergeResult>& result, const InventorySlotPtr& location);
  // Switches between the main board and the stash; a call while a switch runs is ignored.
  void OnExtraInventoryButtonClick();
  bool IsSwitchingGrids() const { return switchingGrids_; }
  void ShowNoEnergyPopup();

  // The item actions of the info panel. Each finds the item on the grid on screen and does nothing
  // when it is not there; payments go through the currency service or a rewarded video first.
  void DisposeMergeItem(const MergeItemPtr& item);
  // Only when the next undo step is a sale.
  void UndoDisposeItem();
  void StartTimeLock(const MergeItemPtr& item);
  void SkipTimeLockWithCurrency(const MergeItemPtr& item);
  void SkipTimeLockWithRewardedVideo(const MergeItemPtr& item);
  void RechargeGeneratorWithCurrency(const MergeItemPtr& item);
  void RechargeGeneratorWithRewardedVideo(const MergeItemPtr& item);
  void PopBubbleForHc(const MergeItemPtr& item);
  void PopBubbleForRewardedVideo(const MergeItemPtr& item);
  // The item's slot on the grid on screen; null when the item is not there.
  InventorySlotPtr SlotOnScreen(const MergeItemPtr& item) const;

  // The localized key shown over `anchor` as a board toast.
  void ShowToaster(const std::string& key, platform::Transform* anchor) const;

  // Drag and selection state, read and written by the board commands.
  MergeSlotView* SourceMergeSlotView() const { return source_.get(); }
  MergeSlotView* TargetMergeSlotView() const { return target_.get(); }
  MergeSlotView* SelectedMergeSlotView() const { return selected_.get(); }
  void SetSourceMergeSlotView(MergeSlotView* view) { source_ = view; }
  void SetTargetMergeSlotView(MergeSlotView* view) { target_ = view; }
  void SetSelectedMergeSlotView(MergeSlotView* view) { selected_ = view; }
  const MergeItemPtr& DraggedItem() const { return draggedItem_; }
  void SetDraggedItem(MergeItemPtr item) { draggedItem_ = std::move(item); }
  MergeSceneHelpers& MergeSceneHelper() const { return *helpers_; }
  SlotViewComponentsManager& GetSlotViewComponentsManager() { return componentsManager_; }
  SlotViewComponentsFactory* GetSlotViewComponentsFactory() const { return componentsFactory_.get(); }

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

 private:
  // The grid on screen with this screen's selection.
  class BoardGridInfo final : public IGridInfo {
   public:
    explicit BoardGridInfo(MergeSceneController& owner) : owner_(&owner) {}
    hollin::MergeEngine& GetMergeEngine() const override;
    bool IsItemSelected(const MergeItem* item) const override;
    InventorySlot* GetSelectedSlot() const override;
    MergeGrid* Grid() override;

   private:
    MergeSceneController* owner_;
  };

  // Runs the board's part of the refresh after board changes while the missions run none.
  class BoardChangesHandler final : public IItemsAndMissionsChangesHook {
   public:
    explicit BoardChangesHandler(MergeSceneController& owner) : owner_(&owner) {}
    void HandleItemsAndMissionsChanges() override { owner_->RefreshInfoPanelAndSlotViews(); }

   private:
    MergeSceneController* owner_;
  };

  void InitialiseGrid(const std::string& name);
  void DeinitialiseActiveGrid();
  void PrepareMergeBoard();
  platform::async::Task<> SwitchGrids();
  void OnInfoButtonClicked(IClickable& clickable);
  void OnApplicationBecomesActive();
  void RemoveApplicationActiveListener();
  void OnStateChanged(hollin::UIState previous, hollin::UIState current);
  void OnGameplayInterruptionStarted(const GameplayInterruptionStartedSignal& signal);
  void OnSlotOccupied(InventorySlot& slot, const MergeItemPtr& item);
  void OnQueueItemAdded(const MergeItemPtr& item);
  void OnQueueItemPopped(const MergeItemPtr& item);
  void TryShowRating();
  // Queues the skip of the slot's time lock; gems paid for a lock that is gone by then are given back.
  void TimeLockPaid(const InventorySlotPtr& slot, bool rewarded, int paid);
  // Queues the end of the generator's wait; gems paid for a wait that is over by then are given back.
  void GeneratorPaid(const MergeItemPtr& item, bool rewarded, int paid);

  std::unique_ptr<MergeSceneHelpers> helpers_;
  std::unique_ptr<SlotViewComponentsFactory> componentsFactory_;
  // Made with the factory and gone before it.
  std::unique_ptr<BoardSlotViewModules> slotViewModules_;
  SlotViewComponentsManager componentsManager_;
  std::shared_ptr<MergeGrid> mergeGrid_;
  BoardGridInfo gridInfo_;
  BoardChangesHandler changesHandler_;
  // Registration order; the two maps find either side in constant time.
  std::vector<std::pair<InventorySlotPtr, platform::Ptr<MergeSlotView>>> registered_;
  std::unordered_map<const InventorySlot*, std::size_t> slotIndex_;
  std::unordered_map<const MergeSlotView*, std::size_t> viewIndex_;
  platform::Ptr<MergeSlotView> source_;
  platform::Ptr<MergeSlotView> target_;
  platform::Ptr<MergeSlotView> selected_;
  MergeItemPtr draggedItem_;
  bool switchingGrids_ = false;
  bool subscribed_ = false;
  std::size_t rewardedVideoListener_ = 0;
  bool hasApplicationActiveListener_ = false;
};

// The board screen's scene view: the grid layout, the slot view template, the background, the slide
// container and the captured-background parts.
class MergeSceneView final : public ASceneView<MergeSceneView, MergeSceneController>,
                             public ICapturedBackground {
 public:
  static constexpr int REFERENCE_GRID_COLUMNS = 7;
  static constexpr int REFERENCE_GRID_ROWS = 9;
  static constexpr const char* SLOT_VIEW_TEMPLATE = "MergeSlotView";

  const MergeItemAnimationConfiguration* config = nullptr;
  std::string slotViewTemplate = SLOT_VIEW_TEMPLATE;
  // The bottom info panel under the board.
  platform::Ptr<ActionToolView> actionToolView;
  // "_MipLevel" of the item sprites' material; the material components read it.
  float mergeItemMaterialMipLevel = 0;
  platform::Ptr<platform::GameObject> captureObjectContainer;
  platform::Ptr<platform::GameObject> captureRawImage;
  platform::Ptr<platform::GameObject> staticObjectContainer;
  platform::Ptr<platform::ui::GridLayoutGroup> gridView;
  platform::Ptr<platform::GameObject> infoButtonContainer;
  platform::Ptr<ClickableButton> infoButton;
  platform::Ptr<platform::GameObject> infoButtonVfx;
  platform::Ptr<platform::ui::Image> boardBackgroundImage;
  std::string normalBoardBackgroundSprite;
  std::string extraInventoryBoardBackgroundSprite;
  std::string eventBoardBackgroundSprite;
  platform::Ptr<platform::Transform> poolsRoot;
  platform::Ptr<platform::ui::RectTransform> slideContainer;
  platform::Vector2 slideContainerDefaultPosition;
  float slideOutDuration = 0.1f;
  float slideInDuration = 0.2f;
  platform::tween::Ease slideOutEasing = platform::tween::Ease::OutQuad;
  platform::tween::Ease slideInEasing = platform::tween::Ease::InQuad;

  void ApplyConfig(const MergeSceneViewConfig& values);
  platform::async::Task<> SlideOut(bool left);
  platform::async::Task<> SlideIn(bool left);
  void UpdateMergeSceneVisuals(hollin::UIState state);
  void ToggleInfoButton(bool state, bool showEffect);

  platform::GameObject* CaptureObjectContainer() const override { return captureObjectContainer.get(); }
  platform::GameObject* CaptureRawImage() const override { return captureRawImage.get(); }
  platform::GameObject* StaticObjectContainer() const override { return staticObjectContainer.get(); }

 protected:
  void Awake() override;
};

}  // namespace hollin
