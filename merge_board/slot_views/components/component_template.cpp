#include "merge_board/slot_views/components/component_template.h"

#include "frame/scenes/scene_widgets.h"

namespace hollin {

platform::ui::Image& AddImageLayer(platform::Transform& parent, const char* name,
                                   const platform::SpriteReference& sprite, float inset) {
  platform::GameObject& object = SceneWidgets::UiStretched(parent, name);
  platform::ui::RectOf(object).set_sizeDelta({-2 * inset, -2 * inset});
  auto& image = object.AddComponent<platform::ui::Image>();
  image.set_sprite(sprite.name);
  image.raycastTarget = false;
  return image;
}

}  // namespace hollin
