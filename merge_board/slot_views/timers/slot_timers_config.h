#pragma once
// The look of the cooldown bars and the countdown label of the board's slots.

#include <string>

#include "merge_board/slot_views/components/component_template.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class SlotTimersConfig : public platform::ScriptableObject {
 public:
  static constexpr const char* ASSET_NAME = "SlotTimersConfig";

  // The loaded asset, or these defaults without the game's content.
  static const SlotTimersConfig& Current() {
    static const SlotTimersConfig defaults;
    return LoadComponentConfig(defaults);
  }

  // A generator's tap cooldown.
  platform::Color energyColor{0.949f, 0.757f, 0.306f, 1};
  std::string energySprite = "energy_ui";
  // A time lock.
  platform::Color unlockColor{0.486f, 0.784f, 0.753f, 1};
  std::string unlockSprite = "time_ui";
  // An auto-generator's cooldown, the thin second bar.
  platform::Color secondaryColor{0.561f, 0.839f, 0.580f, 1};
  platform::Color barBackgroundColor{0, 0, 0, 0.35f};
  // Of the slot's height.
  float barHeight = 0.12f;
  float secondaryBarHeight = 0.07f;
  int countdownFontSize = 24;
  platform::Color countdownColor = platform::Color::white();

  PLATFORM_RECORD(SlotTimersConfig, energyColor, energySprite, unlockColor, unlockSprite, secondaryColor,
                  barBackgroundColor, barHeight, secondaryBarHeight, countdownFontSize, countdownColor)
};

}  // namespace hollin
