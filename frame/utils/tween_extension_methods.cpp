/*
 * Guards Kill behind IsActive, so repeated calls on one tween are harmless.
 */
#include "frame/utils/tween_extension_methods.h"

#include "platform/tween/tween.h"

namespace hollin {

void TweenExtensionMethods::SafeKill(platform::tween::Tween& tween) {
  if (tween.IsActive()) {
    tween.Kill(false);
  }
}

}  // namespace hollin
