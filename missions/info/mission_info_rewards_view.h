#pragma once
// The reward row of the mission info screen: one LevelRewardItem per reward of the mission's config
// with an amount, on the default plate colour; hidden for a mission without rewards. The daily
// missions' bonus row, the area-unlock picture, the token cap, info actions and links come with the
// missions that need them.

#include <memory>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Image;
}

namespace hollin {

class IMission;
class LevelRewardItem;

class MissionInfoRewardsView final : public platform::SceneComponent {
 public:
  platform::Ptr<LevelRewardItem> rewardTemplate;
  platform::Ptr<platform::Transform> rewardItemsContainer;
  platform::Ptr<platform::ui::Image> rewardsBackgroundImage;
  platform::Color defaultRewardsBackgroundColor{1, 1, 1, 1};

  void Setup(const std::shared_ptr<IMission>& mission);
  void Clear();
  const std::vector<platform::Ptr<LevelRewardItem>>& Items() const { return items_; }
  platform::Transform* RewardItemsContainer() const { return rewardItemsContainer.get(); }
  LevelRewardItem* RewardTemplate() const { return rewardTemplate.get(); }

 private:
  std::vector<platform::Ptr<LevelRewardItem>> items_;
};

}  // namespace hollin
