#pragma once
// The reward row of the mission info screen: one LevelRewardItem per reward of the mission's config,
// an amount of 0 left out. A daily mission keeps its reward box and tokens in the main row and shows
// every other reward in the bonus row, which is shown only when it holds an item. An area-unlock
// mission shows one picture instead. A token reward larger than the room under the token cap shows the
// amount that fits, in the warning colour; the complete button and its token-cap popup judge the room
// by the same rule (CheckTokenRoom). Rewards that open something carry an info button: a
// vehicle explains itself, a reward box opens the item info screen, daily activity points open the
// running milestone activity.

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/asset_refs.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class Image;
}

namespace hollin {

class CurrencyReward;
class IMission;
class IReward;
class LevelRewardItem;
class MissionConfig;

// A token reward against the room left under the token cap.
struct TokenCapCheck {
  const CurrencyReward* reward = nullptr;
  // The reward's amount in whole tokens.
  int rewardAmount = 0;
  // What fits under the cap: at most the reward's amount.
  int possible = 0;
  bool Exceeds() const { return possible < rewardAmount; }
};
// Empty for anything but a "TokenCurrency" reward above 0. Without the currency service all of it fits.
std::optional<TokenCapCheck> CheckTokenRoom(const IReward& reward);
// The config's first token reward; empty when it has none.
std::optional<TokenCapCheck> CheckTokenCap(const MissionConfig& config);

class MissionInfoRewardsView final : public platform::SceneComponent {
 public:
  static constexpr const char* TOKEN_CURRENCY = "TokenCurrency";
  static constexpr const char* VEHICLE_INFO_KEY = "mission_reward_vehicle_info_popup_desc";

  platform::Ptr<LevelRewardItem> rewardTemplate;
  platform::Ptr<platform::Transform> rewardItemsContainer;
  platform::Ptr<platform::GameObject> bonusRewardItemsRoot;
  platform::Ptr<platform::Transform> bonusRewardItemsContainer;
  platform::Ptr<platform::ui::Image> rewardsBackgroundImage;
  platform::Color defaultRewardsBackgroundColor{1, 1, 1, 1};
  platform::Color dailyMissionRewardsBackgroundColor{1, 1, 1, 1};
  platform::Color areaUnlockRewardsBackgroundColor{1, 1, 1, 1};
  platform::SpriteReference areaUnlockRewardSprite;

  void Setup(const std::shared_ptr<IMission>& mission);
  // For screens without a mission: the default colour, every reward in the main row.
  void SetupWithRewards(const std::vector<std::shared_ptr<IReward>>& rewards, bool animateRewardsAppearing);
  // Destroys the items of both rows and hides the bonus row.
  void Clear();
  // A token reward that does not fit shows the amount that does, in the warning colour.
  static void ShowTokenRoom(LevelRewardItem& item, const TokenCapCheck& check);

  // The items of both rows in reward order.
  const std::vector<platform::Ptr<LevelRewardItem>>& Items() const { return items_; }
  platform::Transform* RewardItemsContainer() const { return rewardItemsContainer.get(); }
  LevelRewardItem* RewardTemplate() const { return rewardTemplate.get(); }

 private:
  void Fill(const std::vector<std::shared_ptr<IReward>>& rewards, const IMission* mission, bool animate);
  LevelRewardItem* NewItem(platform::Transform* container);

  std::vector<platform::Ptr<LevelRewardItem>> items_;
};

}  // namespace hollin
