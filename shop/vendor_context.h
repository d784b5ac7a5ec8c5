#pragma once
// Where a vendor's offers show: the shop screen or an offer popup. Saved as its integer.

#include <cstdint>

namespace hollin {

enum class VendorContext : int32_t {
  Shop = 0,
  OfferPopup = 1,
};

}  // namespace hollin
