/*
 * Takes icon and label from the item config; without one both come back empty, and so does Id.
 */
#include "missions/rewards/item_reward.h"

namespace hollin {

platform::SpriteReference ItemReward::Sprite() const {
  return itemConfig ? itemConfig->ItemSprite() : platform::SpriteReference{};
}

std::string ItemReward::Label() const {
  return itemConfig ? itemConfig->TemplateId() : std::string();
}

}  // namespace hollin
