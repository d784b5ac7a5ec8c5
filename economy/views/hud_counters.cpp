/*
 * Assembles HUD counters in code: each builder puts a square icon at the left of a place, makes
 * that icon a flight target, adds the view to the place and hands it the labels it will write. All
 * sizes and offsets derive from the place's sizeDelta, so the place needs its size before a
 * builder runs. The pictures and labels made here ignore raycasts, which leaves taps to the
 * place's own button.
 */
#include "economy/views/hud_counters.h"

#include <algorithm>

#include "economy/doobering/doober_target_registerer.h"
#include "economy/doobering/simple_doobering_target.h"
#include "economy/energy/energy_service.h"
#include "economy/views/base_currency_view.h"
#include "economy/views/energy_ui_view.h"
#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "ui/clickables/a_clickable.h"

namespace hollin {

namespace {

namespace ui = platform::ui;

constexpr platform::Color INK{0.25f, 0.2f, 0.15f, 1};
constexpr const char* CURRENCY_TARGET_GROUP = "CurrencyUi";

// A square picture at the left end of the place; taps go through to the place's button.
platform::GameObject& LeftIcon(platform::GameObject& place, const std::string& sprite) {
  const platform::Vector2 size = ui::RectOf(place).sizeDelta();
  // The shorter edge gives the square. In a 200 by 60 place the side is 60 and the offset (60 -
  // 200) / 2 = -70, so the icon spans -100 to -40 from the centre.
  const float side = std::min(size.x, size.y);
  platform::GameObject& icon =
      SceneWidgets::Centred(place.transform(), "Icon", {side, side}, {(side - size.x) / 2, 0});
  auto& image = icon.AddComponent<ui::Image>();
  image.set_sprite(sprite);
  image.raycastTarget = false;
  return icon;
}

// A label filling the place right of its icon.
ui::Text& ValueLabel(platform::GameObject& place, const char* name, float shiftRight, float fontSize) {
  const platform::Vector2 size = ui::RectOf(place).sizeDelta();
  // Moving the centre by half the shift keeps the right edge in place: with 200 wide and a shift
  // of 60, the box is 140 wide at +30 and spans -40 to 100, starting where the icon ends.
  platform::GameObject& box =
      SceneWidgets::Centred(place.transform(), name, {size.x - shiftRight, size.y}, {shiftRight / 2, 0});
  ui::Text& label = SceneWidgets::CentredLabel(box.transform(), "Label", fontSize);
  label.set_color(INK);
  label.raycastTarget = false;
  return label;
}

}  // namespace

// Both components sit on the icon's own object, so the target and its registration share the
// icon's lifetime.
SimpleDooberingTarget& AddDooberTarget(platform::GameObject& icon, const std::string& groupId,
                                       const std::string& targetUid) {
  auto& target = icon.AddComponent<SimpleDooberingTarget>();
  target.target = &icon.transform();
  auto& registerer = icon.AddComponent<DooberTargetRegisterer>();
  registerer.dooberingTarget = &target;
  registerer.dooberingGroupId = groupId;
  registerer.dooberingTargetUid = targetUid;
  return target;
}

CurrencyView& BuildCurrencyCounter(platform::GameObject& place, const std::string& currencyId,
                                   const std::string& iconSprite) {
  platform::GameObject& icon = LeftIcon(place, iconSprite);
  AddDooberTarget(icon, CURRENCY_TARGET_GROUP, currencyId);
  auto& view = place.AddComponent<CurrencyView>();
  // Needed before the view starts: its subscription delivers the balances at once, and the view
  // picks its own by this id.
  view.currencyId = currencyId;
  // Read back from the icon, since LeftIcon chose the side; a side of 60 gives a font size of 27.
  const float side = ui::RectOf(icon).sizeDelta().x;
  view.label = &ValueLabel(place, "Balance", side, side * 0.45f);
  return view;
}

EnergyUIView& BuildEnergyCounter(platform::GameObject& place, AClickable* purchaseButton) {
  platform::GameObject& icon = LeftIcon(place, "energy_ui");
  AddDooberTarget(icon, EnergyService::TARGET_GROUP_ID, EnergyService::TARGET_HUD_UID);
  auto& view = place.AddComponent<EnergyUIView>();
  view.purchaseButton = purchaseButton;
  const platform::Vector2 size = ui::RectOf(place).sizeDelta();
  const float side = ui::RectOf(icon).sizeDelta().x;
  view.chargesLabel = &ValueLabel(place, "Charges", side, side * 0.45f);
  // The countdown under the widget.
  platform::GameObject& countdown =
      SceneWidgets::Centred(place.transform(), "CoolDown", {size.x, size.y * 0.4f}, {0, -size.y * 0.7f});
  // In a place 60 high the countdown's box is 24 high and centred at -42, so it spans -54 to -30
  // and begins right at the place's lower edge; the font size is 18.
  ui::Text& coolDown = SceneWidgets::CentredLabel(countdown.transform(), "Label", size.y * 0.3f);
  coolDown.set_color(INK);
  coolDown.raycastTarget = false;
  view.coolDownLabel = &coolDown;
  // The infinite-energy decoration over the icon, hidden until infinite energy runs.
  platform::GameObject& decoration = SceneWidgets::Centred(icon.transform(), "InfiniteEnergy", {side, side});
  auto& ring = decoration.AddComponent<ui::Image>();
  ring.set_sprite("infinite_0");
  ring.raycastTarget = false;
  // The group sits on the decoration itself, because the view both fades the group's alpha and
  // switches the group's object on and off.
  view.overrideWidgetCanvasGroup = &decoration.AddComponent<ui::CanvasGroup>();
  // The view is on the place and not on this object, so it still runs and can switch the
  // decoration on.
  decoration.SetActive(false);
  return view;
}

}  // namespace hollin
