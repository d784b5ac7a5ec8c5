#pragma once
// Takes from the player the items a completed mission phase asks for: one usable item per required
// unit, from "main" first and then the stash, in slot order, and makes the grids redraw. Run by the
// mission completion flow; nothing happens unless the mission's phase is Completable.

#include <memory>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class IMission;
class InventoryService;
class MissionService;
class SignalBus;

class RemoveConsumedItemsCommand final : public ASyncCommand {
 public:
  static constexpr const char* NULL_MISSION_ERROR =
      "RemoveConsumedItemsCommand called with mission set to null.";

  // Null services are taken from the registry.
  explicit RemoveConsumedItemsCommand(std::shared_ptr<IMission> mission,
                                      InventoryService* inventory = nullptr,
                                      MissionService* missions = nullptr, SignalBus* bus = nullptr);
  void Execute() override;

 private:
  std::shared_ptr<IMission> mission_;
  InventoryService* inventory_;
  MissionService* missions_;
  SignalBus* bus_;
};

}  // namespace hollin
