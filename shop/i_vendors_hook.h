#pragma once
// What the game asks of the shop's vendors: refresh them, the offer ids of the vendors that came with
// new offers (the energy reminder), and whether a vendor is there for a place (offer conditions).
// Reached through Hook<IVendorsHook>; the vendor service installs it. Until then no vendor has an
// offer, so nothing reminds of one.

#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "shop/vendor_context.h"

namespace hollin {

class IVendorsHook {
 public:
  virtual ~IVendorsHook() = default;
  virtual void RefreshVendors(bool /*force*/) {}
  // The ids of every offer of the new vendors since the last refresh.
  virtual std::vector<std::string> NewVendorOfferIds() const { return {}; }
  virtual bool HasVendor(const std::string& /*vendorId*/, VendorContext /*context*/) const { return false; }
  platform::Event<> OnNewOffersAvailable;
};

}  // namespace hollin
