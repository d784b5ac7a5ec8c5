/*
 * Finds a HUD element's place by scanning the configured list in order, so the first of two
 * entries with one name wins.
 */
#include "ui/hud/game_ui_scene_config.h"

#include "frame/log/log.h"

namespace hollin {

HudElementPlace GameUiSceneConfig::PlaceOf(std::string_view element) const {
  for (const HudElementPlace& place : elements) {
    if (place.element == element) return place;
  }
  Log::Error("GameUiSceneConfig {0}: field elements has no place for the HUD element {1}", name(), element);
  return HudElementPlace{std::string(element), {}, {}};
}

}  // namespace hollin
