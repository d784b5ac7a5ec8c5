/*
 * Switches the object's active flag first, then raises at most one animation event, picked by the
 * wanted state and the flag's earlier value.
 */
#include "missions/toggles/state_toggle.h"

#include "platform/engine/game_object.h"

namespace hollin {

void StateToggle::Set(bool state, bool animate) {
  platform::GameObject& object = gameObject();
  // Read before SetActive, or every shown toggle would count as an update.
  const bool wasActive = object.activeSelf();
  object.SetActive(state);
  if (!animate) return;
  if (!state) {
    onAnimateOutro.Invoke();
  } else if (wasActive) {
    onAnimateUpdate.Invoke();
  } else {
    onAnimateIntro.Invoke();
  }
}

}  // namespace hollin
