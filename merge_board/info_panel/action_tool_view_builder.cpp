/*
 * Builds the info panel's object tree in code and hands the finished pieces to the view components
 * through their fields. The two prefab builders at the top are registered by name, and the panel
 * builder later finds them again through the names in the config. The panel itself is one root
 * with a full-size child per state; helpers fill the regular item and generator children, while
 * the empty slot and milestone children are left bare. Positions are worked out from the size
 * passed in, so a caller who resizes the root afterwards would not move the parts with fixed
 * offsets.
 */
#include "merge_board/info_panel/action_tool_view_builder.h"

#include "frame/log/log.h"
#include "frame/scenes/scene_widgets.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/action_tool_view_config.h"
#include "merge_board/info_panel/consumable_charged_generator_info_panel_view.h"
#include "merge_board/info_panel/transformer_action_button.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/mesh_effect.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/clickables/clickable_button.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// Shared by both button prefabs and the button row: the transformer tile takes its side from the
// height, and the row is as high as one button.
constexpr Vector2 BUTTON_SIZE{220, 130};

// Makes a centred text that ignores taps, so a label lying over a button does not keep the tap
// from it. The caller gets the text back to wire it into a view or to switch on auto sizing.
ui::Text& Label(Transform& parent, const char* name, Vector2 size, Vector2 offset, float fontSize,
                ui::TextAlignment alignment) {
  GameObject& object = SceneWidgets::Centred(parent, name, size, offset);
  auto& text = object.AddComponent<ui::Text>();
  text.set_fontSize(fontSize);
  text.set_alignment(alignment);
  text.raycastTarget = false;
  return text;
}

// The panel's pictures let taps through to what lies under them; only its buttons take them.
ui::Image& Picture(GameObject& object) {
  auto& image = object.AddComponent<ui::Image>();
  image.raycastTarget = false;
  return image;
}

// The button's picture is added directly rather than through Picture, so it keeps its default
// raycast setting and can take the tap for the button.
GameObject& BuildActionButton(Transform* parent) {
  GameObject& root = ui::CreateUiObject("ActionButton", parent);
  ui::RectOf(root).set_sizeDelta(BUTTON_SIZE);
  auto& image = root.AddComponent<ui::Image>();
  image.set_sprite("ui_button");
  auto& button = root.AddComponent<ui::Button>();
  // The title stands above the button, not on it: its centre is at 130 / 2 + 24 = 89, so with a
  // height of 40 it spans 69 to 109, while the button ends at 65. A row of these buttons needs
  // that room free above it.
  ui::Text& title = Label(root.transform(), "Title", {BUTTON_SIZE.x, 40}, {0, BUTTON_SIZE.y / 2 + 24}, 28,
                          ui::TextAlignment::Center);
  ui::Text& text = Label(root.transform(), "Label", BUTTON_SIZE, {}, 40, ui::TextAlignment::Center);
  // A long word ("Überspringen") shrinks to the button rather than break.
  title.set_fontSizeMin(16);
  title.set_enableAutoSizing(true);
  text.set_fontSizeMin(20);
  text.set_enableAutoSizing(true);
  auto& view = root.AddComponent<ActionButton>();
  view.actionButton = &button;
  view.buttonImage = &image;
  view.buttonTitle = &title;
  view.buttonLabel = &text;
  // Read back from the image, so this has to come after set_sprite; before it, the view would
  // remember a default that is not the button's sprite.
  view.defaultButtonImageSprite = image.sprite();
  return root;
}

// Registers the builder under the name a PrefabReference carries. Renaming it here without
// changing the config makes Template log an error and return null.
PLATFORM_PREFAB("ActionButton", &BuildActionButton);

// A requirement of a transformer: a tile with the required item or currency and the amount still
// wanted. The whole tile is the button; the backgrounds mark a requirement nothing on the boards can
// meet yet (dark) or one fulfilled (light, tinted green).
GameObject& BuildTransformerActionButton(Transform* parent) {
  // A square of 130 by 130, as high as an action button, so both kinds line up in one row.
  constexpr Vector2 TILE_SIZE{BUTTON_SIZE.y, BUTTON_SIZE.y};
  GameObject& root = ui::CreateUiObject("TransformerActionButton", parent);
  ui::RectOf(root).set_sizeDelta(TILE_SIZE);
  auto& view = root.AddComponent<TransformerActionButton>();
  // The children are made from back to front: the two state backgrounds, the button, then the icon
  // and the amount.
  GameObject& required = SceneWidgets::UiStretched(root.transform(), "RequiredStateBg");
  Picture(required).set_sprite("ui_slot_dark");
  GameObject& completed = SceneWidgets::UiStretched(root.transform(), "CompletedStateBg");
  ui::Image& completedImage = Picture(completed);
  completedImage.set_sprite("ui_slot_light");
  completedImage.set_color({0.55f, 0.85f, 0.45f, 1});
  GameObject& container = SceneWidgets::UiStretched(root.transform(), "ButtonContainer");
  // Not made through Picture, which would turn raycasts off; this image is the surface that
  // receives the tap for the whole tile.
  container.AddComponent<ui::Image>().set_sprite("ui_button");
  container.AddComponent<ui::Button>();
  view.actionButton = &container.AddComponent<ClickableButton>();
  GameObject& icon = SceneWidgets::Centred(root.transform(), "ItemIcon", {96, 96}, {0, 10});
  view.itemIcon = &Picture(icon);
  auto& outline = icon.AddComponent<ui::Shadow>();
  outline.effectColor = {1, 1, 1, 0.8f};
  outline.effectDistance = {3, -3};
  view.itemIconOutline = &outline;
  // Centred at -130 / 2 + 24 = -41 with a height of 44, the amount spans -63 to -19 and so stays
  // just inside the tile's lower edge at -65, overlapping the foot of the icon.
  view.amountLabel = &Label(root.transform(), "AmountLabel", {TILE_SIZE.x, 44}, {0, -TILE_SIZE.y / 2 + 24},
                            34, ui::TextAlignment::Center);
  view.labelDefaultColor = {0.35f, 0.23f, 0.12f, 1};
  view.labelActionNotAvailableColor = {0.85f, 0.2f, 0.15f, 1};
  view.requiredStateBg = &required;
  view.completedStateBg = &completed;
  view.buttonContainer = &container;
  return root;
}

PLATFORM_PREFAB("TransformerActionButton", &BuildTransformerActionButton);

// The template object of `reference` parked inactive under `templates`; null for no or an unknown prefab.
GameObject* Template(const platform::PrefabReference& reference, Transform& templates) {
  // An empty reference is an allowed setting and stays silent; a name that no prefab answers to is
  // logged below.
  if (reference.empty()) return nullptr;
  const platform::Prefab* prefab = platform::Prefab::Find(reference.name);
  if (prefab == nullptr) {
    Log::Error("ActionToolViewConfig: the template {0} is not a known prefab", reference.name);
    return nullptr;
  }
  GameObject* object = platform::Object::Instantiate(*prefab, &templates);
  // Switched off itself as well as through its parent, so moving it out of the inactive parent
  // would not make it show.
  object->SetActive(false);
  return object;
}

// Makes a full-size child, marks it with its state and enters it in the view's list of state
// objects. The behaviour is returned so that the caller can reach the object and fill it.
ActionToolViewStateBehaviour& StateObject(ActionToolView& view, const char* name, ActionToolViewState state) {
  GameObject& object = SceneWidgets::UiStretched(view.transform(), name);
  auto& behaviour = object.AddComponent<ActionToolViewStateBehaviour>();
  behaviour.state = state;
  view.stateBehaviours.emplace_back(&behaviour);
  return behaviour;
}

// Fills the part with two independent branches: the description with icon and label, and the row
// of buttons. The row starts empty, since buttons are registered later for the item shown.
void BuildRegularItemPart(ActionToolView& view, Transform& part, Vector2 size) {
  GameObject& description = SceneWidgets::UiStretched(part, "DescriptionPanel");
  // The group covers the icon and the label but not the buttons, which hang from the part itself,
  // so changing its alpha leaves the buttons as they are.
  view.descriptionPanelCanvasGroup = &description.AddComponent<ui::CanvasGroup>();
  // The centre lies 80 from the left and top edges; half of 120 is 60, which leaves a margin of
  // 20.
  GameObject& icon = SceneWidgets::Centred(description.transform(), "IconContainer", {120, 120},
                                           {-size.x / 2 + 80, size.y / 2 - 80});
  view.iconContainer = &icon;
  GameObject& iconImage = SceneWidgets::UiStretched(icon.transform(), "Icon");
  view.iconImage = &Picture(iconImage);
  // Starts hidden so that texts without a picture do not show a blank square.
  icon.SetActive(false);
  // The label takes the panel's height right of the icon; the view narrows it to end left of the
  // buttons (and their titles), which sit in the bottom right corner at their own sizes.
  ui::Text& label = Label(description.transform(), "Label", {size.x - 200, size.y - 40}, {60, 0}, 36,
                          ui::TextAlignment::TopLeft);
  // Its text shrinks until it fits the room left beside the buttons.
  label.set_fontSizeMin(ActionToolView::LABEL_MIN_FONT_SIZE);
  label.set_enableAutoSizing(true);
  view.label = &label;
  // The row is 20 short of the panel on the left, right and bottom.
  GameObject& buttons = SceneWidgets::Centred(part, "ButtonsContainer", {size.x - 40, BUTTON_SIZE.y},
                                              {0, -size.y / 2 + BUTTON_SIZE.y / 2 + 20});
  auto& layout = buttons.AddComponent<ui::HorizontalLayoutGroup>();
  layout.childAlignment = ui::TextAnchor::MiddleRight;
  layout.spacing = 20;
  // With control and forced expansion both off, the layout only places the buttons and leaves
  // their sizes alone. Two buttons of 220 with the spacing of 20 take 460, counted from the right
  // edge.
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  view.buttonsContainer = &ui::RectOf(buttons);
}

// The view component sits on the state object itself, so switching that object on or off calls its
// OnEnable and OnDisable, and with them starts or stops its following of the balance.
void BuildGeneratorPart(ActionToolView& view, Transform& part, Vector2 size) {
  auto& panel = part.gameObject().AddComponent<ConsumableChargedGeneratorInfoPanelView>();
  panel.nameLabel =
      &Label(part, "Name", {size.x - 200, 60}, {60, size.y / 2 - 50}, 40, ui::TextAlignment::Left);
  GameObject& icon = SceneWidgets::Centred(part, "Icon", {120, 120}, {-size.x / 2 + 80, 0});
  panel.iconImage = &Picture(icon);
  // The bar leaves 180 free on each side. In a panel 1000 wide it runs from -320 to 320, while the
  // icon ends at -360 and the reward begins at 360.
  const Vector2 barSize{size.x - 360, 48};
  GameObject& bar = SceneWidgets::Centred(part, "ProgressBar", barSize, {0, -20});
  Picture(bar).set_color({0.2f, 0.15f, 0.1f, 0.6f});
  GameObject& fillerMask = SceneWidgets::UiStretched(bar.transform(), "FillerArea");
  // The filler shows progress by sliding left, and this mask cuts off what leaves the bar. The
  // progress label is a child of the bar, outside the mask, so it is not clipped.
  fillerMask.AddComponent<ui::RectMask2D>();
  GameObject& filler = SceneWidgets::UiStretched(fillerMask.transform(), "Filler");
  Picture(filler).set_color({0.4f, 0.75f, 0.3f, 1});
  panel.progressBarFiller = &ui::RectOf(filler);
  panel.progressBarLabel =
      &Label(bar.transform(), "ProgressLabel", barSize, {}, 34, ui::TextAlignment::Center);
  GameObject& reward = SceneWidgets::Centred(part, "RewardBackground", {120, 120}, {size.x / 2 - 80, 0});
  panel.rewardBackground = &Picture(reward);
  GameObject& rewardImage = SceneWidgets::UiStretched(reward.transform(), "Reward");
  panel.rewardImage = &Picture(rewardImage);
  view.consumableChargedGeneratorView = &panel;
}

}  // namespace

// Returns the view wired and in state None. A null config is allowed: the panel is still complete,
// but colours, button records and templates keep the view's own defaults.
ActionToolView& BuildActionToolView(Transform& parent, Vector2 size, Vector2 offset,
                                    const ActionToolViewConfig* config) {
  GameObject& root = SceneWidgets::Centred(parent, "ActionToolView", size, offset);
  Picture(root).set_sprite("ui_panel");
  auto& view = root.AddComponent<ActionToolView>();

  StateObject(view, "EmptySlotState", ActionToolViewState::EmptySlot);
  BuildRegularItemPart(
      view, StateObject(view, "RegularItemState", ActionToolViewState::RegularItem).transform(), size);
  view.milestoneActivityGeneratorView =
      &StateObject(view, "MilestoneActivityGeneratorState", ActionToolViewState::MilestoneActivityGenerator)
           .gameObject();
  BuildGeneratorPart(
      view,
      StateObject(view, "ConsumableChargedGeneratorState", ActionToolViewState::ConsumableChargedGenerator)
          .transform(),
      size);
  // Called after all four state objects have been entered in the view's list; none of them carries
  // None.
  view.SetState(ActionToolViewState::None);

  if (config == nullptr) return view;
  view.titleColor = config->titleColor;
  view.bodyColor = config->bodyColor;
  view.actionsInfo = config->actionsInfo;
  GameObject& templates = GameObject::Create("Templates", &root.transform());
  // Switched off before anything is put inside, so no template is ever active in the scene, not
  // even for the moment between its creation and its own SetActive(false).
  templates.SetActive(false);
  if (GameObject* button = Template(config->actionButtonTemplate, templates.transform()))
    view.actionButtonTemplate = button->GetComponent<ActionButton>();
  // Kept as a whole object, unlike the two button templates, of which the view keeps the
  // component. A null result is stored as it is.
  view.rechargeGeneratorOptionsPopupExtraContentTemplate =
      Template(config->rechargeGeneratorOptionsPopupExtraContentTemplate, templates.transform());
  if (GameObject* button = Template(config->transformerButtonTemplate, templates.transform()))
    view.transformerButtonTemplate = button->GetComponent<TransformerActionButton>();
  return view;
}

}  // namespace hollin
