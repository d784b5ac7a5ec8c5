#pragma once
// The HUD's designer values: the cinematic bars' slide and the place of every HUD element on the
// 1080 x 2340 portrait screen. A place is the element's centre as an offset from the screen's centre
// (y up) and its size, in screen pixels.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

struct HudElementPlace {
  std::string element;
  platform::Vector2 position;
  platform::Vector2 size;
  PLATFORM_RECORD(HudElementPlace, element, position, size)
};

class GameUiSceneConfig : public platform::ScriptableObject {
 public:
  float barScrollDuration = 0.5f;
  float barPercentOfScreen = 0.2f;
  platform::tween::Ease barEasing = platform::tween::Ease::InOutSine;
  std::vector<HudElementPlace> elements;
  PLATFORM_RECORD(GameUiSceneConfig, barScrollDuration, barPercentOfScreen, barEasing, elements)

  // The place of `element`; a missing one is logged, naming the element, and gets an empty place at
  // the centre.
  HudElementPlace PlaceOf(std::string_view element) const;
};

}  // namespace hollin
