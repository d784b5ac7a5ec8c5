/*
 * Builds a small scene in code that exercises input, text, clipping, scrolling and tweening.
 * Registering only hands BuildDemoScene to the scene manager under the scene's name; the objects
 * are made when that scene is loaded. Place and Stretch are the two ways an object is laid out, at
 * a fixed rectangle or filling its parent, and AddLabel puts text on either. After the build, a
 * click handler and an endless back-and-forth tween keep the scene moving.
 */
#include "app/demo_scene.h"

#include <memory>
#include <string>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/standalone_input_module.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/tween/canvas_shortcuts.h"
#include "platform/tween/tween.h"

namespace hollin::app {
namespace {

using platform::GameObject;
using platform::Rect;
using platform::Transform;
using platform::Vector2;
namespace ui = platform::ui;

// A UI object placed by its screen rectangle inside a full-screen parent.
GameObject& Place(const char* name, Transform& parent, Rect rect) {
  GameObject& object = ui::CreateUiObject(name, &parent);
  ui::RectTransform& t = ui::RectOf(object);
  // With both anchors and the pivot on the parent's lower left corner, sizeDelta is the plain size
  // and anchoredPosition the offset of the object's own lower left corner. The rectangle is thus
  // relative to the parent, whether that is the canvas or the scroll view, with y growing upwards.
  t.set_anchorMin({0, 0});
  t.set_anchorMax({0, 0});
  t.set_pivot({0, 0});
  t.set_sizeDelta({rect.width, rect.height});
  t.set_anchoredPosition({rect.x, rect.y});
  return object;
}

ui::Text& AddLabel(GameObject& object, std::string text, float size, platform::Color color) {
  auto& label = object.AddComponent<ui::Text>();
  label.set_text(std::move(text));
  label.set_fontSize(size);
  label.set_alignment(ui::TextAlignment::Center);
  label.set_color(color);
  // A label must not catch the pointer: the one on the button covers it completely, and the hit is
  // meant for the button's image below.
  label.raycastTarget = false;
  return label;
}

void Stretch(GameObject& object) {
  ui::RectTransform& t = ui::RectOf(object);
  // Anchored to opposite corners, the object follows its parent's size. sizeDelta is then the
  // difference from that size, so zero means exactly as large.
  t.set_anchorMin({0, 0});
  t.set_anchorMax({1, 1});
  t.set_sizeDelta({0, 0});
  t.set_anchoredPosition({0, 0});
}

void BuildDemoScene(platform::Scene&) {
  GameObject& events = GameObject::Create("EventSystem");
  events.AddComponent<ui::EventSystem>();
  events.AddComponent<ui::StandaloneInputModule>();

  GameObject& canvasObject = ui::CreateUiObject("DemoCanvas");
  canvasObject.AddComponent<ui::Canvas>();
  canvasObject.AddComponent<ui::GraphicRaycaster>();
  Transform& root = canvasObject.transform();

  GameObject& background = ui::CreateUiObject("Background", &root);
  Stretch(background);
  auto& backgroundImage = background.AddComponent<ui::Image>();
  backgroundImage.set_color(DEMO_BACKGROUND_COLOR);
  backgroundImage.raycastTarget = false;

  AddLabel(Place("Title", root, {90, 2000, 900, 140}), "Hollin", 110, {0.25f, 0.2f, 0.15f, 1});

  GameObject& counterObject = Place(DEMO_COUNTER, root, {190, 1300, 700, 100});
  ui::Text& counter =
      AddLabel(counterObject, std::string(DEMO_COUNTER_FORMAT) + "0", 60, {0.25f, 0.2f, 0.15f, 1});

  GameObject& buttonObject = Place(DEMO_BUTTON, root, DEMO_BUTTON_RECT);
  auto& buttonImage = buttonObject.AddComponent<ui::Image>();
  buttonImage.set_color(DEMO_BUTTON_COLOR);
  auto& button = buttonObject.AddComponent<ui::Button>();
  GameObject& buttonLabel = ui::CreateUiObject("Label", &buttonObject.transform());
  Stretch(buttonLabel);
  AddLabel(buttonLabel, "Tap me", 64, platform::Color::white());
  // The counter lives as long as the scene; the handle keeps the lambda safe if it goes first.
  auto clicks = std::make_shared<int>(0);
  platform::Ptr<ui::Text> counterRef(&counter);
  // The handler shares ownership of the count, which therefore outlives this function. A click
  // after the label is gone still counts but writes no text.
  button.onClick.Add(platform::Event<>::Handler::FromLambda([clicks, counterRef] {
    ++*clicks;
    if (auto* text = counterRef.get())
      text->set_text(std::string(DEMO_COUNTER_FORMAT) + std::to_string(*clicks));
  }));

  // A horizontal strip of sprite tiles, clipped to its viewport.
  GameObject& scrollObject = Place(DEMO_SCROLL_VIEW, root, {90, 800, 900, 300});
  auto& scrollBack = scrollObject.AddComponent<ui::Image>();
  scrollBack.set_color({0.8f, 0.75f, 0.66f, 1});
  scrollObject.AddComponent<ui::RectMask2D>();
  auto& scroll = scrollObject.AddComponent<ui::ScrollRect>();
  // The content is exactly as tall as the viewport, 300, so there is only a sideways distance to
  // scroll.
  scroll.vertical = false;
  const char* tiles[] = {"coin", "gem", "wood", "stone", "flower", "chest", "key", "star"};
  constexpr float TILE = 240, GAP = 30;
  // The width is one gap plus eight tiles with a gap after each: 30 + 8 * 270 = 2190, in a
  // viewport 900 wide. The 8 is the length of `tiles` and has to change with it, or the strip ends
  // too early or too late.
  GameObject& content = Place("Content", scrollObject.transform(), {0, 0, GAP + 8 * (TILE + GAP), 300});
  scroll.content = platform::Ptr<ui::RectTransform>(&ui::RectOf(content));
  float x = GAP;
  for (const char* sprite : tiles) {
    // The sprite's name also names the object. Tiles start at x = 30, 300, 570 and so on to 1920,
    // and 30 above and below a tile of 240 fills the height of 300.
    GameObject& tile = Place(sprite, content.transform(), {x, 30, TILE, TILE});
    tile.AddComponent<ui::Image>().set_sprite(sprite);
    x += TILE + GAP;
  }

  GameObject& tweened = Place(DEMO_TWEENED_IMAGE, root, {140, 400, 200, 200});
  auto& tweenedImage = tweened.AddComponent<ui::Image>();
  tweenedImage.set_sprite("coin");
  tweenedImage.raycastTarget = false;
  // Only x moves, from 140 to 740 in two seconds and back again. The image is 200 wide, so its
  // right edge stops at 940, leaving the same margin of 140 on a screen 1080 wide.
  platform::tween::DOAnchorPosX(ui::RectOf(tweened), 740, 2.0f)
      .SetEase(platform::tween::Ease::InOutSine)
      .SetLoops(-1, platform::tween::LoopType::Yoyo);
}

}  // namespace

void RegisterDemoScene() {
  // The check lets Run call this for every run in one process, as tests may do.
  if (!platform::IsSceneRegistered(DEMO_SCENE)) platform::RegisterScene(DEMO_SCENE, BuildDemoScene);
}

}  // namespace hollin::app
