/*
 * Builds the background's three image layers and switches them between slot states. State setters
 * go through TweenTo or Force, which clear the previous look, then record the new target and
 * colour the image. The recorded target is kept apart from what is drawn, so a drag can show an
 * empty slot and later restore the state. The clearing step also turns the shine off, so a setter
 * that wants a shine must ask for it last.
 */
#include "merge_board/slot_views/components/background_component.h"

#include "merge_board/slot_views/components/background_component_config.h"
#include "merge_board/slot_views/components/component_template.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/tween/canvas_shortcuts.h"

namespace hollin {

namespace {

platform::GameObject& BuildSlotBackgroundComponent(platform::Transform* parent) {
  namespace ui = platform::ui;
  const BackgroundComponentConfig& look = BackgroundComponentConfig::Current();
  auto& component = CreateComponentRoot<BackgroundComponent>(parent);
  platform::GameObject& root = component.gameObject();
  // The background stays with its slot while the item is dragged away.
  component.attachToItemSpring = false;

  component.background = &AddImageLayer(root.transform(), "Background", look.backgroundSprite, look.inset);
  component.background->set_color(look.component.defaultColor);
  ui::Image& stripes = AddImageLayer(root.transform(), "Stripes", look.stripesSprite, look.inset);
  stripes.gameObject().SetActive(false);
  component.stripes = &stripes;
  ui::Image& shine = AddImageLayer(root.transform(), "Shine", look.shineSprite, look.inset);
  shine.gameObject().SetActive(false);
  component.shine = &ui::RectOf(shine.gameObject());

  // Assigning through the base reference copies just the designer values and leaves the image
  // links and attachToItemSpring set above alone.
  static_cast<BackgroundValues&>(component) = look.component;
  return root;
}

PLATFORM_PREFAB("SlotBackgroundComponent", &BuildSlotBackgroundComponent);

}  // namespace

void BackgroundComponent::SetDefault() {
  TweenTo(defaultColor, true);
}

void BackgroundComponent::SetBlocked() {
  TweenTo(blockedColor, true);
}

// Uses Force, so it applies even in mid-drag, and the drag's end then tweens to this colour.
void BackgroundComponent::SetLocked() {
  Force(lockedColor);
}

// The shine comes after TweenTo, whose Reset has just switched it off. SetShine has no drag check
// of its own, so the test here keeps a dragged item's slot plain.
void BackgroundComponent::SetActiveGenerator() {
  TweenTo(chargedColor, true);
  if (!isDragged_) SetShine(true);
}

void BackgroundComponent::SetPassiveGenerator() {
  TweenTo(passiveChargedColor, true);
  if (!isDragged_) SetShine(true);
}

void BackgroundComponent::SetActiveAndPassiveGenerator() {
  TweenTo(chargedColor, chargedColor, true);
  if (!isDragged_) SetShine(true);
}

void BackgroundComponent::SetCompletable() {
  TweenTo(completableColor, true);
}

void BackgroundComponent::SetCustomColor(platform::Color color) {
  TweenTo(color, true);
  if (!isDragged_) SetShine(false);
}

void BackgroundComponent::SetShine(bool enabled) {
  shineEnabled_ = enabled;
  ShowShine(enabled);
}

// Stripes and shine are not touched.
void BackgroundComponent::ForceTargetState() {
  tweenMain_.Kill();
  if (platform::ui::Image* image = background.get()) image->set_color(mainTargetColor_);
}

void BackgroundComponent::ForceDefault() {
  Force(defaultColor);
}

// A component despawned in mid-drag would otherwise keep ignoring tweened states in its next use.
void BackgroundComponent::OnSpawn() {
  isDragged_ = false;
}

void BackgroundComponent::OnDespawn() {
  Reset();
}

float BackgroundComponent::OnFadeOut() {
  TweenTo(defaultColor, true);
  return duration;
}

void BackgroundComponent::OnDragStarted() {
  // The dragged item's slot looks empty, whatever state it keeps for the drop back.
  tweenMain_.Kill();
  ShowStripes(false, stripesTargetColor_);
  // TweenMain and ShowShine change only what is drawn; TweenTo and SetShine would overwrite the
  // state to restore.
  TweenMain(defaultColor);
  ShowShine(false);
  isDragged_ = true;
}

void BackgroundComponent::OnDragEnded() {
  isDragged_ = false;
  tweenMain_.Kill();
  TweenMain(mainTargetColor_);
  ShowStripes(stripesEnabled_, stripesTargetColor_);
  ShowShine(shineEnabled_);
}

platform::Color BackgroundComponent::CurrentColor() const {
  if (platform::ui::Image* image = background.get()) return image->color();
  return platform::Color::clear();
}

bool BackgroundComponent::IsShineShown() const {
  platform::ui::RectTransform* object = shine.get();
  return object != nullptr && object->gameObject().activeSelf();
}

bool BackgroundComponent::AreStripesShown() const {
  platform::ui::Image* image = stripes.get();
  return image != nullptr && image->gameObject().activeSelf();
}

// Clears the shine's remembered flag but only hides the stripes; stripesEnabled_ and the target
// colours are left for the caller to set.
void BackgroundComponent::Reset() {
  tweenMain_.Kill();
  ShowStripes(false, stripesTargetColor_);
  SetShine(false);
}

// Does not stop a running tween, so each caller kills tweenMain_ first.
void BackgroundComponent::TweenMain(platform::Color color) {
  if (platform::ui::Image* image = background.get()) {
    tweenMain_ = platform::tween::DOColor(*image, color, duration);
    tweenMain_.SetEase(easing);
  }
}

void BackgroundComponent::TweenTo(platform::Color color, bool asTargetState) {
  if (isDragged_) return;
  Reset();
  TweenMain(color);
  if (asTargetState) {
    mainTargetColor_ = color;
    stripesEnabled_ = false;
  }
}

void BackgroundComponent::TweenTo(platform::Color main, platform::Color stripesColor, bool asTargetState) {
  if (isDragged_) return;
  // Must come before ShowStripes, because its Reset hides the stripes. Passing false leaves
  // recording the target to the block below.
  TweenTo(main, false);
  ShowStripes(true, stripesColor);
  if (asTargetState) {
    mainTargetColor_ = main;
    stripesTargetColor_ = stripesColor;
    stripesEnabled_ = true;
  }
}

void BackgroundComponent::Force(platform::Color color) {
  Reset();
  mainTargetColor_ = color;
  stripesEnabled_ = false;
  if (platform::ui::Image* image = background.get()) image->set_color(color);
}

void BackgroundComponent::ShowShine(bool on) {
  if (platform::ui::RectTransform* object = shine.get()) object->gameObject().SetActive(on);
}

// The colour matters only when showing; hiding leaves the image's colour as it is.
void BackgroundComponent::ShowStripes(bool on, platform::Color color) {
  platform::ui::Image* image = stripes.get();
  if (image == nullptr) return;
  if (on) image->set_color(color);
  image->gameObject().SetActive(on);
}

// Copies the designer values alone; the target state and the drag flag stay this instance's own.
void BackgroundComponent::CopyStateFrom(const platform::Component& original) {
  ASlotUiViewComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const BackgroundComponent*>(&original))
    static_cast<BackgroundValues&>(*this) = *source;
}

void BackgroundComponent::OnDestroy() {
  tweenMain_.Kill();
}

}  // namespace hollin
