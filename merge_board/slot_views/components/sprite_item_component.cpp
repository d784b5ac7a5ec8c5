/*
 * Draws a slot's item as one picture and plays short motions on it. SetItem, SetBlocked and
 * SetLocked start by resetting the picture, so grayscale, highlight and glow have to be applied
 * after them. Most motions act on animationsRoot, the shared parent of glow and picture;
 * PlayPunchItemRoot instead moves a transform passed in by the caller. StopAnimations ends the
 * motions on animationsRoot and brings it back to rest. Pointers to the parts may be empty, and
 * the methods then skip that part.
 */
#include "merge_board/slot_views/components/sprite_item_component.h"

#include <cmath>
#include <utility>

#include "frame/scenes/scene_widgets.h"
#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/components/sprite_item_component_config.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/merge_item.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/mesh_effect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/prefab.h"
#include "platform/engine/random.h"
#include "platform/tween/canvas_shortcuts.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_shortcuts.h"
#include "platform/tween/tween_animation.h"
#include "ui/effects/set_texture_coordinate_value.h"
#include "ui/effects/thick_outline.h"

namespace hollin {

namespace {

// Lives as long as the program, so Sprite() can return a reference to it when there is no image.
const std::string NO_SPRITE;

// Adds a punch that waits for DORestart: autoPlay is off so building the template starts nothing,
// and autoKill is off so the finished tween can be played again.
platform::tween::TweenAnimation& AddPunch(platform::GameObject& object,
                                          platform::tween::TweenAnimationType type, platform::Vector3 punch,
                                          float duration, int vibrato) {
  auto& animation = object.AddComponent<platform::tween::TweenAnimation>();
  animation.type = type;
  animation.endValue = punch;
  animation.duration = duration;
  animation.vibrato = vibrato;
  animation.elasticity = 0.5f;
  animation.autoPlay = false;
  animation.autoKill = false;
  return animation;
}

platform::GameObject& BuildSlotSpriteItemComponent(platform::Transform* parent) {
  namespace ui = platform::ui;
  const SpriteItemComponentConfig& look = SpriteItemComponentConfig::Current();
  auto& component = CreateComponentRoot<SpriteItemComponent>(parent);
  platform::GameObject& root = component.gameObject();

  // Glow and picture both hang under this object, so one punch or wobble moves them together and
  // the component's root stays still.
  platform::GameObject& animations = SceneWidgets::UiStretched(root.transform(), "AnimationsRoot");
  component.animationsRoot = &ui::RectOf(animations);
  component.punchAnimation = &AddPunch(animations, platform::tween::TweenAnimationType::PunchScale,
                                       look.punchScale, look.punchScaleDuration, look.punchScaleVibrato);
  component.wobbleAnimation = &AddPunch(animations, platform::tween::TweenAnimationType::PunchRotation,
                                        look.wobbleRotation, look.wobbleDuration, look.wobbleVibrato);

  platform::GameObject& glow = SceneWidgets::UiStretched(animations.transform(), "Glow");
  auto& glowImage = glow.AddComponent<ui::Image>();
  glowImage.set_sprite(look.glowSprite.name);
  glowImage.set_color(look.glowColor);
  glowImage.raycastTarget = false;
  component.glowContainer = &ui::RectOf(glow);
  component.glowCanvasGroup = &glow.AddComponent<ui::CanvasGroup>();
  glow.SetActive(false);

  platform::GameObject& picture = SceneWidgets::UiStretched(animations.transform(), "ItemImage");
  ui::RectOf(picture).set_sizeDelta({-2 * look.itemInset, -2 * look.itemInset});
  auto& image = picture.AddComponent<ui::Image>();
  image.set_preserveAspect(true);
  image.raycastTarget = false;
  // Stays off until ShowSprite receives a sprite name.
  image.set_enabled(false);
  component.itemImage = &image;
  auto& outline = picture.AddComponent<ThickOutline>();
  outline.set_effectDistance(look.outlineDistance);
  outline.set_enabled(false);
  component.highlight = &outline;
  component.saturationHelper = &picture.AddComponent<SetTextureCoordinateValue>();

  // Assigns just the SpriteItemValues base, so the part pointers set above survive.
  static_cast<SpriteItemValues&>(component) = look.component;
  return root;
}

PLATFORM_PREFAB("SlotSpriteItemComponent", &BuildSlotSpriteItemComponent);

}  // namespace

const std::string& SpriteItemComponent::Sprite() const {
  if (platform::ui::Image* image = itemImage.get()) return image->sprite();
  return NO_SPRITE;
}

void SpriteItemComponent::SetItem(const MergeItem& item) {
  ResetPicture();
  const auto* config = dynamic_cast<const MergeItemConfig*>(item.ItemConfig());
  // A missing config, or one of another type, makes the cast null and leaves the slot without a
  // picture instead of keeping the previous item's.
  ShowSprite(config != nullptr ? config->ItemSprite().name : NO_SPRITE);
}

void SpriteItemComponent::SetBlocked(const MergeItem& item) {
  ResetPicture();
  if (blockedItemSprites.empty()) {
    ShowSprite(NO_SPRITE);
    return;
  }
  // Seeded by the item object, so one blocked item keeps its picture over every refresh.
  platform::Rng random(static_cast<int>(item.GetHashCode()));
  ShowSprite(blockedItemSprites[random.Next(0, static_cast<int>(blockedItemSprites.size()))].name);
}

// Changes the tint and keeps the current sprite, so it belongs after SetItem; called before it,
// the reset there would put the default tint back.
void SpriteItemComponent::SetLocked() {
  ResetPicture();
  SetTint(lockedColor);
}

void SpriteItemComponent::SetGrayscale(bool on) {
  grayscale_ = on;
  if (SetTextureCoordinateValue* saturation = saturationHelper.get())
    saturation->SetAmount(on ? grayscaleSaturation : 1.0f);
  // Replaces whatever tint was set, including the locked one, so a later SetGrayscale(false) also
  // undoes SetLocked's colour.
  SetTint(on ? chargingColor : defaultColor);
}

void SpriteItemComponent::SetDefaultHighlight(bool on) {
  // While an override is active, requests to switch off are ignored as well as requests to switch
  // on; ResetPicture lifts the override.
  if (generatorOverriddenHighlightEnabled_) return;
  ShowHighlight(on, defaultHighlightColor);
}

void SpriteItemComponent::EnableHighlightOverride(bool isDefault) {
  // Goes straight to ShowHighlight, so a second override can still change the colour after the
  // flag is set.
  ShowHighlight(true, isDefault ? defaultColor : overriddenGeneratorHighlightColor);
  generatorOverriddenHighlightEnabled_ = true;
}

void SpriteItemComponent::SetGlowHighlight(bool on, float distance) {
  if (platform::ui::RectTransform* glow = glowContainer.get()) glow->gameObject().SetActive(on);
  if (platform::ui::CanvasGroup* group = glowCanvasGroup.get()) {
    // Fades linearly with distance: with a fade distance of 200, 50 gives 0.75 and 250 is clamped
    // to 0. A fade distance of 0 or less gives 0 and avoids the division. The alpha is written
    // even when the glow is switched off.
    group->alpha = glowFadeDistance > 0 ? platform::Mathf::Clamp01(1 - distance / glowFadeDistance) : 0.0f;
  }
}

void SpriteItemComponent::PlayPunchScaleAnimation() {
  if (platform::tween::TweenAnimation* animation = punchAnimation.get()) animation->DORestart();
}

void SpriteItemComponent::PlayWobbleAnimation() {
  if (platform::tween::TweenAnimation* animation = wobbleAnimation.get()) animation->DORestart();
}

void SpriteItemComponent::PlayPunchPositionAnimation() {
  punchPositionTween_.Kill();
  platform::ui::RectTransform* root = animationsRoot.get();
  if (root == nullptr) return;
  // A killed punch can leave the root off centre, and the new one would take that offset as its
  // resting place.
  root->set_anchoredPosition(platform::Vector2::zero());
  punchPositionTween_ =
      platform::tween::DOPunchAnchorPos(*root, punchPositionVector, punchPositionDuration,
                                        punchPositionVibrato, punchPositionElasticity, false);
  punchPositionTween_.SetDelay(punchPositionDelay).SetEase(punchPositionEase);
}

// Any running nudge is killed before the count is checked, so a count of 0 simply stops it.
void SpriteItemComponent::PlayNudgeAnimation(int count) {
  nudgeSequence_.Kill();
  platform::ui::RectTransform* root = animationsRoot.get();
  // -1 nudges on until the next refresh of the picture kills it (the merge hint on other than generators).
  if (root == nullptr || (count <= 0 && count != -1)) return;
  platform::tween::Sequence sequence = platform::tween::NewSequence();
  sequence.Append(
      platform::tween::DOPunchRotation(*root, {0, 0, nudgeReminderForce}, nudgeReminderDuration, 10, 0.5f));
  // The pause is part of each loop: a 0.5 second punch with a 1.5 second span and a count of 3
  // lasts 6 seconds.
  sequence.AppendInterval(nudgeReminderSpan);
  sequence.SetLoops(count);
  sequence.SetTarget(root);
  nudgeSequence_ = sequence;
}

// Pushes the item root away from origin, later the farther it stands, so items punched from one
// origin react as a spreading wave.
void SpriteItemComponent::PlayPunchItemRoot(platform::Transform& itemRoot, platform::Vector3 origin,
                                            std::function<void()> onStart) {
  const platform::Vector3 at = itemRoot.position();
  const float distance = platform::Vector3::Distance(at, origin);
  const float screenWidth = static_cast<float>(platform::Screen::width());
  // Distance is measured in screen widths, then raised to the power and scaled: half a width with
  // power 2 and scale 0.4 waits 0.1 seconds. A width of 0 skips the division and the delay.
  const float delay = screenWidth > 0 ? std::pow(distance / screenWidth, rootPunchDistanceDelayPower) *
                                            rootPunchDistanceDelayScale
                                      : 0.0f;
  const platform::Vector3 direction = (at - origin).normalized();

  // Killing the earlier punch runs its backToRest, so its root is at zero again before the new
  // punch starts from there.
  punchItemRootTween_.Kill();
  // The callback holds a Ptr and checks it, because the root may be gone by the time the tween
  // ends.
  platform::Ptr<platform::Transform> root(&itemRoot);
  auto backToRest = [root] {
    if (platform::Transform* transform = root.get()) transform->set_localPosition(platform::Vector3::zero());
  };
  punchItemRootTween_ = platform::tween::DOPunchPosition(itemRoot, direction * rootPunchMagnitude,
                                                         rootPunchDuration, 5, 0.5f, false);
  // Local zero is the root's resting place. Both callbacks are needed: OnKill covers a punch cut
  // short, and running twice does no harm because the position is simply set again.
  punchItemRootTween_.SetDelay(delay).OnComplete(backToRest).OnKill(backToRest);
  if (onStart) punchItemRootTween_.OnStart(std::move(onStart));
}

// The two TweenAnimation components are paused, since DORestart plays them again; the nudge and
// position punch are killed, since they are built anew for each play. The punch on the caller's
// item root is not touched.
void SpriteItemComponent::StopAnimations() {
  if (platform::tween::TweenAnimation* animation = punchAnimation.get()) animation->DOPause();
  if (platform::tween::TweenAnimation* animation = wobbleAnimation.get()) animation->DOPause();
  nudgeSequence_.Kill();
  punchPositionTween_.Kill();
  if (platform::ui::RectTransform* root = animationsRoot.get()) {
    // Stopping leaves the transform wherever the motion had reached, so scale, rotation and
    // position are reset after all four are halted.
    root->set_localScale(platform::Vector3::one());
    root->set_localRotation(platform::Quaternion::identity());
    root->set_anchoredPosition(platform::Vector2::zero());
  }
}

void SpriteItemComponent::ForceDefault() {
  StopAnimations();
}

void SpriteItemComponent::OnDespawn() {
  StopAnimations();
}

// Sprite, tint and highlight stay as they are during a drag; only the motion ends.
void SpriteItemComponent::OnDragStarted() {
  StopAnimations();
}

float SpriteItemComponent::Saturation() const {
  SetTextureCoordinateValue* saturation = saturationHelper.get();
  // Without a helper this reports 1, the same amount SetGrayscale(false) sets.
  return saturation != nullptr ? saturation->amount : 1.0f;
}

bool SpriteItemComponent::IsHighlightShown() const {
  ThickOutline* outline = highlight.get();
  return outline != nullptr && outline->enabled();
}

bool SpriteItemComponent::IsGlowShown() const {
  platform::ui::RectTransform* glow = glowContainer.get();
  return glow != nullptr && glow->gameObject().activeSelf();
}

float SpriteItemComponent::GlowAlpha() const {
  platform::ui::CanvasGroup* group = glowCanvasGroup.get();
  // Can be above 0 while the glow is hidden, so IsGlowShown is the test for visibility.
  return group != nullptr ? group->alpha : 0.0f;
}

// Clears what earlier calls laid over the picture but keeps the sprite. Scale and position punches
// are not stopped, so a refresh does not cut them off.
void SpriteItemComponent::ResetPicture() {
  SetGrayscale(false);
  // Called directly because SetDefaultHighlight would ignore the request while the override flag
  // is still set.
  ShowHighlight(false, defaultHighlightColor);
  SetGlowHighlight(false, 0);
  nudgeSequence_.Kill();
  // The nudge killed above may have stopped at a tilt.
  if (platform::ui::RectTransform* root = animationsRoot.get())
    root->set_localRotation(platform::Quaternion::identity());
  generatorOverriddenHighlightEnabled_ = false;
}

void SpriteItemComponent::ShowSprite(const std::string& sprite) {
  if (platform::ui::Image* image = itemImage.get()) {
    image->set_sprite(sprite);
    // No picture: nothing drawn rather than a plain rectangle of the tint.
    image->set_enabled(!sprite.empty());
  }
}

void SpriteItemComponent::SetTint(platform::Color color) {
  if (platform::ui::Image* image = itemImage.get()) image->set_color(color);
}

void SpriteItemComponent::ShowHighlight(bool on, platform::Color color) {
  if (ThickOutline* outline = highlight.get()) {
    // The colour is set even when switching off, so the outline does not keep an override's
    // colour.
    outline->set_effectColor(color);
    outline->set_enabled(on);
  }
}

void SpriteItemComponent::CopyStateFrom(const platform::Component& original) {
  ASlotUiViewComponent::CopyStateFrom(original);
  // Copies the tuning values alone; this class's part pointers, override flag and tweens are not
  // assigned here.
  if (const auto* source = dynamic_cast<const SpriteItemComponent*>(&original))
    static_cast<SpriteItemValues&>(*this) = *source;
}

void SpriteItemComponent::OnDestroy() {
  // These tweens act on animationsRoot and must not go on once the component is destroyed.
  nudgeSequence_.Kill();
  punchPositionTween_.Kill();
  // A punch still running on the slot's item root puts the root back where it belongs.
  punchItemRootTween_.Kill();
}

}  // namespace hollin
