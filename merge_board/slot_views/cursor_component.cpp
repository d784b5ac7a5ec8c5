#include "merge_board/slot_views/cursor_component.h"

#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/tween/canvas_shortcuts.h"

namespace hollin {

namespace {

platform::GameObject& BuildSlotCursorComponent(platform::Transform* parent) {
  platform::GameObject& object = platform::ui::CreateUiObject(CursorComponent::TEMPLATE, parent);
  platform::ui::RectTransform& rect = platform::ui::RectOf(object);
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  rect.set_sizeDelta({0, 0});
  auto& ring = object.AddComponent<platform::ui::Image>();
  ring.set_sprite("slot_cursor");
  ring.raycastTarget = false;
  object.AddComponent<CursorComponent>();
  return object;
}

PLATFORM_PREFAB("SlotCursorComponent", &BuildSlotCursorComponent);

}  // namespace

platform::ui::Image* CursorComponent::Cursor() const {
  return gameObject().GetComponent<platform::ui::Image>();
}

void CursorComponent::SetAlpha(float alpha) {
  if (platform::ui::Image* cursor = Cursor()) {
    platform::Color color = cursor->color();
    color.a = alpha;
    cursor->set_color(color);
  }
}

void CursorComponent::Fade(float alpha, platform::tween::Ease ease) {
  fadeTween_.Kill();
  if (platform::ui::Image* cursor = Cursor()) {
    fadeTween_ = platform::tween::DOFade(*cursor, alpha, tweenDuration);
    fadeTween_.SetEase(ease);
  }
}

void CursorComponent::OnSpawn() {
  if (!isBeingDragged_) {
    fadeTween_.Kill();
    SetAlpha(1);
  }
  ScalingBaseComponent::OnSpawn();
}

void CursorComponent::OnDespawn() {
  isBeingDragged_ = false;
  fadeTween_.Kill();
  SetAlpha(0);
  ScalingBaseComponent::OnDespawn();
}

float CursorComponent::OnFadeIn() {
  Fade(1, fadeTweenEasingIn);
  return ScalingBaseComponent::OnFadeIn();
}

float CursorComponent::OnFadeOut() {
  Fade(0, fadeTweenEasingOut);
  return ScalingBaseComponent::OnFadeOut();
}

void CursorComponent::OnDragStarted() {
  isBeingDragged_ = true;
  OnFadeOut();
}

void CursorComponent::OnDragEnded() {
  isBeingDragged_ = false;
  OnFadeIn();
}

void CursorComponent::CopyStateFrom(const platform::Component& original) {
  ScalingBaseComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const CursorComponent*>(&original)) {
    fadeTweenEasingIn = source->fadeTweenEasingIn;
    fadeTweenEasingOut = source->fadeTweenEasingOut;
    fromScale = source->fromScale;
  }
}

void CursorComponent::OnDestroy() {
  fadeTween_.Kill();
  ScalingBaseComponent::OnDestroy();
}

}  // namespace hollin
