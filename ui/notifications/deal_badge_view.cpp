/*
 * Writes the discount into the label, or logs and changes nothing without one. The minus sign
 * belongs to the format, so 25 reads "-25%" and -25 would read "--25%".
 */
#include "ui/notifications/deal_badge_view.h"

#include "platform/canvas/text.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/format.h"

namespace hollin {

void DealBadgeView::Setup(int discountPercentage) {
  if (discountLabel == nullptr) {
    platform::Debug::LogError("DealBadgeView on " + gameObject().name() + " has no discount label");
    return;
  }
  discountLabel->set_text(platform::Format(DISCOUNT_FORMAT, discountPercentage));
}

}  // namespace hollin
