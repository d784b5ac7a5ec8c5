/*
 * Shows a pulsing picture on the slot and, where the component has them, particles. Spawning turns
 * the picture on and starts the particles; fading out hides the picture at once but lets living
 * particles finish; despawning hides the picture and clears the particles. The pulse belongs to
 * the picture's own object, so the methods here just switch that object on and off.
 */
#include "merge_board/slot_views/components/reward_highlight_component.h"

#include "merge_board/commands/tap_commands.h"
#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/components/slot_markers_config.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/tween/tween_animation.h"

namespace hollin {

namespace {

platform::GameObject& BuildSlotRewardHighlightComponent(platform::Transform* parent) {
  const SlotMarkersConfig& values = SlotMarkersConfig::Current();
  auto& component = CreateComponentRoot<RewardHighlightComponent>(parent);
  platform::GameObject& root = component.gameObject();
  // Behind the item, on the slot.
  component.attachToItemSpring = false;
  platform::ui::Image& picture =
      AddImageLayer(root.transform(), "AnimatedSprite", values.rewardHighlightSprite);
  picture.set_color(values.rewardHighlightColor);
  auto& pulse = picture.gameObject().AddComponent<platform::tween::TweenAnimation>();
  pulse.type = platform::tween::TweenAnimationType::Scale;
  const float scale = values.rewardHighlightPulseScale;
  // The z scale stays 1, since the picture is flat and pulses in x and y.
  pulse.endValue = {scale, scale, 1};
  pulse.duration = values.rewardHighlightPulseSeconds;
  pulse.ease = platform::tween::Ease::InOutSine;
  // -1 repeats without end. With Yoyo each loop runs one way, so at 0.8 seconds a full swell and
  // return takes 1.6.
  pulse.loops = -1;
  pulse.loopType = platform::tween::LoopType::Yoyo;
  component.animatedSprite = &platform::ui::RectOf(picture.gameObject());
  return root;
}

PLATFORM_PREFAB("SlotRewardHighlightComponent", &BuildSlotRewardHighlightComponent);

}  // namespace

void RewardHighlightComponent::OnSpawn() {
  ShowSprite(true);
  if (platform::particles::ParticleSystem* particles = openRewardPfx.get()) {
    // Low feedback mode holds back the particles only; the picture is already showing.
    if (!IsLowFeedbackMode()) particles->Play();
  }
}

// Returns the seconds the particles still need after emission stops, or 0 when there are none to
// wait for.
float RewardHighlightComponent::OnFadeOut() {
  ShowSprite(false);
  platform::particles::ParticleSystem* particles = openRewardPfx.get();
  if (particles == nullptr) return 0;
  particles->Stop(true, platform::particles::StopBehavior::StopEmitting);
  return particles->LongestStartLifetime();
}

// Unlike OnFadeOut, this removes living particles too, so none are left over at the next spawn.
void RewardHighlightComponent::OnDespawn() {
  ShowSprite(false);
  if (platform::particles::ParticleSystem* particles = openRewardPfx.get())
    particles->Stop(true, platform::particles::StopBehavior::StopEmittingAndClear);
}

// Clears the particles but leaves the picture's visibility as it was.
void RewardHighlightComponent::ForceDefault() {
  if (platform::particles::ParticleSystem* particles = openRewardPfx.get())
    particles->Stop(true, platform::particles::StopBehavior::StopEmittingAndClear);
}

bool RewardHighlightComponent::IsSpriteShown() const {
  platform::ui::RectTransform* sprite = animatedSprite.get();
  // Reads the object's own switch, so a hidden parent does not turn the answer to false.
  return sprite != nullptr && sprite->gameObject().activeSelf();
}

void RewardHighlightComponent::ShowSprite(bool on) {
  if (platform::ui::RectTransform* sprite = animatedSprite.get()) sprite->gameObject().SetActive(on);
}

}  // namespace hollin
