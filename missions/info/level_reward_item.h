#pragma once
// One reward of the missions' screens and the player-level popup: the reward's sprite on a tinted
// plate, its amount as "+{0}", an info button shown only with an info action, and a link name under
// which tutorials and hints find it ("MissionReward-<type>-<id>", unregistered when the item goes). Its
// template is "LevelRewardItem".
//
// The animations the other screens play: a fade-in after a delay growing with the index (with the
// level-up stinger), the collect step (a copy of the picture grows and fades), and the flight of a
// copy of the picture to a target on a bent path. A flight with a target, container or group missing
// does nothing and never calls back; neither does one whose picture was destroyed on the way.

#include <functional>
#include <memory>

#include "missions/i_level_reward_item_hook.h"
#include "platform/anim/animation_curve.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/ease.h"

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

class GameObjectLinker;
class IReward;
class SetTextureCoordinateValue;

class LevelRewardItem final : public platform::SceneComponent, public ILevelRewardItem {
 public:
  static constexpr const char* PREFAB = "LevelRewardItem";
  static constexpr const char* DOOBER_NAME = "DooberImage";
  static constexpr float SHOW_DURATION = 0.5f;

  platform::Ptr<platform::ui::Text> rewardAmount;
  platform::Ptr<platform::ui::Image> rewardImageBackground;
  platform::Ptr<platform::ui::Image> rewardImage;
  platform::Ptr<SetTextureCoordinateValue> saturationHelper;
  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;
  platform::Ptr<platform::ui::Button> infoButton;
  platform::Ptr<platform::GameObject> infoButtonContainer;
  platform::Ptr<GameObjectLinker> missionRewardLinker;
  float initialDelay = 0;
  float delayBetweenCollection = 0;
  float collectAnimationDuration = 0;
  float collectScaleUpAnimationValue = 1;
  float dooberEndScale = 0.3f;
  platform::anim::AnimationCurve dooberScaleEasingCurve = platform::anim::AnimationCurve::Constant(0, 1, 1);
  float dooberMiddlePointDeviationRandomisation = 0.3f;
  float dooberMiddlePointDeviationStrength = 0.15f;
  platform::tween::Ease dooberMoveEasing = platform::tween::Ease::InQuad;
  float cannotLevelUpSaturation = 1;
  platform::Color warningColor{1, 1, 1, 1};
  platform::Color bonusColor{1, 1, 1, 1};
  platform::Color rewardImageBackgroundColor{1, 1, 1, 1};
  platform::Color rewardAmountColor{1, 1, 1, 1};

  // An amount of 0, or of 1 with ignoreOne, shows no text.
  void Setup(const platform::SpriteReference& sprite, int amount, std::function<void()> infoAction,
             bool ignoreOne);
  // A single item or vehicle shows no amount; one coin, unit of energy or city point shows +1;
  // forceShowOne shows +1 for anything.
  void SetupWithReward(const IReward& reward, std::function<void()> infoAction, bool forceShowOne);
  void SetupMissionRewardGameObjectLinker(const IReward& reward);

  void ScheduleShowAnimation(int index);
  void CollectAnimation();
  void DooberAnimation(platform::Transform* target, platform::Transform* dooberingContainer, float duration,
                       std::function<void()> onComplete);

  void SetState(bool canLevelUp);
  void SetWarningState(bool on);
  void SetBonusState(bool on);
  void SetAmountLabel(int amount);
  const platform::SpriteReference& Sprite() const { return sprite_; }
  bool HasInfoAction() const { return static_cast<bool>(infoButtonAction); }
  // What pressing the info button does.
  void OnInfoButton();

  // "MissionReward-" + class name + "-" + "(BoxItemReward)" for a daily reward box, "VehicleReward" for
  // a vehicle, else the reward's id.
  static std::string LinkName(const IReward& reward);
  // The draws of every flight; tests seed it.
  static platform::Rng& DooberRandom();

  // The player-level popup's view of the item.
  void SetCollectable(bool collectable) override { SetState(collectable); }
  void PlayShowAnimation(int index) override { ScheduleShowAnimation(index); }
  void PlayCollectAnimation() override { CollectAnimation(); }

  // A copy keeps the timings, scales and colours a scene tuned on its template.
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::function<void()> infoButtonAction;
  platform::SpriteReference sprite_;
};

// The player level popup's reward items: a LevelRewardItem from its template, set up with the reward
// (no info action, an amount of one not forced). The mission service installs it while it runs.
class LevelRewardItemFactory final : public ILevelRewardItemHook {
 public:
  ILevelRewardItem* CreateRewardItem(platform::Transform& container,
                                     const std::shared_ptr<IReward>& reward) override;
};

}  // namespace hollin
