#pragma once
// The player level popup "PlayerLevelPopup", opened from the HUD's level badge: the level, the XP within
// it, and the rewards of the next level, collectable once the XP reaches its requirement. Level-up raises
// the level by one, pays that level's rewards (each level once), refreshes the badge and refills the
// popup for the following level. Loaded on the first tap and kept for the run.

#include <vector>

#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_contracts.h"
#include "frame/scenes/scene_controller.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class CommandQueue;
class ILevelRewardItem;
class LevelUpRewardConfiguration;
class PlayerLevelPopupSceneView;

class PlayerLevelPopupSceneController final
    : public ASceneController<PlayerLevelPopupSceneController, PlayerLevelPopupSceneView> {
 public:
  hollin::UIState UIState() const override { return hollin::UIState::PopupDefault; }
  void Init() override;

  // The HUD's ask: load and show the popup, then fill it without animation.
  static void QueueShow(CommandQueue& queue);

  void Dismiss();
  // Nothing below the next level's requirement.
  void LevelUp();

  // Null until Init; then the loaded asset or, without one, an empty configuration.
  const LevelUpRewardConfiguration* Configuration() const { return configuration_; }

 protected:
  void OnShow() override;

 private:
  void BindButtons();

  const LevelUpRewardConfiguration* configuration_ = nullptr;
};

class PlayerLevelPopupSceneView final
    : public AnimatedSceneView<PlayerLevelPopupSceneView, PlayerLevelPopupSceneController> {
 public:
  platform::Ptr<platform::ui::Button> backgroundButton;
  platform::Ptr<platform::ui::Button> closeButton;
  platform::Ptr<platform::ui::Button> levelUpButton;
  platform::Ptr<platform::ui::CanvasGroup> levelUpButtonCanvasGroup;
  platform::Ptr<platform::ui::Text> levelLabel;
  platform::Ptr<platform::ui::Text> descriptionLabel;
  platform::Ptr<platform::ui::Text> levelUpLabel;
  platform::Ptr<platform::ui::Text> rewardsLabel;
  platform::Ptr<platform::ui::Text> xpLabel;
  platform::Ptr<platform::Transform> rewardContainer;
  platform::Ptr<platform::GameObject> completedState;
  platform::Ptr<platform::ui::Image> background;
  platform::Ptr<platform::ui::Image> progressFill;
  platform::Color xpProgressBarColor;
  platform::Color xpProgressBarFullColor;
  platform::Color coreColorA;
  platform::Color coreColorB;
  // The reward items of the last fill, owned by their objects under rewardContainer.
  std::vector<ILevelRewardItem*> rewardItems;
};

}  // namespace hollin
