/*
 * Keeps the slots in one vector and derives columns and rows from a slot's position in it. Each
 * slot stores its index and a raw pointer back to the board, which Append sets and which ShrinkBy
 * and the destructor withdraw. Lookups scan the vector in board order, so the first match is the
 * one with the lowest index.
 */
#include "merge_engine/board/inventory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hollin {

namespace {

void CheckShape(int size, int columns) {
  // GetSlotPosition divides by the column count, so zero must never get through.
  if (columns < 1)
    throw std::invalid_argument("Inventory needs at least one column, got " + std::to_string(columns));
  if (size < 0) throw std::invalid_argument("Inventory size cannot be negative, got " + std::to_string(size));
}

}  // namespace

Inventory::Inventory(int size, int columns) : columns_(columns) {
  CheckShape(size, columns);
  Append(size);
}

Inventory::Inventory(int size, int columns, int seed) : columns_(columns), random_(seed) {
  CheckShape(size, columns);
  Append(size);
}

Inventory::~Inventory() {
  // Slots may outlive the board (results keep them); they must not call back into it.
  for (const auto& slot : slots_) slot->owner_ = nullptr;
}

void Inventory::Append(int n) {
  for (int i = 0; i < n; ++i) {
    auto slot = std::make_shared<InventorySlot>();
    // The size before the push is the new slot's position: growing a board of 63 slots numbers the
    // next one 63.
    slot->index_ = static_cast<int>(slots_.size());
    slot->owner_ = this;
    slots_.push_back(std::move(slot));
  }
}

platform::Vector2Int Inventory::GetSlotPosition(const InventorySlot& slot) const {
  // With 7 columns, index 16 gives (2, 2).
  return {slot.index_ % columns_, slot.index_ / columns_};
}

InventorySlotPtr Inventory::GetSlot(int column, int row) const {
  // Without the column check, column 7 of row 0 on a board 7 wide would return the slot at (0, 1).
  if (column < 0 || column >= columns_ || row < 0) return nullptr;
  // Multiplying in 64 bits keeps a huge row from overflowing before the bounds check.
  const int64_t index = static_cast<int64_t>(row) * columns_ + column;
  if (index >= static_cast<int64_t>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(index)];
}

InventorySlotPtr Inventory::GetSlotAt(platform::Vector2Int position) const {
  return GetSlot(position.x, position.y);
}

InventorySlotPtr Inventory::GetItemSlot(const MergeItem* item) const {
  // Empty slots hold null, so a null item would otherwise match the first of them.
  if (item == nullptr) return nullptr;
  for (const auto& slot : slots_) {
    if (slot->Item().get() == item) return slot;
  }
  return nullptr;
}

InventorySlotPtr Inventory::GetRandomAvailableSlot() {
  std::vector<InventorySlotPtr> available = GetAllAvailableSlots();
  // Returning here draws no random number, so asking a full board leaves a seeded sequence where
  // it was.
  if (available.empty()) return nullptr;
  return available[static_cast<std::size_t>(random_.Next(0, static_cast<int>(available.size())))];
}

InventorySlotPtr Inventory::GetFirstAvailableSlot() const {
  for (const auto& slot : slots_) {
    if (slot->IsAvailable()) return slot;
  }
  return nullptr;
}

std::vector<InventorySlotPtr> Inventory::GetAllAvailableSlots() const {
  std::vector<InventorySlotPtr> available;
  for (const auto& slot : slots_) {
    if (slot->IsAvailable()) available.push_back(slot);
  }
  return available;
}

int Inventory::FreeSlotsAmount() const {
  return static_cast<int>(
      std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->IsAvailable(); }));
}

bool Inventory::RemoveItem(const MergeItem* item) {
  InventorySlotPtr slot = GetItemSlot(item);
  if (!slot) return false;
  slot->Clear();
  return true;
}

void Inventory::GrowBy(int n) {
  if (n > 0) Append(n);
}

std::vector<MergeItemPtr> Inventory::ShrinkBy(int n) {
  std::vector<MergeItemPtr> displaced;
  // A negative n removes nothing and one above the size removes all; with 63 slots and n = 7,
  // indices 56 to 62 go.
  const int removed = std::clamp(n, 0, Size());
  const std::size_t first = slots_.size() - static_cast<std::size_t>(removed);
  for (std::size_t i = first; i < slots_.size(); ++i) {
    InventorySlot& slot = *slots_[i];
    if (MergeItemPtr item = slot.Item()) {
      // Clearing comes before the slot is detached, so handlers of the cleared event still see its
      // index; the local pointer keeps the item for the caller.
      slot.Clear();
      displaced.push_back(std::move(item));
    }
    slot.owner_ = nullptr;
    slot.index_ = -1;
  }
  slots_.resize(first);
  return displaced;
}

}  // namespace hollin
