#pragma once

namespace hollin {

// Fired after every activation of remote configuration values.
struct RemoteConfigValuesActivatedSignal {};

}  // namespace hollin
