/*
 * Builds the picture objects that slot templates are put together from: one fills its parent less
 * an inset, the other fills an anchored fraction of it. Both return the Image, so a caller can
 * tint it or keep a pointer to it.
 */
#include "merge_board/slot_views/components/component_template.h"

#include "frame/scenes/scene_widgets.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"

namespace hollin {

platform::ui::Image& AddImageLayer(platform::Transform& parent, const char* name,
                                   const platform::SpriteReference& sprite, float inset) {
  platform::GameObject& object = SceneWidgets::UiStretched(parent, name);
  // On stretched anchors sizeDelta is relative to the parent's size: an inset of 18 gives -36,
  // which is 18 off each side.
  platform::ui::RectOf(object).set_sizeDelta({-2 * inset, -2 * inset});
  auto& image = object.AddComponent<platform::ui::Image>();
  image.set_sprite(sprite.name);
  image.raycastTarget = false;
  return image;
}

platform::ui::Image& AddCornerPicture(platform::Transform& parent, const platform::SpriteReference& sprite,
                                      platform::Vector2 anchorMin, platform::Vector2 anchorMax) {
  auto& picture = SlotUiObject("Marker", &parent, anchorMin, anchorMax).AddComponent<platform::ui::Image>();
  picture.set_sprite(sprite.name);
  picture.set_preserveAspect(true);
  picture.raycastTarget = false;
  return picture;
}

}  // namespace hollin
