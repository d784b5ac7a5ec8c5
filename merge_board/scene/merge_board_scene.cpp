// The board scene and the slot view template, as an editor would have wired them. The board canvas is
// a screen-space overlay canvas: one world unit is one screen pixel, so a pointer's screen position is
// used as the dragged item's world position.

#include "frame/configs/config_service.h"
#include "frame/scenes/scene_widgets.h"
#include "merge_board/configs/merge_item_animation_configuration.h"
#include "merge_board/configs/merge_scene_view_config.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/action_tool_view_builder.h"
#include "merge_board/info_panel/action_tool_view_config.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "ui/clickables/clickable_button.h"
#include "ui/components/view_sorting_order_offset.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;

// The board is drawn for 7 x 9 slots of this size.
constexpr float SLOT_SIZE = 140;
// The bottom info panel sits under the board, left of the item-info button.
constexpr platform::Vector2 ACTION_TOOL_SIZE{860, 300};
constexpr platform::Vector2 ACTION_TOOL_OFFSET_FROM_BOARD_BOTTOM{-80, -190};
// The item-info button beside the panel looks like the info buttons of the other screens.
constexpr const char* INFO_BUTTON_SPRITE = "button_info";
constexpr const char* INFO_BUTTON_GLOW_SPRITE = "item_glow";

GameObject& Stretched(const char* name, Transform& parent) {
  return SceneWidgets::UiStretched(parent, name);
}

GameObject& Centred(const char* name, Transform& parent, platform::Vector2 size,
                    platform::Vector2 offset = {}) {
  return SceneWidgets::Centred(parent, name, size, offset);
}

GameObject& BuildMergeSlotView(Transform* parent) {
  GameObject& root = ui::CreateUiObject(MergeSceneView::SLOT_VIEW_TEMPLATE, parent);
  ui::RectOf(root).set_sizeDelta({SLOT_SIZE, SLOT_SIZE});
  // The slot's hit target: invisible, but hit-tested.
  auto& hitTarget = root.AddComponent<ui::Image>();
  hitTarget.set_color({1, 1, 1, 0});
  auto& view = root.AddComponent<MergeSlotView>();
  view.inputTarget = &hitTarget;
  hitTarget.set_enabled(false);

  GameObject& slotUi = Stretched("SlotUiComponents", root.transform());
  view.slotUiComponentsRoot = &ui::RectOf(slotUi);

  GameObject& itemRoot = Stretched("ItemRoot", root.transform());
  auto& itemCanvas = itemRoot.AddComponent<ui::Canvas>();
  itemCanvas.overrideSorting = true;
  auto& offset = itemRoot.AddComponent<ViewSortingOrderOffset>();
  offset.canvas = &itemCanvas;
  offset.offset = view.regularRootSortingDrawOffset;
  view.sortingOrderOffset = &offset;
  view.itemRootTransform = &itemRoot.transform();
  GameObject& itemUi = Stretched("ItemUiComponents", itemRoot.transform());
  view.itemUiComponentsRoot = &ui::RectOf(itemUi);
  return root;
}

PLATFORM_PREFAB("MergeSlotView", &BuildMergeSlotView);

void BuildMergeBoardScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("MergeBoard", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<MergeSceneView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  view.hideOnAwake = true;
  if (ConfigService* configs = ConfigService::TryGet()) {
    view.config = &configs->Load<MergeItemAnimationConfiguration>();
    view.ApplyConfig(configs->Load<MergeSceneViewConfig>());
  }

  GameObject& capture = Stretched("CaptureObjectContainer", root.transform());
  view.captureObjectContainer = &capture;
  GameObject& captureImage = Stretched("CaptureRawImage", capture.transform());
  captureImage.AddComponent<ui::RawImage>().raycastTarget = false;
  view.captureRawImage = &captureImage;
  view.staticObjectContainer = &Stretched("StaticObjectContainer", root.transform());

  GameObject& background = Stretched("BoardBackground", root.transform());
  view.boardBackgroundImage = &background.AddComponent<ui::Image>();
  view.boardBackgroundImage->raycastTarget = false;

  const platform::Vector2 boardSize{SLOT_SIZE * MergeSceneView::REFERENCE_GRID_COLUMNS,
                                    SLOT_SIZE * MergeSceneView::REFERENCE_GRID_ROWS};
  GameObject& slide = Centred("SlideContainer", root.transform(), boardSize);
  view.slideContainer = &ui::RectOf(slide);
  GameObject& grid = Centred("GridView", slide.transform(), boardSize);
  auto& layout = grid.AddComponent<ui::GridLayoutGroup>();
  layout.cellSize = {SLOT_SIZE, SLOT_SIZE};
  layout.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = MergeSceneView::REFERENCE_GRID_COLUMNS;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  view.gridView = &layout;

  GameObject& infoContainer = Centred("InfoButtonContainer", root.transform(), {120, 120},
                                      {boardSize.x / 2 - 60, -boardSize.y / 2 - 90});
  view.infoButtonContainer = &infoContainer;
  // The glow behind the button while the item's family has rewards to collect.
  GameObject& glow = Centred("InfoButtonVfx", infoContainer.transform(), {180, 180});
  auto& glowImage = glow.AddComponent<ui::Image>();
  glowImage.set_sprite(INFO_BUTTON_GLOW_SPRITE);
  glowImage.raycastTarget = false;
  view.infoButtonVfx = &glow;
  GameObject& info = Stretched("InfoButton", infoContainer.transform());
  info.AddComponent<ui::Image>().set_sprite(INFO_BUTTON_SPRITE);
  info.AddComponent<ui::Button>();
  view.infoButton = &info.AddComponent<ClickableButton>();

  // A collection without the panel's values gives a panel without buttons.
  view.actionToolView = &BuildActionToolView(
      root.transform(), ACTION_TOOL_SIZE,
      {ACTION_TOOL_OFFSET_FROM_BOARD_BOTTOM.x, -boardSize.y / 2 + ACTION_TOOL_OFFSET_FROM_BOARD_BOTTOM.y},
      platform::ConfigsCollection::Get().GetConfig<ActionToolViewConfig>());

  view.poolsRoot = &GameObject::Create("PoolsRoot", &root.transform()).transform();
}

PLATFORM_SCENE(MergeSceneController::SCENE_NAME, &BuildMergeBoardScene);

}  // namespace

}  // namespace hollin
