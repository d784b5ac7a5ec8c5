// The citizens' character models: a portrait that fills the container it is created under.

#include "missions/info/mission_screen_widgets.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {
namespace {

namespace ui = platform::ui;

// The anchors span the parent's full rectangle and a sizeDelta of zero adds nothing to that span,
// so the portrait follows the parent's size: under a 300 by 400 container it measures 300 by 400.
platform::GameObject& BuildPortrait(const char* name, const char* sprite, platform::Transform* parent) {
  platform::GameObject& root = ui::CreateUiObject(name, parent);
  ui::RectTransform& rect = ui::RectOf(root);
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  rect.set_sizeDelta({0, 0});
  MissionScreenWidgets::Picture(root, sprite);
  return root;
}

platform::GameObject& BuildMayorCharacter(platform::Transform* parent) {
  return BuildPortrait("CitizenMayorCharacter", "citizen_mayor", parent);
}

platform::GameObject& BuildFestivalHostCharacter(platform::Transform* parent) {
  return BuildPortrait("CitizenFestivalHostCharacter", "citizen_festival_host", parent);
}

// The registered name and the root object's name are separate literals, so a rename has to touch
// both to keep them equal.
PLATFORM_PREFAB("CitizenMayorCharacter", &BuildMayorCharacter);
PLATFORM_PREFAB("CitizenFestivalHostCharacter", &BuildFestivalHostCharacter);

}  // namespace
}  // namespace hollin
