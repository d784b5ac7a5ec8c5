#pragma once
// Fired by RemoteConfigService at the end of its Start and after every later fetch that brings values,
// once the merged values are in place, so that readers re-read what they keep (RemoteActivationService).

namespace hollin {

// Fired after every activation of remote configuration values.
struct RemoteConfigValuesActivatedSignal {};

}  // namespace hollin
