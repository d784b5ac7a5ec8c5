#pragma once
// What the board conditions share: the board they name, only when it is loaded. Asking the inventory
// service for a board that is not loaded would build one (and save it), so a condition with a typo or
// one that looks before its board loads must never do that.

#include <memory>
#include <string>

namespace hollin {

class InventoryService;
class MergeGrid;

// The loaded board of that name, else null; creates nothing.
std::shared_ptr<MergeGrid> LoadedGrid(InventoryService* inventory, const std::string& gridName);

// Whether a board signal is about the board of that name.
bool IsGrid(const std::shared_ptr<MergeGrid>& grid, const std::string& gridName);

}  // namespace hollin
