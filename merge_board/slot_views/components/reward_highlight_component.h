#pragma once
// The highlight of a ready reward (a generator that costs no energy, a reward item): an animated
// picture, and particles when the template has them and the player has not asked for low feedback.
// A fade-out lasts until the last particle has died.

#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/engine/ptr.h"
#include "platform/particles/particle_system.h"

namespace platform::ui {
class RectTransform;
}

namespace hollin {

class RewardHighlightComponent final : public ASlotUiViewComponent, public IDefaultStateSlotViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotRewardHighlightComponent";

  // The animated picture's object (by its transform).
  platform::Ptr<platform::ui::RectTransform> animatedSprite;
  // The template's particles, or none.
  platform::Ptr<platform::particles::ParticleSystem> openRewardPfx;

  void OnSpawn() override;
  float OnFadeOut() override;
  void OnDespawn() override;
  void ForceDefault() override;

  bool IsSpriteShown() const;

 private:
  void ShowSprite(bool on);
};

}  // namespace hollin
