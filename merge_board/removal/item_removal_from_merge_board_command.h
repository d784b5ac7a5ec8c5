#pragma once
// Applies one set of removal rules to the given grids (callers pass InventoryService::GetAllMergeGrids):
// every listed item in a grid's item queue and on its active slots is removed or turned into its
// replacement, a new item with a new uid and default state from the grid's item factory. Families are
// mapped before single items, so an item entry wins over its family's; a later entry overwrites an
// earlier one. A replacement no config knows removes the item. One MergeGridUpdatedSignal per grid, in
// the given order.
//
// Afterwards the undo stack and the board's selection are cleared: an undo must not bring back an item
// that an ended activity took away.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class ItemRemovalDefinitionsConfig;
class MergeGrid;
class SignalBus;

class ItemRemovalFromMergeBoardCommand final : public ASyncCommand {
 public:
  // The template ids of a family's items; by default the item service's family list.
  using FamilyItems = std::function<std::vector<std::string>(const std::string& family)>;

  // A null bus is taken from the registry.
  ItemRemovalFromMergeBoardCommand(const ItemRemovalDefinitionsConfig* definitions,
                                   std::vector<std::shared_ptr<MergeGrid>> grids, SignalBus* bus = nullptr,
                                   FamilyItems familyItems = {});
  void Execute() override;

 private:
  const ItemRemovalDefinitionsConfig* definitions_;
  std::vector<std::shared_ptr<MergeGrid>> grids_;
  SignalBus* bus_;
  FamilyItems familyItems_;
};

}  // namespace hollin
