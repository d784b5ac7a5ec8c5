#pragma once
// The rewards the collect screen hands out, first in first out.

#include <deque>
#include <string>
#include <vector>

#include "economy/rewards/reward_screen_object.h"

namespace hollin {

class IVendorOffer;

class RewardObjectQueue {
 public:
  static constexpr const char* SHOP_PURCHASE_ACTION = "shoppurchase";

  RewardObjectQueue() = default;
  // In the sequence's order.
  explicit RewardObjectQueue(const std::vector<RewardScreenObject>& objects);
  // The offer's items (one object per pair, for `gridName`), then its hard and its soft currency when
  // above 0, tagged "shoppurchase".
  RewardObjectQueue(const IVendorOffer& offer, const std::string& gridName);

  int Length() const { return static_cast<int>(objects_.size()); }
  // Throws std::out_of_range when empty.
  const RewardScreenObject& Peek() const;
  RewardScreenObject Pop();

 private:
  std::deque<RewardScreenObject> objects_;
};

}  // namespace hollin
