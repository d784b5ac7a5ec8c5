/*
 * Finds, adds, updates and removes entries in the list that data_ points to, either the caller's
 * record or the object's own. Lookups are linear and stop at the first match, and Add refuses a
 * second entry with the same id.
 */
#include "economy/energy/buyables.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace hollin {

bool Buyables::ContainsDataWithId(std::string_view id) const {
  return Find(id) != nullptr;
}

BuyableData* Buyables::Find(std::string_view id) {
  return const_cast<BuyableData*>(std::as_const(*this).Find(id));
}

const BuyableData* Buyables::Find(std::string_view id) const {
  auto found = std::ranges::find(data_->buyables, id, &BuyableData::id);
  return found != data_->buyables.end() ? &*found : nullptr;
}

void Buyables::Add(BuyableData data) {
  if (ContainsDataWithId(data.id)) return;
  data_->buyables.push_back(std::move(data));
}

void Buyables::RemoveItemForId(std::string_view id) {
  // Loaded data may hold duplicates; removing just the first would let Find return the next one
  // and bring its count back.
  std::erase_if(data_->buyables, [id](const BuyableData& entry) { return entry.id == id; });
}

BuyableData& Buyables::UpdateData(std::string_view id, int maxAmount, int64_t unixSeconds) {
  BuyableData* entry = Find(id);
  if (entry == nullptr) throw std::out_of_range("Buyables: no entry for the id '" + std::string(id) + "'");
  // With a maximum of 4, a count of 3 becomes 4 and then stays at 4; a loaded count of 9 also
  // drops to 4.
  entry->amount = std::min(entry->amount + 1, maxAmount);
  entry->timestamp = unixSeconds;
  return *entry;
}

}  // namespace hollin
