// The card templates of the missions panel, one per card kind, as a designer would have built them.

#include "frame/scenes/scene_widgets.h"
#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/background_mission_card_controller.h"
#include "missions/cards/icon_and_title_mission_card_controller.h"
#include "missions/cards/items_mission_card_controller.h"
#include "missions/cards/mission_card_container_button_controller.h"
#include "missions/info/countdown_text.h"
#include "missions/info/mission_screen_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/links/game_object_linker.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;

// Positions below are offsets from the parent's centre, so the card reaches from -140 to 140
// across and from -90 to 90 up.
constexpr platform::Vector2 CARD_SIZE{280, 180};
constexpr platform::Vector2 ITEM_SIZE{120, 156};
constexpr Color CARD{0.98f, 0.94f, 0.84f, 1};
constexpr Color INK = MissionScreenWidgets::INK;
constexpr Color DONE_INK{0.18f, 0.45f, 0.12f, 1};
constexpr Color FRAME{0.85f, 0.76f, 0.6f, 1};
constexpr Color DONE_FRAME{0.45f, 0.72f, 0.3f, 1};
constexpr Color BACK{1, 0.98f, 0.93f, 1};
constexpr Color DONE_BACK{0.86f, 0.95f, 0.76f, 1};
// Frame tints by mission type.
constexpr Color LANDMARK_TINT{0.93f, 0.74f, 0.2f, 1};
constexpr Color AREA_UNLOCK_TINT{0.36f, 0.72f, 0.3f, 1};
constexpr Color DAILY_TINT{0.3f, 0.55f, 0.9f, 1};
constexpr Color REACH_LEVEL_TINT{0.58f, 0.36f, 0.8f, 1};
constexpr Color BAR_BACK{0.55f, 0.45f, 0.33f, 1};
constexpr Color BAR_FILL{0.45f, 0.72f, 0.3f, 1};
constexpr Color BUTTON_IN_PROGRESS{0.98f, 0.94f, 0.84f, 1};
constexpr Color BUTTON_COMPLETABLE{0.45f, 0.72f, 0.3f, 1};
// Added on each side of the card, which makes the frame 296 by 196 behind a plate of 280 by 180,
// so only a rim of 8 shows.
constexpr float FRAME_WIDTH = 8;

ui::Image& Picture(GameObject& object, const char* sprite, Color color = {1, 1, 1, 1}) {
  return MissionScreenWidgets::Picture(object, sprite, color);
}

MissionCardItemView& ItemView(platform::Transform& parent, const char* name, float x) {
  GameObject& object = SceneWidgets::Centred(parent, name, ITEM_SIZE, {x, 0});
  auto& view = object.AddComponent<MissionCardItemView>();
  view.frame = &Picture(object, "ui_panel", FRAME);
  // At 108 by 144 inside the 120 by 156 frame, it leaves a border of 6 all round in the frame's
  // colour.
  GameObject& inner =
      SceneWidgets::Centred(object.transform(), "Background", {ITEM_SIZE.x - 12, ITEM_SIZE.y - 12});
  view.background = &Picture(inner, "ui_panel", BACK);
  view.icon = &Picture(SceneWidgets::Centred(object.transform(), "Icon", {86, 86}, {0, 18}), "");
  // The box reaches from -72 to -28, just under the icon, whose lower edge is at -25.
  auto& label = SceneWidgets::CentredLabel(
      SceneWidgets::Centred(object.transform(), "Progress", {ITEM_SIZE.x, 44}, {0, -50}).transform(), "Label",
      34);
  label.raycastTarget = false;
  view.progressLabel = &label;
  // Sits over the icon's upper right corner: it covers 18 to 62 across and 30 to 74 up, while the
  // icon ends at 43 and 61.
  GameObject& tick = SceneWidgets::Centred(object.transform(), "Achieved", {44, 44}, {40, 52});
  Picture(tick, "checkmark");
  view.achieved = &tick;
  // The view's own defaults are all white, so a pair left out here would show no difference
  // between in progress and completable.
  view.iconLabelInProgressColor = INK;
  view.iconLabelCompletableColor = DONE_INK;
  view.frameInProgressColor = FRAME;
  view.frameCompletableColor = DONE_FRAME;
  view.backgroundInProgressColor = BACK;
  view.backgroundCompletableColor = DONE_BACK;
  return view;
}

// A label on the card that lets taps through to the card's button.
ui::Text& CardLabel(platform::Transform& parent, const char* name, platform::Vector2 size,
                    platform::Vector2 at, float fontSize) {
  // Makes two objects, a box with the given name, size and place and a "Label" inside it, and
  // returns the text of the inner one.
  ui::Text& label = SceneWidgets::CentredLabel(SceneWidgets::Centred(parent, name, size, at).transform(),
                                               "Label", fontSize);
  label.raycastTarget = false;
  return label;
}

// The part every card kind shares: the tinted frame behind the plate, the group bar along the bottom,
// the decoration slots and the button's "Open"/"Go" tag. The whole card is its button; the pictures
// on it let taps through.
MissionCardControllerCommons& CommonParts(GameObject& card, GameObject& root) {
  // The commons go on the card itself, while the canvas group, button and linker go on the root
  // below it.
  auto& commons = card.AddComponent<MissionCardControllerCommons>();
  commons.rootTransform = &ui::RectOf(root);
  commons.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  GameObject& frame = SceneWidgets::Centred(root.transform(), "Frame",
                                            {CARD_SIZE.x + 2 * FRAME_WIDTH, CARD_SIZE.y + 2 * FRAME_WIDTH});
  ui::Image& frameImage = Picture(frame, "ui_panel");
  frameImage.raycastTarget = false;
  // Starts hidden, as does the group bar below; the commons keep pointers to both, so they can be
  // reached while inactive.
  frame.SetActive(false);
  commons.genericMissionFrame = &frameImage;
  GameObject& plate = SceneWidgets::UiStretched(root.transform(), "Plate");
  // The one picture here that takes taps. It fills the root, where the button sits; with this off,
  // a tap on the bare plate would have nothing to hit.
  Picture(plate, "ui_panel", CARD).raycastTarget = true;
  commons.landmarkMissionFrameTint = LANDMARK_TINT;
  commons.areaUnlockMissionFrameTint = AREA_UNLOCK_TINT;
  commons.dailyMissionFrameTint = DAILY_TINT;

  // 240 wide and centred at -86, so it covers -92 to -80 and hangs 2 below the card's lower edge.
  GameObject& bar = SceneWidgets::Centred(root.transform(), "GroupProgress", {CARD_SIZE.x - 40, 12},
                                          {0, -CARD_SIZE.y / 2 + 4});
  Picture(bar, "ui_panel", BAR_BACK).raycastTarget = false;
  ui::Image& fill = Picture(SceneWidgets::UiStretched(bar.transform(), "Fill"), "ui_panel", BAR_FILL);
  fill.raycastTarget = false;
  // A filled image shows a part of itself by its fill amount, so progress needs no change of size.
  fill.set_type(ui::ImageType::Filled);
  fill.set_fillMethod(ui::FillMethod::Horizontal);
  bar.SetActive(false);
  commons.groupProgressContainer = &bar;
  commons.groupProgressFill = &fill;
  commons.decoContainer = &SceneWidgets::UiStretched(root.transform(), "Deco").transform();
  commons.decoOverlayContainer = &SceneWidgets::UiStretched(root.transform(), "DecoOverlay").transform();

  // Added before the container button controller, whose Awake looks for a button on this same
  // object.
  root.AddComponent<ui::Button>();
  auto& button = root.AddComponent<MissionCardContainerButtonController>();
  // Centred at 88, 84: it ends 4 short of the card's right edge and stands 11 above its top.
  GameObject& tag = SceneWidgets::Centred(root.transform(), "ButtonVisuals", {96, 34},
                                          {CARD_SIZE.x / 2 - 52, CARD_SIZE.y / 2 - 6});
  button.buttonVisualsImage = &Picture(tag, "ui_panel", BUTTON_IN_PROGRESS);
  button.buttonVisualsImage->raycastTarget = false;
  ui::Text& tagLabel = CardLabel(tag.transform(), "Text", {96, 34}, {0, 0}, 22);
  tagLabel.set_color(INK);
  button.buttonVisualsLabel = &tagLabel;
  button.buttonVisualsContainer = &tag;
  button.inProgressButtonColor = BUTTON_IN_PROGRESS;
  button.completableButtonColor = BUTTON_COMPLETABLE;
  commons.controllerContainerButton = &button;
  commons.controllerContainerGameObjectLinker = &root.AddComponent<GameObjectLinker>();
  return commons;
}

// A card of the controller's kind with the common parts on its root.
template <class Controller>
Controller& NewCard(platform::Transform* parent) {
  // Each controller used here has to offer a PREFAB name, which becomes the name of the card's
  // object.
  GameObject& card = ui::CreateUiObject(Controller::PREFAB, parent);
  ui::RectOf(card).set_sizeDelta(CARD_SIZE);
  // The common parts are built before the controller is added, so they are in place when a builder
  // asks the controller for its root. The root stretches with the card and takes its size from the
  // line above.
  CommonParts(card, SceneWidgets::UiStretched(card.transform(), "Root"));
  return card.AddComponent<Controller>();
}

// The root pointer is not tested, so this is only for controllers that come from NewCard.
platform::Transform& RootOf(const AMissionCardController& controller) {
  return controller.RootTransform()->transform();
}

GameObject& BuildItemsMissionCard(platform::Transform* parent) {
  auto& controller = NewCard<ItemsMissionCardController>(parent);
  platform::Transform& root = RootOf(controller);
  // The centres fall at -66 and 66. With views 120 wide they cover -126 to -6 and 6 to 126, which
  // leaves 12 between them and 14 to each edge of the card.
  controller.itemView1 = &ItemView(root, "ItemView1", -CARD_SIZE.x / 4 + 4);
  controller.itemView2 = &ItemView(root, "ItemView2", CARD_SIZE.x / 4 - 4);
  return controller.gameObject();
}

// An icon with its small label on the left, the title beside it and, under the title, the countdown
// bar of a running time objective.
GameObject& BuildIconAndTitleMissionCard(platform::Transform* parent) {
  auto& controller = NewCard<IconAndTitleMissionCardController>(parent);
  platform::Transform& root = RootOf(controller);
  // Gives -78, so the 96 wide icon covers -126 to -30, 14 in from the card's left edge.
  const float iconX = -CARD_SIZE.x / 2 + 62;
  ui::Image& icon = Picture(SceneWidgets::Centred(root, "Icon", {96, 96}, {iconX, 10}), "");
  icon.raycastTarget = false;
  controller.missionIcon = &icon;
  // Reaches from -76 to -40, just below the icon, which ends at -38.
  controller.missionIconLabel = &CardLabel(root, "IconLabel", {110, 36}, {iconX, -58}, 26);
  controller.missionIconLabelInProgressColor = INK;
  controller.missionIconLabelCompletableColor = DONE_INK;
  // The text column runs from 62 right of the icon's centre to 12 short of the card's edge: from
  // -16 to 128. That is a width of 144 around a centre of 56, and the centre is what the placing
  // needs.
  const float textX = iconX + 62 + (CARD_SIZE.x / 2 - 12 - (iconX + 62)) / 2;
  const float textWidth = CARD_SIZE.x / 2 - 12 - (iconX + 62);
  ui::Text& title = CardLabel(root, "Title", {textWidth, 80}, {textX, 20}, 26);
  title.set_color(INK);
  controller.missionTitle = &title;
  // Shares the title's column: the title ends at -20 and the bar covers -59 to -29.
  GameObject& bar = SceneWidgets::Centred(root, "TimeBar", {textWidth, 30}, {textX, -44});
  Picture(bar, "ui_panel", BAR_BACK).raycastTarget = false;
  GameObject& fill = SceneWidgets::UiStretched(bar.transform(), "Fill");
  Picture(fill, "ui_panel", BAR_FILL).raycastTarget = false;
  // The controller gets the fill's rectangle, not its image as with the group bar, and this image
  // is not set to the filled type.
  controller.barProgressFill = &ui::RectOf(fill);
  GameObject& countdown = SceneWidgets::UiStretched(bar.transform(), "Countdown");
  auto& countdownText = countdown.AddComponent<CountdownText>();
  ui::Text& countdownLabel = MissionScreenWidgets::Label(countdown, 22);
  countdownLabel.raycastTarget = false;
  countdownText.label = &countdownLabel;
  controller.timeProgressLabel = &countdownText;
  // The whole bar, with its fill and countdown, starts hidden.
  bar.SetActive(false);
  controller.barProgressContainer = &bar;
  controller.reachLevelMissionFrameTint = REACH_LEVEL_TINT;
  return controller.gameObject();
}

// A plate with an icon and a label, for missions that ask for nothing countable.
GameObject& BuildBackgroundMissionCard(platform::Transform* parent) {
  auto& controller = NewCard<BackgroundMissionCardController>(parent);
  platform::Transform& root = RootOf(controller);
  // Leaves 8 of the plate visible on each side.
  GameObject& background = SceneWidgets::Centred(root, "Background", {CARD_SIZE.x - 16, CARD_SIZE.y - 16});
  controller.containerBackground = &Picture(background, "ui_panel", BACK);
  controller.containerBackground->raycastTarget = false;
  controller.containerIcon = &Picture(SceneWidgets::Centred(root, "Icon", {90, 90}, {0, 22}), "icon_level");
  controller.containerIcon->raycastTarget = false;
  // Covers -78 to -34, between the icon's lower edge at -23 and the background's at -82.
  ui::Text& label = CardLabel(root, "Label", {CARD_SIZE.x - 24, 44}, {0, -56}, 26);
  label.set_color(INK);
  controller.containerLabel = &label;
  controller.defaultEmptyMissionBackgroundColor = BACK;
  controller.defaultEmptyMissionIconColor = {1, 1, 1, 1};
  return controller.gameObject();
}

// The config finds templates by these names through Prefab::Find, so a renamed prefab also needs
// its entry in the list changed. This one repeats the text of ItemsMissionCardController::PREFAB,
// which names the built object.
PLATFORM_PREFAB("ItemsMissionCard", &BuildItemsMissionCard);
PLATFORM_PREFAB("IconAndTitleMissionCard", &BuildIconAndTitleMissionCard);
PLATFORM_PREFAB("BackgroundMissionCard", &BuildBackgroundMissionCard);

}  // namespace

}  // namespace hollin
