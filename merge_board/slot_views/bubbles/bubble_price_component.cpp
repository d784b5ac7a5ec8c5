/*
 * Builds the price badge's template and runs the cross-fade between its two children, a price
 * label and a video picture. Each child has its own opacity group and looping animation, found by
 * child name when the component is created. Init writes the price and switches both animations by
 * the current video availability; a listener repeats that choice on later notifications. The
 * listener captures the component, so both despawn and destruction remove it.
 */
#include "merge_board/slot_views/bubbles/bubble_price_component.h"

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "merge_board/slot_views/bubbles/slot_bubbles_config.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/text/format.h"
#include "ui/animation/looping_animation.h"
#include "ui/labels/ui_view_helper.h"

namespace hollin {

namespace {

namespace ui = platform::ui;

// A group that fades in turn with the other one, there and back.
LoopingAnimation& AddCrossFade(platform::GameObject& object, const platform::anim::AnimationCurve& curve) {
  const SlotBubblesConfig& values = SlotBubblesConfig::Current();
  auto& group = object.AddComponent<ui::CanvasGroup>();
  group.blocksRaycasts = false;
  auto& animation = object.AddComponent<LoopingAnimation>();
  animation.animationCurveType = LoopingAnimation::AnimationCurveType::Custom;
  // The two children get opposite curves: by default the price holds 1 until 0.35 and reaches 0 at
  // 0.65, while the badge holds 0 until 0.35 and reaches 1 at 0.65.
  animation.customAnimationCurve = curve;
  animation.animationType = LoopingAnimation::AnimationType::CanvasGroupOpacity;
  animation.loopType = LoopingAnimation::LoopType::Yoyo;
  animation.animationDuration = values.crossFadeDuration;
  animation.canvasGroup = &group;
  // Starts switched off; ToggleAnimation turns it on once Init knows that a video is available.
  animation.set_enabled(false);
  return animation;
}

platform::GameObject& BuildSlotBubblePriceComponent(platform::Transform* parent) {
  const SlotBubblesConfig& values = SlotBubblesConfig::Current();
  platform::GameObject& object =
      SlotUiObject(BubblePriceComponent::TEMPLATE, parent, SLOT_LABEL_ANCHOR_MIN, SLOT_LABEL_ANCHOR_MAX);

  platform::GameObject& currency = AddSlotLabel(object.transform(), BubblePriceComponent::CURRENCY_CHILD,
                                                values.priceFontSize, values.priceColor)
                                       .gameObject();
  AddCrossFade(currency, values.currencyFadeCurve);

  platform::GameObject& video =
      SceneWidgets::UiStretched(object.transform(), BubblePriceComponent::VIDEO_CHILD);
  auto& badge = video.AddComponent<ui::Image>();
  badge.set_sprite(values.videoBadgeSprite);
  badge.set_preserveAspect(true);
  badge.raycastTarget = false;
  AddCrossFade(video, values.videoFadeCurve);

  object.AddComponent<BubblePriceComponent>().currencyIcon = values.currencyIconName;
  return object;
}

PLATFORM_PREFAB("SlotBubblePriceComponent", &BuildSlotBubblePriceComponent);

void SetEnabled(LoopingAnimation* animation, bool enable) {
  if (animation != nullptr) animation->set_enabled(enable);
}

}  // namespace

void BubblePriceComponent::OnCreated() {
  currencyLabel = OnChild<ui::Text>(*this, CURRENCY_CHILD);
  currencyCanvasGroup = OnChild<ui::CanvasGroup>(*this, CURRENCY_CHILD);
  currencyFadeAnimation = OnChild<LoopingAnimation>(*this, CURRENCY_CHILD);
  videoCanvasGroup = OnChild<ui::CanvasGroup>(*this, VIDEO_CHILD);
  videoFadeAnimation = OnChild<LoopingAnimation>(*this, VIDEO_CHILD);
}

void BubblePriceComponent::Init(int cost, bool videoAllowed, float animationDelay) {
  // For a cost of 25 the label reads the icon's markup followed directly by 25.
  if (currencyLabel != nullptr) {
    currencyLabel->set_text(
        platform::Format("{0}{1}", UiViewHelper::FormatIcon(currencyIcon, false, false), cost));
  }
  if (!videoAllowed) {
    ToggleAnimation(false);
    return;
  }
  // Dropping the old listener first keeps a repeated Init at one subscription.
  Unsubscribe();
  subscription_ = Hook<IRewardedVideoAvailabilityHook>::Get().AddAvailabilityListener(
      [this](const RewardedVideoAvailability& /*availability*/) { OnRewardedVideoAvailabilityChanged(); });
  // Both get the same delay so that the opposite curves stay in step.
  if (currencyFadeAnimation != nullptr) currencyFadeAnimation->Setup(animationDelay);
  if (videoFadeAnimation != nullptr) videoFadeAnimation->Setup(animationDelay);
  ToggleAnimation(IsVideoAvailable());
}

// The alphas are set after the animations are switched off, since a stopped animation can leave
// either group part-faded. When enabling, they are left to the animations.
void BubblePriceComponent::ToggleAnimation(bool enable) {
  SetEnabled(currencyFadeAnimation, enable);
  SetEnabled(videoFadeAnimation, enable);
  if (enable) return;
  if (currencyCanvasGroup != nullptr) currencyCanvasGroup->alpha = 1;
  if (videoCanvasGroup != nullptr) videoCanvasGroup->alpha = 0;
}

// Asks the hook again for this placement rather than using the value passed to the listener.
void BubblePriceComponent::OnRewardedVideoAvailabilityChanged() {
  ToggleAnimation(IsVideoAvailable());
}

bool BubblePriceComponent::IsVideoAvailable() const {
  return Hook<IRewardedVideoAvailabilityHook>::Get().GetRewardedAvailability(PLACEMENT) ==
         AdAvailability::Available;
}

// Zero means not subscribed, so a despawn followed by a destruction removes the listener once.
void BubblePriceComponent::Unsubscribe() {
  if (subscription_ == 0) return;
  Hook<IRewardedVideoAvailabilityHook>::Get().RemoveAvailabilityListener(subscription_);
  subscription_ = 0;
}

void BubblePriceComponent::OnDespawn() {
  Unsubscribe();
}

void BubblePriceComponent::OnDestroy() {
  Unsubscribe();
  ASlotUiViewComponent::OnDestroy();
}

// Only the icon name is copied here; child pointers come from OnCreated and a subscription belongs
// to the instance that made it.
void BubblePriceComponent::CopyStateFrom(const platform::Component& original) {
  ASlotUiViewComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const BubblePriceComponent*>(&original))
    currencyIcon = source->currencyIcon;
}

}  // namespace hollin
