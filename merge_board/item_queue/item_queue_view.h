#pragma once
// The HUD's item queue button: shown while the board on screen has items waiting in its queue, with the
// head item's picture and, from two items on, a counter. Showing and hiding scale displayAnimationRoot
// between 0 and 1; its world position is where a taken item starts its flight. Tapping it is the HUD's
// to bind (SpawnFromItemQueueCommand). Rewarded items fly to it: while it exists it is the flight target
// "MergeItem"/"ItemQueue", and every item that lands punches it.
//
// Two states, hidden (at creation) and shown. A change animates and raises onShow or onHide right after
// the scaling starts; asking for the current state again only snaps the scale and raises nothing.

#include <string>

#include "platform/engine/event.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class ClickableButton;
class ItemQueueViewConfig;

class ItemQueueView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Image> image;
  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;
  platform::Ptr<platform::GameObject> activeItemContainer;
  platform::Ptr<platform::Transform> displayAnimationRoot;
  platform::Ptr<ClickableButton> button;
  platform::Ptr<platform::GameObject> counterContainer;
  platform::Ptr<platform::ui::Text> counterLabel;
  platform::Event<> onError;
  platform::Event<> onNudge;
  platform::Event<> onShow;
  platform::Event<> onHide;
  float displayAnimDuration = 0;
  platform::tween::Ease displayAnimEasing = platform::tween::Ease::Linear;

  ClickableButton* Button() const { return button.get(); }
  platform::Vector3 ItemPosition() const;
  // An empty id hides the picture (the old sprite stays set underneath).
  void SetSprite(const std::string& sprite);
  void SetCount(int count);
  void SetDisplayState(bool state);
  bool IsDisplayed() const { return isDisplayed_; }
  void DoErrorAnim() { onError.Invoke(); }
  void DoNudgeAnim() { onNudge.Invoke(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool isDisplayed_ = false;
  // Counts the scalings started; a replaced one leaves the scale alone when it is killed.
  int scalingRun_ = 0;
  platform::tween::Tween scaling_;
};

// The button as the HUD places it: a child of `parent` named "ItemQueueView" with its picture, counter
// and tap target, its scaling and event animations from `config` (the content's when null and the config
// service runs). Hidden until the first update.
ItemQueueView& BuildItemQueueView(platform::Transform& parent, const ItemQueueViewConfig* config = nullptr);

}  // namespace hollin
