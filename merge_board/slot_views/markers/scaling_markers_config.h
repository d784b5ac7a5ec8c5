#pragma once
// Designer values of the slot markers that grow in and shrink out (energy cost, mission consumables,
// transformer highlights, the haunted generator's face and shadow). The marker templates read them when
// they are built.

#include <string>

#include "merge_board/slot_views/components/component_template.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

class ScalingMarkersConfig : public platform::ScriptableObject {
 public:
  static constexpr const char* ASSET_NAME = "ScalingMarkersConfig";

  // The loaded asset, or these defaults without the game's content.
  static const ScalingMarkersConfig& Current() {
    static const ScalingMarkersConfig defaults;
    return LoadComponentConfig(defaults);
  }

  float tweenDuration = 0.15f;
  platform::tween::Ease tweenEasingIn = platform::tween::Ease::OutBack;
  platform::tween::Ease tweenEasingOut = platform::tween::Ease::InBack;
  platform::tween::Ease fadeTweenEasingIn = platform::tween::Ease::OutQuad;
  platform::tween::Ease fadeTweenEasingOut = platform::tween::Ease::InQuad;

  platform::Color requiresEnergyColor{1, 1, 1, 1};
  platform::Color missionConsumableColor{1, 1, 1, 1};
  platform::Color landmarkMissionConsumableColor{1, 1, 1, 1};
  platform::Color transformerArrowColor{1, 1, 1, 1};
  platform::Color transformerOverlayColor{1, 1, 1, 0.35f};
  platform::Color transformerHighlightColor{1, 1, 1, 1};
  // The hidden scale of the highlight frame; its shown scale comes from the item's highlight property.
  float transformerHighlightFromScale = 0.8f;

  platform::Color hauntedShadowColor{0, 0, 0, 0.45f};
  float hauntedPumpkinFromScale = 0.6f;
  // The face bobs up and down and breathes; the loops of two generators differ by their delay.
  float hauntedFaceBobSeconds = 1.6f;
  float hauntedFaceBobHeight = 6;
  float hauntedFaceBreathSeconds = 2.4f;
  float hauntedFaceBreathScale = 0.08f;

  PLATFORM_RECORD(ScalingMarkersConfig, tweenDuration, tweenEasingIn, tweenEasingOut, fadeTweenEasingIn,
                  fadeTweenEasingOut, requiresEnergyColor, missionConsumableColor,
                  landmarkMissionConsumableColor, transformerArrowColor, transformerOverlayColor,
                  transformerHighlightColor, transformerHighlightFromScale, hauntedShadowColor,
                  hauntedPumpkinFromScale, hauntedFaceBobSeconds, hauntedFaceBobHeight,
                  hauntedFaceBreathSeconds, hauntedFaceBreathScale)
};

}  // namespace hollin
