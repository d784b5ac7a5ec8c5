/*
 * Scales the turn by frame time: 90 degrees per second over 0.02 seconds adds 1.8.
 */
#include "ui/followers/rotate.h"

#include "platform/engine/time.h"

namespace hollin {

void Rotate::Update() {
  transform().set_eulerAngles(transform().eulerAngles() + _speed * platform::Time::deltaTime);
}

}  // namespace hollin
