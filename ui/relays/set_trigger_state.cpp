/*
 * Funnels the three trigger messages into Raise, which invokes the matching event and then logs if
 * asked to. The other collider is not passed on, so listeners learn only that something touched
 * the trigger.
 */
#include "ui/relays/set_trigger_state.h"

#include <string>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace hollin {

void SetTriggerState::Raise(std::string_view callback, const platform::Event<>& event) const {
  if (!event.empty()) event.Invoke();
  // The event has run by now, so the log line follows whatever its listeners wrote.
  if (!outputLog) return;
  platform::Debug::Log("SetTriggerState." + std::string(callback) + " on " + gameObject().name() +
                       (event.empty() ? ": event unset" : ": event set"));
}

void SetTriggerState::OnTriggerEnter(platform::physics::Collider& /*other*/) {
  Raise("OnTriggerEnter", onTriggerEnter);
}

void SetTriggerState::OnTriggerStay(platform::physics::Collider& /*other*/) {
  Raise("OnTriggerStay", onTriggerStay);
}

void SetTriggerState::OnTriggerExit(platform::physics::Collider& /*other*/) {
  Raise("OnTriggerExit", onTriggerExit);
}

void SetTriggerState::CopyStateFrom(const platform::Component& original) {
  // Carries over the logging flag alone; the three events are not touched here.
  if (const auto* source = dynamic_cast<const SetTriggerState*>(&original)) outputLog = source->outputLog;
}

}  // namespace hollin
