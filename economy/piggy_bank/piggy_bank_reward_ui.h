#pragma once
// One reward slot of the piggy bank: the item's picture once it was revealed, a covered placeholder
// while earned but not yet revealed, the plain placeholder while not earned. Its info button opens the
// item's info screen when the slot has an action.

#include <functional>

#include "platform/engine/asset_refs.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace platform::ui

namespace hollin {

class PiggyBankRewardUI final : public platform::SceneComponent {
 public:
  static constexpr float REVEAL_SECONDS = 0.4f;

  platform::Ptr<platform::ui::Image> rewardImage;
  platform::Ptr<platform::ui::CanvasGroup> revealCanvasGroup;
  platform::Ptr<platform::ui::Button> infoButton;
  // When the slot's item is revealed; the slot's own look fades its cover away.
  platform::Event<> OnReveal;

  // The image only with a sprite; the cover when it will reveal; the callback as the info button's
  // only action, or the button off without one.
  void Setup(const platform::SpriteReference& sprite, bool willReveal, std::function<void()> callback);

 protected:
  // A pooled copy finds its own parts (the builder names them "Image" and "Reveal").
  void Awake() override { FindParts(); }

 private:
  void FindParts();
  void FadeCover();
  void OnDestroy() override { reveal_.Kill(); }
  std::function<void()> callback_;
  bool listening_ = false;
  bool partsFound_ = false;
  platform::tween::Tween reveal_;
  void OnInfoClicked();
};

}  // namespace hollin
