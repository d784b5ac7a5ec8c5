#pragma once
// Marks an object (and the colliders on it and under it) as a body for trigger messages. There are no
// dynamics: a body only decides which collider pairs raise trigger enter, stay and exit.

#include "platform/engine/component.h"

namespace platform::physics {

class Rigidbody : public Component {
 public:
  bool isKinematic = true;
};

}  // namespace platform::physics
