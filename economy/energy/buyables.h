#pragma once
// The operations on the saved buyables record. Works on the record it is given (the document's, bound by
// the buyable service), or on a fresh one of its own when given none.

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/energy/buyable_data.h"

namespace hollin {

class Buyables {
 public:
  explicit Buyables(BuyableListData* data = nullptr) : data_(data != nullptr ? data : &own_) {}
  Buyables(const Buyables&) = delete;
  Buyables& operator=(const Buyables&) = delete;

  BuyableListData& Data() { return *data_; }

  bool ContainsDataWithId(std::string_view id) const;
  // The first entry with the id, or null.
  BuyableData* Find(std::string_view id);
  const BuyableData* Find(std::string_view id) const;
  // Appended unless an entry with the same id exists.
  void Add(BuyableData data);
  // Every entry with the id goes.
  void RemoveItemForId(std::string_view id);
  // On the first entry with the id: one more purchase (at most `maxAmount`) at `unixSeconds`. An id
  // without an entry is a caller error (std::out_of_range).
  BuyableData& UpdateData(std::string_view id, int maxAmount, int64_t unixSeconds);

 private:
  BuyableListData own_;
  BuyableListData* data_;
};

}  // namespace hollin
