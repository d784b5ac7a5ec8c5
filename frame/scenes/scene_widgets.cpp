/*
 * Builds scene objects in code by creating an object, setting its rect and adding the component
 * that draws it or lays it out. Panels and labels start from Stretched, and CentredRow joins
 * Centred and Row. The helpers return references to what they made so that the caller can go on
 * configuring it.
 */
#include "frame/scenes/scene_widgets.h"

#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"

namespace hollin {

namespace {

// With the anchors on the parent's opposite corners, the size delta is the difference from the
// parent's size, so zero matches it: in an 800 x 600 parent the child is 800 x 600 and follows
// later resizing.
platform::GameObject& Stretched(platform::Transform& parent, std::string name) {
  auto& object =
      platform::GameObject::CreateWithTransform<platform::ui::RectTransform>(std::move(name), &parent);
  auto& rect = static_cast<platform::ui::RectTransform&>(object.transform());
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  rect.set_sizeDelta({0, 0});
  return object;
}

}  // namespace

platform::GameObject& SceneWidgets::CanvasRoot(std::string name, int sortingOrder) {
  auto& root = platform::GameObject::CreateWithTransform<platform::ui::RectTransform>(std::move(name));
  root.AddComponent<platform::ui::Canvas>().sortingOrder = sortingOrder;
  return root;
}

platform::GameObject& SceneWidgets::UiStretched(platform::Transform& parent, std::string name) {
  platform::GameObject& object = platform::ui::CreateUiObject(std::move(name), &parent);
  platform::ui::RectTransform& rect = platform::ui::RectOf(object);
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  rect.set_sizeDelta({0, 0});
  rect.set_anchoredPosition({0, 0});
  return object;
}

// Both anchors share one point, so here the size delta is the size itself, and the middle pivot
// makes the offset run from centre to centre. A 200 x 100 child at offset (0, 50) in an 800 x 600
// parent spans x 300 to 500 and y 300 to 400 from the bottom left.
platform::GameObject& SceneWidgets::Centred(platform::Transform& parent, std::string name,
                                            platform::Vector2 size, platform::Vector2 offset) {
  platform::GameObject& object = platform::ui::CreateUiObject(std::move(name), &parent);
  platform::ui::RectTransform& rect = platform::ui::RectOf(object);
  rect.set_anchorMin({0.5f, 0.5f});
  rect.set_anchorMax({0.5f, 0.5f});
  rect.set_pivot({0.5f, 0.5f});
  rect.set_sizeDelta(size);
  rect.set_anchoredPosition(offset);
  return object;
}

platform::ui::HorizontalLayoutGroup& SceneWidgets::CentredRow(platform::Transform& parent, std::string name,
                                                              platform::Vector2 size,
                                                              platform::Vector2 offset, float spacing) {
  return Row(Centred(parent, std::move(name), size, offset), spacing);
}

platform::ui::HorizontalLayoutGroup& SceneWidgets::Row(platform::GameObject& object, float spacing) {
  auto& layout = object.AddComponent<platform::ui::HorizontalLayoutGroup>();
  layout.spacing = spacing;
  layout.childAlignment = platform::ui::TextAnchor::MiddleCenter;
  // Without expansion, spare width stays outside the row instead of widening the gaps. Three
  // children 100 wide with spacing 10 take 320, which leaves 40 on either side in a row 400 wide
  // without padding.
  layout.childForceExpandWidth = false;
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  return layout;
}

// The panel covers its parent, so it fills the screen only if the parent does.
platform::GameObject& SceneWidgets::FullScreenPanel(platform::Transform& parent, std::string name,
                                                    platform::Color color) {
  platform::GameObject& panel = Stretched(parent, std::move(name));
  panel.AddComponent<platform::ui::Image>().set_color(color);
  return panel;
}

platform::ui::Text& SceneWidgets::CentredLabel(platform::Transform& parent, std::string name,
                                               float fontSize) {
  auto& label = Stretched(parent, std::move(name)).AddComponent<platform::ui::Text>();
  label.set_fontSize(fontSize);
  // The rect spans the whole parent, so it is this alignment that centres the text.
  label.set_alignment(platform::ui::TextAlignment::Center);
  return label;
}

}  // namespace hollin
