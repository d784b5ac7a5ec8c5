// The badge a daily mission's card wears while a points activity runs: the activity points icon in
// the card's top left corner, over the card.

#include "missions/info/mission_screen_widgets.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {
namespace {

namespace ui = platform::ui;

constexpr float BADGE_SIZE = 44;
constexpr float BADGE_MARGIN = 4;

platform::GameObject& BuildDailyMissionActivityCardDeco(platform::Transform* parent) {
  platform::GameObject& root = ui::CreateUiObject("DailyMissionActivityCardDeco", parent);
  ui::RectTransform& rect = ui::RectOf(root);
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  rect.set_sizeDelta({0, 0});

  platform::GameObject& badge = ui::CreateUiObject("Badge", &root.transform());
  ui::RectTransform& place = ui::RectOf(badge);
  place.set_anchorMin({0, 1});
  place.set_anchorMax({0, 1});
  place.set_sizeDelta({BADGE_SIZE, BADGE_SIZE});
  place.set_anchoredPosition({BADGE_SIZE / 2 + BADGE_MARGIN, -BADGE_SIZE / 2 - BADGE_MARGIN});
  MissionScreenWidgets::Picture(badge, "icon_activity_points");
  return root;
}

PLATFORM_PREFAB("DailyMissionActivityCardDeco", &BuildDailyMissionActivityCardDeco);

}  // namespace
}  // namespace hollin
