/*
 * Reads the icon from the interface config on each call and returns an empty sprite reference when
 * that config is absent.
 */
#include "missions/rewards/energy_reward.h"

#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"

namespace hollin {

platform::SpriteReference EnergyReward::Sprite() const {
  const InterfaceConfig* config = ConfigService::LoadIfPresent<InterfaceConfig>();
  return config != nullptr ? config->energySprite : platform::SpriteReference{};
}

}  // namespace hollin
