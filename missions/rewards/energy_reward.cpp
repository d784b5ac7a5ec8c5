#include "missions/rewards/energy_reward.h"

#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "platform/engine/configs_collection.h"

namespace hollin {

platform::SpriteReference EnergyReward::Sprite() const {
  ConfigService* configs = ConfigService::TryGet();
  if (configs == nullptr || platform::ConfigsCollection::Get().GetConfig<InterfaceConfig>() == nullptr)
    return {};
  return configs->Load<InterfaceConfig>().energySprite;
}

}  // namespace hollin
