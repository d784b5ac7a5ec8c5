/*
 * Builds slot template pieces on the general UI helpers, then sets what a slot needs; each
 * function returns the new piece so that the caller can go on configuring it.
 */
#include "merge_board/slot_views/slot_view_templates.h"

#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"

namespace hollin {

platform::GameObject& SlotUiObject(std::string name, platform::Transform* parent, platform::Vector2 anchorMin,
                                   platform::Vector2 anchorMax) {
  platform::GameObject& object = platform::ui::CreateUiObject(std::move(name), parent);
  platform::ui::RectTransform& rect = platform::ui::RectOf(object);
  rect.set_anchorMin(anchorMin);
  rect.set_anchorMax(anchorMax);
  // With a zero delta the rectangle is exactly the anchored part: anchors from 0.14 to 0.86 cover
  // 72 of a parent's 100 units of width.
  rect.set_sizeDelta({0, 0});
  return object;
}

platform::ui::Text& AddSlotLabel(platform::Transform& parent, std::string name, int fontSize,
                                 platform::Color color) {
  platform::ui::Text& label =
      SceneWidgets::CentredLabel(parent, std::move(name), static_cast<float>(fontSize));
  label.set_color(color);
  label.set_wordWrapping(false);
  label.raycastTarget = false;
  return label;
}

}  // namespace hollin
