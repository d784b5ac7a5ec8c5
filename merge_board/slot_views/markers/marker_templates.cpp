/*
 * Copies the shared timing from the config into a marker, with the fade easings added for fading
 * ones.
 */
#include "merge_board/slot_views/markers/marker_templates.h"

namespace hollin {

void ApplyMarkerTiming(ScalingBaseComponent& marker, const ScalingMarkersConfig& config) {
  marker.tweenDuration = config.tweenDuration;
  marker.tweenEasingIn = config.tweenEasingIn;
  marker.tweenEasingOut = config.tweenEasingOut;
}

void ApplyMarkerTiming(FadingScalingComponent& marker, const ScalingMarkersConfig& config) {
  // The cast picks the base overload; without it this function would call itself forever.
  ApplyMarkerTiming(static_cast<ScalingBaseComponent&>(marker), config);
  marker.fadeTweenEasingIn = config.fadeTweenEasingIn;
  marker.fadeTweenEasingOut = config.fadeTweenEasingOut;
}

}  // namespace hollin
