#pragma once
// The HUD's level badge: the shown level (level + 1), a front bar of the visual XP (what has landed on
// the counter) and a back bar of the real XP, both between the current and the next requirement, and
// the completed decoration while a level-up is available. The level-up accent plays once on reaching
// the next requirement, never on the first update.
//
// PlayerLevelViewSimplified is the plain gauge the save-conflict dialog shows for each save.

#include <string>

#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/tween.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class AClickable;
struct CurrencyUpdatedSignal;

class PlayerLevelView : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Text> hollinLevelLabel;
  platform::Ptr<platform::ui::Image> xpProgressImage;
  platform::Ptr<platform::ui::Image> xpBackgroundProgressImage;
  float xpProgressTweenDuration = 0.5f;
  float xpBgProgressTweenDuration = 0.3f;
  platform::tween::Ease xpProgressEasing = platform::tween::Ease::OutQuad;
  platform::tween::Ease xpBgProgressEasing = platform::tween::Ease::OutQuad;
  platform::Ptr<AClickable> levelButton;
  platform::Color xpProgressBarColor{1, 1, 1, 1};
  platform::Color xpProgressBarFullColor{1, 1, 1, 1};
  platform::Ptr<platform::GameObject> completedState;
  platform::Ptr<platform::ui::Text> completedLevelUpLabel;

  void UpdateExperienceProgress(int visualBalance, int balance, bool animated);
  bool IsInitialUpdate() const { return isInitialUpdate_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCurrencyUpdated(const CurrencyUpdatedSignal& signal);

  bool isInitialUpdate_ = true;
  bool subscribed_ = false;
  platform::tween::Tween front_;
  platform::tween::Tween back_;
};

class PlayerLevelViewSimplified : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Text> hollinLevelLabel;
  platform::Ptr<platform::ui::Image> experienceProgressImage;
  platform::Color xpProgressBarColor{1, 1, 1, 1};
  platform::Color xpProgressBarFullColor{1, 1, 1, 1};
  float fillAnimationDuration = 0.75f;
  platform::tween::Ease fillAnimationEaseType = platform::tween::Ease::OutSine;

  void UpdateProgress(int xp, int level);

 protected:
  void OnDestroy() override;

 private:
  platform::tween::Tween fill_;
};

}  // namespace hollin
