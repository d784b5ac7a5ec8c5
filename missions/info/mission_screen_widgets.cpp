/*
 * Adds images, labels and buttons to canvas objects with shared settings, and empties a parent of
 * its children.
 */
#include "missions/info/mission_screen_widgets.h"

#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"

namespace hollin {

platform::ui::Image& MissionScreenWidgets::Picture(platform::GameObject& object, const std::string& sprite,
                                                   platform::Color color) {
  auto& image = object.AddComponent<platform::ui::Image>();
  image.set_sprite(sprite);
  image.set_color(color);
  image.raycastTarget = false;
  return image;
}

platform::ui::Text& MissionScreenWidgets::Label(platform::GameObject& object, float fontSize) {
  auto& label = object.AddComponent<platform::ui::Text>();
  label.set_fontSize(fontSize);
  label.set_alignment(platform::ui::TextAlignment::Center);
  label.set_wordWrapping(true);
  label.set_color(INK);
  label.raycastTarget = false;
  return label;
}

platform::ui::Button& MissionScreenWidgets::SpriteButton(platform::Transform& parent, const std::string& name,
                                                         platform::Vector2 size, platform::Vector2 offset,
                                                         const std::string& sprite) {
  platform::GameObject& object = SceneWidgets::Centred(parent, name, size, offset);
  // raycastTarget is left untouched here, unlike in Picture, since the image is what receives the
  // button's taps.
  object.AddComponent<platform::ui::Image>().set_sprite(sprite);
  return object.AddComponent<platform::ui::Button>();
}

void MissionScreenWidgets::DestroyChildren(platform::Transform& parent) {
  // Goes from the last child to the first because detaching one shortens the list: going up from 0
  // with three children would remove the first, then skip the second, now at index 0.
  for (int i = parent.childCount() - 1; i >= 0; --i) {
    // The reference is taken while the child still sits at index i; after the detach that index no
    // longer leads to it.
    platform::GameObject& child = parent.GetChild(i)->gameObject();
    child.transform().SetParent(nullptr, false);
    platform::Object::Destroy(&child);
  }
}

}  // namespace hollin
