#pragma once
// A tap on the selected item activates it: TriggerProcessorCollectionCommand asks the active grid's tap
// chain for a result and runs the activation command of its kind at once (consumables, the boosters,
// generators). Each applies the result, then gives the feedback: slot effects, sounds, a board toast,
// analytics and a refresh. Items with the booster confirmation property ask first; the confirmed action
// asks the tap chain again, so it never applies a result the board has outgrown meanwhile.

#include <functional>
#include <memory>
#include <string>

#include "frame/commands/a_sync_command.h"
#include "merge_engine/board/inventory_slot.h"

namespace hollin {

class ConsumableTriggerResult;
class EnergyRegenerationBoosterTriggerResult;
class GeneratorTriggerResult;
class MergeSceneController;
class TimeSkipTriggerResult;
class TransformBoosterTriggerResult;

inline constexpr const char* CONSUME_ITEM_EVENT = "consumeitem";
inline constexpr const char* ITEM_CONSUMPTION_ACTION = "itemconsumption";
inline constexpr const char* NO_ENERGY_POPUP_TUTORIAL_ID = "Vw0GcOiW-0-JvDbVAvHa7w";
inline constexpr const char* LOW_FEEDBACK_MODE_KEY = "CUSTOMISATION_LOW_FEEDBACK_MODE";

class TriggerProcessorCollectionCommand final : public ASyncCommand {
 public:
  explicit TriggerProcessorCollectionCommand(InventorySlotPtr slot) : slot_(std::move(slot)) {}
  void Execute() override;

 private:
  InventorySlotPtr slot_;
};

class ActivateConsumableCommand final : public ASyncCommand {
 public:
  ActivateConsumableCommand(InventorySlotPtr slot, std::shared_ptr<ConsumableTriggerResult> result)
      : slot_(std::move(slot)), result_(std::move(result)) {}
  void Execute() override;

 private:
  InventorySlotPtr slot_;
  std::shared_ptr<ConsumableTriggerResult> result_;
};

// A consumable that charges a generator selects the first such generator on the board.
class SelectConsumableChargedGeneratorCommand final : public ASyncCommand {
 public:
  explicit SelectConsumableChargedGeneratorCommand(InventorySlotPtr slot) : slot_(std::move(slot)) {}
  void Execute() override;

 private:
  InventorySlotPtr slot_;
};

class ActivateEnergyBoosterCommand final : public ASyncCommand {
 public:
  ActivateEnergyBoosterCommand(InventorySlotPtr slot,
                               std::shared_ptr<EnergyRegenerationBoosterTriggerResult> result)
      : slot_(std::move(slot)), result_(std::move(result)) {}
  void Execute() override;

 private:
  InventorySlotPtr slot_;
  std::shared_ptr<EnergyRegenerationBoosterTriggerResult> result_;
};

class ActivateTimeSkipBoosterCommand final : public ASyncCommand {
 public:
  ActivateTimeSkipBoosterCommand(InventorySlotPtr slot, std::shared_ptr<TimeSkipTriggerResult> result)
      : slot_(std::move(slot)), result_(std::move(result)) {}
  void Execute() override;

 private:
  InventorySlotPtr slot_;
  std::shared_ptr<TimeSkipTriggerResult> result_;
};

class ActivateTransformBoosterCommand final : public ASyncCommand {
 public:
  ActivateTransformBoosterCommand(InventorySlotPtr slot,
                                  std::shared_ptr<TransformBoosterTriggerResult> result)
      : slot_(std::move(slot)), result_(std::move(result)) {}
  void Execute() override;

 private:
  InventorySlotPtr slot_;
  std::shared_ptr<TransformBoosterTriggerResult> result_;
};

class ActivateGeneratorCommand final : public ASyncCommand {
 public:
  ActivateGeneratorCommand(InventorySlotPtr slot, std::shared_ptr<GeneratorTriggerResult> result)
      : slot_(std::move(slot)), result_(std::move(result)) {}
  void Execute() override;

 private:
  void ShowFailureToast(const std::string& key);

  InventorySlotPtr slot_;
  std::shared_ptr<GeneratorTriggerResult> result_;
};

// "Use booster?" with Yes (the confirm action after the close) and No (the cancel action, may be empty),
// which also runs when another popup replaces this one.
class ShowBoosterConfirmationPopupCommand final : public ASyncCommand {
 public:
  ShowBoosterConfirmationPopupCommand(std::function<void()> confirm, std::function<void()> cancel)
      : confirm_(std::move(confirm)), cancel_(std::move(cancel)) {}
  void Execute() override;

 private:
  std::function<void()> confirm_;
  std::function<void()> cancel_;
};

// Whether low-feedback mode skips the shake after a refusal toast.
bool IsLowFeedbackMode();
// Whether the item asks the player before it is used (its config holds the booster confirmation).
bool NeedsConfirmation(const MergeItemPtr& item);

}  // namespace hollin
