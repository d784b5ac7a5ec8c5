/*
 * Builds the cursor template and supplies the two alpha hooks that FadingScalingComponent drives,
 * one setting the alpha at once and one tweening it. Both look the ring up under the component's
 * object at each call, so no pointer to the image has to be kept valid.
 */
#include "merge_board/slot_views/cursor_component.h"

#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/tinted_picture.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/tween/canvas_shortcuts.h"

namespace hollin {

namespace {

platform::GameObject& BuildSlotCursorComponent(platform::Transform* parent) {
  auto& cursor = CreateComponentRoot<CursorComponent>(parent);
  // The ring scales on a child: binding the component to a slot resets the component's own scale.
  cursor.root = &AddTintedPicture(cursor.transform(), SELECTION_SHAPE, platform::Color::white()).transform();
  return cursor.gameObject();
}

PLATFORM_PREFAB("SlotCursorComponent", &BuildSlotCursorComponent);

}  // namespace

platform::ui::Image* CursorComponent::Cursor() const {
  return gameObject().GetComponentInChildren<platform::ui::Image>(true);
}

void CursorComponent::SetAlpha(float alpha) {
  if (platform::ui::Image* cursor = Cursor()) {
    // Colour is read, changed and written back whole, so the ring keeps its tint.
    platform::Color color = cursor->color();
    color.a = alpha;
    cursor->set_color(color);
  }
}

platform::tween::Tween CursorComponent::FadeAlpha(float alpha, float seconds) {
  platform::ui::Image* cursor = Cursor();
  // Fade calls SetEase on whatever comes back, so a missing ring gives an empty tween.
  return cursor == nullptr ? platform::tween::Tween() : platform::tween::DOFade(*cursor, alpha, seconds);
}

}  // namespace hollin
