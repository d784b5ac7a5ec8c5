#pragma once
// A token that is cancelled when a game object is destroyed, for routines that must not outlive it.

#include "platform/async/cancellation.h"

namespace platform {
class GameObject;
}

namespace platform::async {

// Cancelled while the object is really destroyed (after its components' OnDestroy). Every call for one
// object gives a token of the same source. For an object already destroyed, a cancelled token.
CancellationToken GetCancellationTokenOnDestroy(const GameObject& object);

}  // namespace platform::async
