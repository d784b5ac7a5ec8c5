/*
 * Builds the queue from a ready list or a shop offer and hands it out from the front.
 */
#include "economy/rewards/reward_object_queue.h"

#include <stdexcept>

#include "shop/i_vendor_offer.h"

namespace hollin {

RewardObjectQueue::RewardObjectQueue(const std::vector<RewardScreenObject>& objects)
    : objects_(objects.begin(), objects.end()) {}

RewardObjectQueue::RewardObjectQueue(const IVendorOffer& offer, const std::string& gridName) {
  for (const MergeItemConfigAmountPair& pair : offer.MergeItems())
    objects_.emplace_back(pair.MergeItemConfig(), pair.Amount(), gridName);
  // The constructor takes soft before hard, so 50 hard is passed as (0, 50).
  if (offer.HardCurrency() > 0) objects_.emplace_back(0, offer.HardCurrency(), SHOP_PURCHASE_ACTION);
  if (offer.SoftCurrency() > 0) objects_.emplace_back(offer.SoftCurrency(), 0, SHOP_PURCHASE_ACTION);
}

const RewardScreenObject& RewardObjectQueue::Peek() const {
  if (objects_.empty()) throw std::out_of_range("RewardObjectQueue is empty");
  return objects_.front();
}

RewardScreenObject RewardObjectQueue::Pop() {
  // Copied out first: Peek returns a reference into the deque, which pop_front would leave
  // dangling.
  RewardScreenObject head = Peek();
  objects_.pop_front();
  return head;
}

}  // namespace hollin
