// The HUD scene "GameUi" as an editor would have wired it: one object with a UIGroup for each HUD
// element, placed by the HUD's config, holding the element's control or, for a control another part
// builds and that does not exist yet, its empty place. Groups start shown, as an editor leaves them: the UI
// states decide only once the tutorial lets them (no tutorial service, no state), and until then every
// control stays reachable.

#include <algorithm>
#include <string_view>

#include "economy/views/hud_counters.h"
#include "frame/configs/config_service.h"
#include "frame/scenes/scene_widgets.h"
#include "merge_board/item_queue/item_queue_view.h"
#include "merge_board/stash/player_inventory_drop_slot.h"
#include "missions/cards/missions_view.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "ui/clickables/clickable_button.h"
#include "ui/hud/game_ui_scene_config.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/states/ui_group.h"
#include "ui/states/ui_group_name.h"
#include "ui/xp/player_level_view.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;

constexpr platform::Color INK{0.25f, 0.2f, 0.15f, 1};
constexpr platform::Color XP_BAR{0.45f, 0.75f, 0.3f, 1};
constexpr platform::Color XP_BAR_BACK{0.8f, 0.9f, 0.6f, 1};
constexpr platform::Color XP_TRACK{0.85f, 0.78f, 0.65f, 1};
constexpr platform::Color CINEMATIC_BAR{0, 0, 0, 1};

// The element's object, at its configured place, shown and hidden as `group` says.
GameObject& Element(Transform& root, const GameUiSceneConfig& config, std::string_view element,
                    UIGroupName group) {
  const HudElementPlace place = config.PlaceOf(element);
  GameObject& object = SceneWidgets::Centred(root, std::string(element), place.size, place.position);
  auto& uiGroup = object.AddComponent<UIGroup>();
  uiGroup.groupName = std::string(platform::EnumName(group));
  return object;
}

// A button over the whole of `parent`; an empty sprite leaves it invisible but hit-tested.
ClickableButton& Button(GameObject& parent, const char* name, const char* sprite) {
  GameObject& object = SceneWidgets::UiStretched(parent.transform(), name);
  auto& image = object.AddComponent<ui::Image>();
  if (*sprite != '\0') {
    image.set_sprite(sprite);
  } else {
    image.set_color({1, 1, 1, 0});
  }
  object.AddComponent<ui::Button>();
  return object.AddComponent<ClickableButton>();
}

// A picture centred on the element, a little inside it, that lets taps through to its button.
void Icon(GameObject& element, const char* sprite) {
  const platform::Vector2 size = ui::RectOf(element).sizeDelta();
  const float side = std::min(size.x, size.y) * 0.7f;
  auto& image = SceneWidgets::Centred(element.transform(), "Icon", {side, side}).AddComponent<ui::Image>();
  image.set_sprite(sprite);
  image.raycastTarget = false;
}

PlayerLevelView& BuildPlayerLevel(GameObject& element) {
  auto& level = element.AddComponent<PlayerLevelView>();
  GameObject& panel = SceneWidgets::UiStretched(element.transform(), "Panel");
  panel.AddComponent<ui::Image>().set_sprite("ui_panel");
  level.levelButton = &Button(panel, "LevelButton", "");

  const platform::Vector2 size = ui::RectOf(element).sizeDelta();
  GameObject& badge =
      SceneWidgets::Centred(element.transform(), "LevelBadge", {size.y, size.y}, {-(size.x - size.y) / 2, 0});
  auto& star = badge.AddComponent<ui::Image>();
  star.set_sprite("xp_ui");
  star.raycastTarget = false;
  auto& label = SceneWidgets::CentredLabel(badge.transform(), "LevelLabel", size.y * 0.4f);
  label.set_color(INK);
  // The star with its number is the part of the button a player aims at.
  label.raycastTarget = false;
  level.hollinLevelLabel = &label;

  const platform::Vector2 barSize{size.x - size.y - 30, size.y * 0.3f};
  const platform::Vector2 barOffset{size.y / 2 + 5, 0};
  auto& track =
      SceneWidgets::Centred(element.transform(), "XpTrack", barSize, barOffset).AddComponent<ui::Image>();
  track.set_color(XP_TRACK);
  track.raycastTarget = false;
  for (const bool front : {false, true}) {
    GameObject& bar = SceneWidgets::Centred(
        element.transform(), front ? "XpProgress" : "XpBackgroundProgress", barSize, barOffset);
    auto& fill = bar.AddComponent<ui::Image>();
    fill.set_type(ui::ImageType::Filled);
    fill.set_fillMethod(ui::FillMethod::Horizontal);
    fill.set_fillAmount(0);
    fill.set_color(front ? XP_BAR : XP_BAR_BACK);
    fill.raycastTarget = false;
    (front ? level.xpProgressImage : level.xpBackgroundProgressImage) = &fill;
  }
  level.xpProgressBarColor = XP_BAR;
  return level;
}

// The two bars slide in over the top and bottom edges; each is anchored on its edge and covers the
// screen from there when at its anchor.
ui::RectTransform& CinematicBar(GameObject& container, const char* name, bool top) {
  GameObject& bar = ui::CreateUiObject(name, &container.transform());
  ui::RectTransform& rect = ui::RectOf(bar);
  const float edge = top ? 1.0f : 0.0f;
  rect.set_anchorMin({0, edge});
  rect.set_anchorMax({1, edge});
  rect.set_pivot({0.5f, edge});
  rect.set_sizeDelta({0, 0});
  auto& image = bar.AddComponent<ui::Image>();
  image.set_color(CINEMATIC_BAR);
  image.raycastTarget = false;
  return rect;
}

void BuildGameUiScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("GameUi", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<GameUiSceneView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  // Half a stack step above the play screen it is placed over, below the next screen stacked.
  view.sortOrderOffset = SceneViewBase::SORTING_ORDER_RANGE / 2;
  view.rootCanvas = view.canvas;
  GameUiSceneConfig fallback;
  const GameUiSceneConfig* config = &fallback;
  if (ConfigService* configs = ConfigService::TryGet()) config = &configs->Load<GameUiSceneConfig>();
  view.ApplyConfig(*config);
  Transform& parent = root.transform();

  view.screenCenter = &SceneWidgets::Centred(parent, "ScreenCenter", {0, 0}).transform();

  view.playerLevelView =
      &BuildPlayerLevel(Element(parent, *config, "PlayerLevel", UIGroupName::PlayerLevelUI));
  AddDooberTarget(view.playerLevelView->gameObject(), "CurrencyUi", "Xp");
  GameObject& energy = Element(parent, *config, "Energy", UIGroupName::EnergyUI);
  view.energyUIView = &energy;
  view.energyPurchaseButton = &Button(energy, "EnergyPurchaseButton", "");
  BuildEnergyCounter(energy, view.energyPurchaseButton.get());
  GameObject& coins = Element(parent, *config, "SoftCurrency", UIGroupName::SoftCurrencyUI);
  view.coinShopButton = &Button(coins, "CoinShopButton", "");
  BuildCurrencyCounter(coins, "SoftCurrency", "icon_coin");
  GameObject& gems = Element(parent, *config, "HardCurrency", UIGroupName::HardCurrencyUI);
  view.gemShopButton = &Button(gems, "GemShopButton", "");
  BuildCurrencyCounter(gems, "HardCurrency", "icon_gem");
  view.settingsButton = &Button(Element(parent, *config, "SettingsButton", UIGroupName::SettingsButtonUI),
                                "Button", "button_settings");
  view.missionsView = &BuildMissionsView(Element(parent, *config, "Missions", UIGroupName::MissionMenuUI));
  view.playerInventoryDropSlot = &BuildPlayerInventoryDropSlot(
      Element(parent, *config, "StashDropSlot", UIGroupName::ExtraInventoryUI).transform());
  view.itemQueueView =
      &BuildItemQueueView(Element(parent, *config, "ItemQueue", UIGroupName::ItemQueueUI).transform());
  view.hudShopButton =
      &Button(Element(parent, *config, "ShopButton", UIGroupName::ShopButtonUI), "Button", "");
  GameObject& inventory = Element(parent, *config, "InventoryButton", UIGroupName::PlayMergeButtonUI);
  view.inventoryButton = &Button(inventory, "Button", "ui_button");
  Icon(inventory, "board_bg_main");
  view.mergeCloseButton =
      &Button(Element(parent, *config, "MergeCloseButton", UIGroupName::CloseMergeButtonUI), "Button",
              "button_close");
  Element(parent, *config, "ShopTopButton", UIGroupName::ShopTopButtonUI);
  view.notificationListView =
      &Element(parent, *config, "Notifications", UIGroupName::InGameNotificationListUI);
  GameObject& area = Element(parent, *config, "AreaWidget", UIGroupName::AreaWidgetUI);
  view.areaWidgetView = &area;
  view.areaWidgetButton = &Button(area, "AreaWidgetButton", "");
  Element(parent, *config, "CoinShopButtonTop", UIGroupName::CoinShopButtonTopUI);
  view.mergeEventLevelHudView =
      &Element(parent, *config, "EventButtonCity", UIGroupName::EventButtonCityOverviewUI);
  Element(parent, *config, "EventButtonMerge", UIGroupName::EventButtonMergeBoardUI);
  view.liveOpsListView = &Element(parent, *config, "LiveOpsIcons", UIGroupName::LiveOpsIconListUI);
  GameObject& cityPoints = Element(parent, *config, "CityPoints", UIGroupName::CityPointsUI);
  view.cityPointsUIView = &cityPoints;
  view.cityPointsOpenButton = &Button(cityPoints, "OpenButton", "");

  GameObject& bars = SceneWidgets::UiStretched(parent, "CinematicBars");
  view.barsContainer = &bars;
  view.topCinematicBar = &CinematicBar(bars, "TopCinematicBar", true);
  view.bottomCinematicBar = &CinematicBar(bars, "BottomCinematicBar", false);
  bars.SetActive(false);

  view.poolsRoot = &GameObject::Create("PoolsRoot", &parent).transform();
}

PLATFORM_SCENE("GameUi", &BuildGameUiScene);

}  // namespace

}  // namespace hollin
