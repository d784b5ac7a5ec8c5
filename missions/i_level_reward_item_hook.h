#pragma once
// The reward item views of the missions' screens, as the player level popup lists them. Reached through
// Hook<ILevelRewardItemHook>; the mission service installs LevelRewardItemFactory while it runs. Until
// then no item is made and the popup lists no rewards (granting does not depend on it).

#include <memory>

namespace platform {
class Transform;
}

namespace hollin {

class IReward;

class ILevelRewardItem {
 public:
  virtual ~ILevelRewardItem() = default;
  virtual void SetCollectable(bool collectable) = 0;
  // Items fade in one after another by their index.
  virtual void PlayShowAnimation(int index) = 0;
  virtual void PlayCollectAnimation() = 0;
};

class ILevelRewardItemHook {
 public:
  virtual ~ILevelRewardItemHook() = default;
  // A reward item under `container`, set up with the reward (no info action, an amount of one not
  // forced); owned by the container's object. Null when none can be made.
  virtual ILevelRewardItem* CreateRewardItem(platform::Transform& /*container*/,
                                             const std::shared_ptr<IReward>& /*reward*/) {
    return nullptr;
  }
};

}  // namespace hollin
