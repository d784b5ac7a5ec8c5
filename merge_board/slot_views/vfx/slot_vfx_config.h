#pragma once
// Designer values of the slot effects: how long each plays and the look of the shapes that draw it (a
// growing ring for a merge, a flickering bolt, streaks, the boosters' bursts, the time-skip clock). The
// effect templates read them when they are built.

#include "merge_board/slot_views/components/component_template.h"
#include "platform/anim/animation_curve.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

class SlotVfxConfig : public platform::ScriptableObject {
 public:
  static constexpr const char* ASSET_NAME = "SlotVfxConfig";

  // The loaded asset, or these defaults without the game's content.
  static const SlotVfxConfig& Current() {
    static const SlotVfxConfig defaults;
    return LoadComponentConfig(defaults);
  }

  float mergeFlashDuration = 0.45f;
  platform::Color mergeFlashColor{1, 1, 1, 1};
  float mergeFlashFromScale = 0.6f;
  float mergeFlashToScale = 1.5f;

  float lightningDuration = 0.35f;
  platform::Color lightningColor{1, 1, 1, 1};
  // The bolt's alpha over its time, both in [0, 1]: the flicker.
  platform::anim::AnimationCurve lightningFactorCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};

  float lightningStreaksDuration = 0.4f;
  platform::Color lightningStreakColor{1, 1, 1, 1};
  float lightningStreakThickness = 6;

  float energyBoosterDuration = 0.6f;
  platform::Color energyBoosterColor{1, 1, 1, 1};
  float energyBoosterToScale = 1.6f;

  float electricityBoosterDuration = 0.5f;
  platform::Color electricityBoosterColor{1, 1, 1, 1};

  // The clock hides this long after it shows, whatever its start delay: long enough that the slots a
  // booster staggers (0.1 s apart) still turn before they hide.
  float timeSkipDuration = 0.8f;
  platform::Color timeSkipColor{1, 1, 1, 1};
  // One full turn of the clock once its trigger fires.
  float timeSkipTurnSeconds = 0.6f;

  // The flicker curve as the easing of the bolt's fade.
  platform::tween::EaseCurve LightningFactorCurve() const;

  PLATFORM_RECORD(SlotVfxConfig, mergeFlashDuration, mergeFlashColor, mergeFlashFromScale, mergeFlashToScale,
                  lightningDuration, lightningColor, lightningFactorCurve, lightningStreaksDuration,
                  lightningStreakColor, lightningStreakThickness, energyBoosterDuration, energyBoosterColor,
                  energyBoosterToScale, electricityBoosterDuration, electricityBoosterColor, timeSkipDuration,
                  timeSkipColor, timeSkipTurnSeconds)
};

}  // namespace hollin
