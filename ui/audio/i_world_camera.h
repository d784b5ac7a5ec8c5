#pragma once
// What the audio service reads of the world camera: where the ears are and how far it is zoomed out.

#include "platform/engine/math/vector3.h"

namespace hollin {

class IWorldCamera {
 public:
  virtual ~IWorldCamera() = default;
  virtual platform::Vector3 Position() const = 0;
  // 0 fully zoomed in, 1 fully zoomed out.
  virtual float NormalizedZoom() const = 0;
};

}  // namespace hollin
