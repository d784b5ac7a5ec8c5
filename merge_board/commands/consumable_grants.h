#pragma once
// What tapping a consumable grants, by its consumable type (matched exactly): coins and gems through the
// currency service, XP through the player XP service, energy through the energy service's manager,
// infinite energy as time on that manager. "chili" charges generators when the result applies and flies
// to the first free generator of the board on screen that burns chili; any other type grants nothing.
//
// A grant whose owner is not running is not available: the tap then leaves the item on the board, so
// the player loses nothing.

#include <functional>
#include <string>

namespace platform {
class Transform;
}

namespace hollin {

struct ConsumableGrant {
  bool available = true;
  // A value below 1 is a content error and grants nothing.
  bool needsPositiveValue = true;
  // Empty: nothing to grant.
  std::function<void(int value, platform::Transform* source)> grant;
};

class ConsumableGrants {
 public:
  static ConsumableGrant For(const std::string& consumableType);
};

}  // namespace hollin
