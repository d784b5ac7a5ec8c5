#pragma once
// One reward of the mission info screen's reward row: the reward's sprite on a tinted plate and its
// amount as "+{0}". Its template is "LevelRewardItem". The show, collect and fly-in animations of the
// other screens that use it come with those screens.

#include <functional>

#include "platform/engine/asset_refs.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class IReward;

class LevelRewardItem final : public platform::SceneComponent {
 public:
  static constexpr const char* PREFAB = "LevelRewardItem";

  platform::Ptr<platform::ui::Text> rewardAmount;
  platform::Ptr<platform::ui::Image> rewardImageBackground;
  platform::Ptr<platform::ui::Image> rewardImage;
  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;
  platform::Ptr<platform::ui::Button> infoButton;
  platform::Ptr<platform::GameObject> infoButtonContainer;
  platform::Color rewardImageBackgroundColor{1, 1, 1, 1};
  platform::Color rewardAmountColor{1, 1, 1, 1};

  // An amount of 0, or of 1 with ignoreOne, shows no text.
  void Setup(const platform::SpriteReference& sprite, int amount, std::function<void()> infoAction,
             bool ignoreOne);
  // A single item shows no amount; one coin shows +1; forceShowOne shows +1 for anything.
  void SetupWithReward(const IReward& reward, std::function<void()> infoAction, bool forceShowOne);
  void SetAmountLabel(int amount);
  const platform::SpriteReference& Sprite() const { return sprite_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnInfoButton();

  std::function<void()> infoButtonAction;
  platform::SpriteReference sprite_;
};

}  // namespace hollin
