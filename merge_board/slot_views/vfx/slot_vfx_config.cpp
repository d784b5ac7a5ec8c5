/*
 * Hands out the flicker curve as an easing that keeps its own copy.
 */
#include "merge_board/slot_views/vfx/slot_vfx_config.h"

namespace hollin {

platform::tween::EaseCurve SlotVfxConfig::LightningFactorCurve() const {
  return [curve = lightningFactorCurve](float t) { return curve.Evaluate(t); };
}

}  // namespace hollin
