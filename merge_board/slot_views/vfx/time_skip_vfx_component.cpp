/*
 * Builds the clock effect and delays its turn. The template puts two tweens on one picture and
 * lists them in timeSkipAnimations. StartVfx rewinds that list and plays it, at once or through a
 * delayed call, and StopVfx clears the delay for the next use.
 */
#include "merge_board/slot_views/vfx/time_skip_vfx_component.h"

#include "merge_board/slot_views/vfx/slot_vfx_config.h"
#include "merge_board/slot_views/vfx/vfx_templates.h"
#include "platform/canvas/image.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

constexpr const char* TIME_SKIP_SPRITE = "vfx_time_skip_clock";

// A clock over the slot that turns once and pops when its trigger is set.
platform::GameObject& BuildTimeSkipVfx(platform::Transform* parent) {
  const SlotVfxConfig& config = SlotVfxConfig::Current();
  auto& vfx = BuildVfx<TimeSkipVfxComponent>(parent, config.timeSkipDuration);
  platform::GameObject& clock = AddTintedPicture(vfx.root->transform(), TIME_SKIP_SPRITE,
                                                 config.timeSkipColor, {0.2f, 0.2f}, {0.8f, 0.8f})
                                    .gameObject();
  auto& turn = AddVfxAnimation(clock, platform::tween::TweenAnimationType::LocalRotate,
                               config.timeSkipTurnSeconds, platform::tween::Ease::InOutQuad);
  // A full negative turn about z, which ends at the angle it began with.
  turn.endValue = {0, 0, -360};
  auto& pop = AddVfxAnimation(clock, platform::tween::TweenAnimationType::PunchScale,
                              config.timeSkipTurnSeconds, platform::tween::Ease::OutQuad);
  pop.endValue = {0.25f, 0.25f, 0};
  pop.vibrato = 2;
  vfx.timeSkipAnimations = {&turn, &pop};
  return vfx.gameObject();
}

PLATFORM_PREFAB(TimeSkipVfxComponent::TEMPLATE, &BuildTimeSkipVfx);

}  // namespace

float TimeSkipVfxComponent::OnFadeOut() {
  // With a delay of 0.2 s the base time grows by 0.2 s, which covers the wait before the turn.
  return AVfxComponent::OnFadeOut() + startDelay;
}

void TimeSkipVfxComponent::SetAnimationTrigger() {
  RestartVfxAnimations(timeSkipAnimations);
}

void TimeSkipVfxComponent::StartVfx() {
  // A restart must drop a pending call, or the old one would trigger the turn a second time.
  delayTween_.Kill();
  RewindVfxAnimations(timeSkipAnimations, false);
  if (startDelay == 0) {
    SetAnimationTrigger();
    return;
  }
  delayTween_ = platform::tween::DelayedCall(
      startDelay, [this] { SetAnimationTrigger(); }, false);
  delayTween_.SetTarget(this);
}

void TimeSkipVfxComponent::StopVfx() {
  ShowRoot(false);
  // Back to zero, so a later start without SetStartDelay plays at once.
  startDelay = 0;
  delayTween_.Kill();
}

}  // namespace hollin
