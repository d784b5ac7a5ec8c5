/*
 * Runs one reward slot: finds its child objects, shows a sprite under an optional cover and passes
 * taps to the stored callback. Awake and Setup both lead to FindParts, whichever comes first.
 * Raising OnReveal starts the fade that Setup's covered state prepares.
 */
#include "economy/piggy_bank/piggy_bank_reward_ui.h"

#include <utility>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/canvas_shortcuts.h"

namespace hollin {

void PiggyBankRewardUI::FindParts() {
  if (partsFound_) return;
  // Set before the search, so FadeCover is added to OnReveal a single time even though both Awake
  // and Setup call this.
  partsFound_ = true;
  if (platform::Transform* image = transform().Find("Image"))
    rewardImage = image->gameObject().GetComponent<platform::ui::Image>();
  if (platform::Transform* reveal = transform().Find("Reveal"))
    revealCanvasGroup = reveal->gameObject().GetComponent<platform::ui::CanvasGroup>();
  if (auto* button = gameObject().GetComponent<platform::ui::Button>()) infoButton = button;
  OnReveal.Add(platform::Delegate<void()>::From(this, &PiggyBankRewardUI::FadeCover));
}

void PiggyBankRewardUI::FadeCover() {
  // A second reveal replaces the running fade, so two tweens do not write the same alpha.
  reveal_.Kill();
  if (revealCanvasGroup) reveal_ = platform::tween::DOFade(*revealCanvasGroup, 0, REVEAL_SECONDS);
}

void PiggyBankRewardUI::Setup(const platform::SpriteReference& sprite, bool willReveal,
                              std::function<void()> callback) {
  // A copy may be set up before it woke.
  FindParts();
  if (rewardImage) {
    rewardImage->set_enabled(!sprite.name.empty());
    rewardImage->set_sprite(sprite.name);
  }
  // A fade left from the slot's previous use would go on lowering the alpha set on the next line.
  reveal_.Kill();
  if (revealCanvasGroup) revealCanvasGroup->alpha = willReveal ? 1.f : 0.f;
  callback_ = std::move(callback);
  if (!infoButton) return;
  // One listener however often the slot is set up: a refresh never stacks a second action.
  if (!listening_) {
    infoButton->onClick.Add(platform::Delegate<void()>::From(this, &PiggyBankRewardUI::OnInfoClicked));
    listening_ = true;
  }
  infoButton->set_enabled(static_cast<bool>(callback_));
}

void PiggyBankRewardUI::OnInfoClicked() {
  if (callback_) callback_();
}

}  // namespace hollin
