#pragma once
// The commands of a drag on the board, run on the board screen controller's queue: picking the item
// up, the target under the finger, the merge preview, the drop, and resetting the drag references.
// Views are weak handles: a command whose view is gone does nothing (the drop only calls back).

#include <functional>
#include <memory>
#include <vector>

#include "frame/commands/a_sync_command.h"
#include "merge_engine/board/inventory_slot.h"
#include "platform/engine/ptr.h"

namespace hollin {

class Inventory;
class MergeSceneController;
class MergeSlotView;
class UnmergeBoosterResult;

// Picking an item up selects it.
class SelectMergeItemCommand final : public ASyncCommand {
 public:
  SelectMergeItemCommand(MergeSceneController& controller, MergeSlotView* view)
      : controller_(&controller), view_(view) {}
  void Execute() override;

 private:
  MergeSceneController* controller_;
  platform::Ptr<MergeSlotView> view_;
};

// The first (lowest slot index) active slot whose centre is strictly nearer than the threshold becomes
// the target; the source slot takes part like any other.
class PickValidSlotViewCommand final : public ASyncCommand {
 public:
  PickValidSlotViewCommand(MergeSceneController& controller, float x, float y, float threshold)
      : controller_(&controller), x_(x), y_(y), squaredThreshold_(threshold * threshold) {}
  void Execute() override;

 private:
  MergeSceneController* controller_;
  float x_;
  float y_;
  float squaredThreshold_;
};

// Exactly the target glows, and only when the drop would merge.
class UpdateSlotViewHighlightCommand final : public ASyncCommand {
 public:
  explicit UpdateSlotViewHighlightCommand(MergeSceneController& controller) : controller_(&controller) {}
  void Execute() override;

 private:
  MergeSceneController* controller_;
};

// The drop: charges stacking first, then a merge, else the move chain (a move, a swap or an unmerge).
class MergeSlotEndDragCommand final : public ASyncCommand {
 public:
  MergeSlotEndDragCommand(MergeSceneController& controller, std::function<void()> onComplete)
      : controller_(&controller), onComplete_(std::move(onComplete)) {}
  void Execute() override;

 private:
  void MoveOrMerge(MergeSlotView& source, MergeSlotView& target, const InventorySlotPtr& slotA,
                   const InventorySlotPtr& slotB);
  void Unmerge(const std::shared_ptr<UnmergeBoosterResult>& result, MergeSlotView& source,
               MergeSlotView& target);

  MergeSceneController* controller_;
  std::function<void()> onComplete_;
};

class ResetDraggingCommand final : public ASyncCommand {
 public:
  explicit ResetDraggingCommand(MergeSceneController& controller) : controller_(&controller) {}
  void Execute() override;

 private:
  MergeSceneController* controller_;
};

class ExitSlotViewCommand final : public ASyncCommand {
 public:
  ExitSlotViewCommand(MergeSceneController& controller, MergeSlotView* view)
      : controller_(&controller), view_(view) {}
  void Execute() override;

 private:
  MergeSceneController* controller_;
  platform::Ptr<MergeSlotView> view_;
};

// Eases the item root of each slot's view back home (no callback); every slot of the inventory when
// none are given.
class EaseSlotsCommand final : public ASyncCommand {
 public:
  EaseSlotsCommand(MergeSceneController& controller, Inventory& inventory,
                   std::vector<InventorySlotPtr> slots = {})
      : controller_(&controller), inventory_(&inventory), slots_(std::move(slots)) {}
  void Execute() override;

 private:
  MergeSceneController* controller_;
  Inventory* inventory_;
  std::vector<InventorySlotPtr> slots_;
};

// A tap's selection: the tapped view when it holds an item, else none; both the old and the new
// selection animate their next refresh.
class SetSelectedSlotViewCommand final : public ASyncCommand {
 public:
  SetSelectedSlotViewCommand(MergeSceneController& controller, MergeSlotView* view, bool hasItem)
      : controller_(&controller), view_(view), hasItem_(hasItem) {}
  void Execute() override;

 private:
  MergeSceneController* controller_;
  platform::Ptr<MergeSlotView> view_;
  bool hasItem_;
};

}  // namespace hollin
