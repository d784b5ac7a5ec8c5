#include "missions/info/mission_info_rewards_view.h"

#include "missions/configs/mission_config.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/model/i_mission.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace hollin {

void MissionInfoRewardsView::Setup(const std::shared_ptr<IMission>& mission) {
  Clear();
  const auto* config =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  const bool shown = config != nullptr && !config->Rewards().empty();
  gameObject().SetActive(shown);
  if (!shown) return;
  if (rewardsBackgroundImage) rewardsBackgroundImage->set_color(defaultRewardsBackgroundColor);
  if (!rewardTemplate || !rewardItemsContainer) return;
  for (const std::shared_ptr<IReward>& reward : config->Rewards()) {
    if (reward == nullptr || reward->Amount() == 0) continue;
    LevelRewardItem* item = platform::Object::Instantiate(*rewardTemplate, rewardItemsContainer.get());
    item->gameObject().SetActive(true);
    item->SetupWithReward(*reward, {}, false);
    items_.emplace_back(item);
  }
}

void MissionInfoRewardsView::Clear() {
  MissionScreenWidgets::DestroyAll(items_);
}

}  // namespace hollin
