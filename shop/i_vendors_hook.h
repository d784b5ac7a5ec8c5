#pragma once
// What the energy reminder asks of the shop's vendors: refresh them, then the offer ids of the vendors
// that came with new offers. Reached through Hook<IVendorsHook>; the vendor service installs it. Until
// then no vendor has an offer, so nothing reminds of one.

#include <string>
#include <vector>

namespace hollin {

class IVendorsHook {
 public:
  virtual ~IVendorsHook() = default;
  virtual void RefreshVendors(bool /*force*/) {}
  // The ids of every offer of the new vendors since the last refresh.
  virtual std::vector<std::string> NewVendorOfferIds() const { return {}; }
};

}  // namespace hollin
