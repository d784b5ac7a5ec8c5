/*
 * Assembles dialog parts from the plain scene widgets by adding images, text, buttons and
 * localization links. Panel, Label and Button each create a centred child of the given parent and
 * return a reference, so the caller can nest further parts or store them in a view.
 */
#include "ui/components/dialog_widgets.h"

#include <utility>

#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "ui/localization/localized_text_link.h"

namespace hollin {

namespace ui = platform::ui;
using platform::GameObject;

GameObject& DialogWidgets::DimmedRoot(std::string name, int sortingOrder) {
  GameObject& root = SceneWidgets::CanvasRoot(std::move(name), sortingOrder);
  // Lets the canvas take pointer input; the buttons below this root depend on it.
  root.AddComponent<ui::GraphicRaycaster>();
  SceneWidgets::FullScreenPanel(root.transform(), "Background", DIM);
  return root;
}

GameObject& DialogWidgets::Panel(platform::Transform& parent, std::string name, platform::Vector2 size,
                                 platform::Vector2 offset) {
  GameObject& panel = SceneWidgets::Centred(parent, std::move(name), size, offset);
  panel.AddComponent<ui::Image>().set_sprite("ui_panel");
  return panel;
}

ui::Text& DialogWidgets::Label(platform::Transform& parent, std::string name, platform::Vector2 size,
                               platform::Vector2 offset, float fontSize, const std::string& key,
                               platform::Color color) {
  GameObject& object = SceneWidgets::Centred(parent, std::move(name), size, offset);
  auto& label = object.AddComponent<ui::Text>();
  label.set_fontSize(fontSize);
  label.set_alignment(ui::TextAlignment::Center);
  label.set_wordWrapping(true);
  label.set_color(color);
  // A label may lie over a button, as in Button below, and must not catch the clicks meant for it.
  label.raycastTarget = false;
  // Without a key no link is added, and the text is left for the caller to set.
  if (!key.empty()) {
    object.AddComponent<LocalizedTextLink>().Setup(key);
  }
  return label;
}

ui::Button& DialogWidgets::Button(platform::Transform& parent, std::string name, platform::Vector2 size,
                                  platform::Vector2 offset, const std::string& key, float fontSize) {
  GameObject& object = SceneWidgets::Centred(parent, std::move(name), size, offset);
  object.AddComponent<ui::Image>().set_sprite("ui_button");
  auto& button = object.AddComponent<ui::Button>();
  // The label has the button's own size and no offset, so its text is centred and wraps at the
  // button's width. It is white instead of the default INK.
  if (!key.empty()) Label(object.transform(), "Label", size, {}, fontSize, key, {1, 1, 1, 1});
  return button;
}

}  // namespace hollin
