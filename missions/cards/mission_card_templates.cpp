// The card templates of the missions panel, one per card kind, as a designer would have built them.

#include "frame/scenes/scene_widgets.h"
#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/items_mission_card_controller.h"
#include "missions/cards/mission_card_container_button_controller.h"
#include "missions/info/mission_screen_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;

constexpr platform::Vector2 CARD_SIZE{280, 180};
constexpr platform::Vector2 ITEM_SIZE{120, 156};
constexpr Color CARD{0.98f, 0.94f, 0.84f, 1};
constexpr Color INK = MissionScreenWidgets::INK;
constexpr Color DONE_INK{0.18f, 0.45f, 0.12f, 1};
constexpr Color FRAME{0.85f, 0.76f, 0.6f, 1};
constexpr Color DONE_FRAME{0.45f, 0.72f, 0.3f, 1};
constexpr Color BACK{1, 0.98f, 0.93f, 1};
constexpr Color DONE_BACK{0.86f, 0.95f, 0.76f, 1};

ui::Image& Picture(GameObject& object, const char* sprite, Color color = {1, 1, 1, 1}) {
  return MissionScreenWidgets::Picture(object, sprite, color);
}

MissionCardItemView& ItemView(platform::Transform& parent, const char* name, float x) {
  GameObject& object = SceneWidgets::Centred(parent, name, ITEM_SIZE, {x, 0});
  auto& view = object.AddComponent<MissionCardItemView>();
  view.frame = &Picture(object, "ui_panel", FRAME);
  GameObject& inner =
      SceneWidgets::Centred(object.transform(), "Background", {ITEM_SIZE.x - 12, ITEM_SIZE.y - 12});
  view.background = &Picture(inner, "ui_panel", BACK);
  view.icon = &Picture(SceneWidgets::Centred(object.transform(), "Icon", {86, 86}, {0, 18}), "");
  auto& label = SceneWidgets::CentredLabel(
      SceneWidgets::Centred(object.transform(), "Progress", {ITEM_SIZE.x, 44}, {0, -50}).transform(), "Label",
      34);
  label.raycastTarget = false;
  view.progressLabel = &label;
  GameObject& tick = SceneWidgets::Centred(object.transform(), "Achieved", {44, 44}, {40, 52});
  Picture(tick, "checkmark");
  view.achieved = &tick;
  view.iconLabelInProgressColor = INK;
  view.iconLabelCompletableColor = DONE_INK;
  view.frameInProgressColor = FRAME;
  view.frameCompletableColor = DONE_FRAME;
  view.backgroundInProgressColor = BACK;
  view.backgroundCompletableColor = DONE_BACK;
  return view;
}

// The whole card is its button; the pictures on it let taps through.
GameObject& BuildItemsMissionCard(platform::Transform* parent) {
  GameObject& card = ui::CreateUiObject(ItemsMissionCardController::PREFAB, parent);
  ui::RectOf(card).set_sizeDelta(CARD_SIZE);
  auto& commons = card.AddComponent<MissionCardControllerCommons>();
  auto& controller = card.AddComponent<ItemsMissionCardController>();
  GameObject& root = SceneWidgets::UiStretched(card.transform(), "Root");
  commons.rootTransform = &ui::RectOf(root);
  commons.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  auto& plate = root.AddComponent<ui::Image>();
  plate.set_sprite("ui_panel");
  plate.set_color(CARD);
  root.AddComponent<ui::Button>();
  commons.controllerContainerButton = &root.AddComponent<MissionCardContainerButtonController>();
  controller.itemView1 = &ItemView(root.transform(), "ItemView1", -CARD_SIZE.x / 4 + 4);
  controller.itemView2 = &ItemView(root.transform(), "ItemView2", CARD_SIZE.x / 4 - 4);
  return card;
}

PLATFORM_PREFAB("ItemsMissionCard", &BuildItemsMissionCard);

}  // namespace

}  // namespace hollin
