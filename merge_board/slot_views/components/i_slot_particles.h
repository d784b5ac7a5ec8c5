#pragma once
// A particle effect on a slot component's template. The canvas has no particle system yet, so the
// templates carry none; a template that carries one later points its component at an object
// implementing this, and every component treats an absent one as no particles.

namespace hollin {

class ISlotParticles {
 public:
  virtual ~ISlotParticles() = default;
  virtual void Play() = 0;
  virtual void StopEmitting() = 0;
  virtual void StopAndClear() = 0;
  // Seconds: how long the last particle emitted may live.
  virtual float LongestStartLifetime() const = 0;
};

}  // namespace hollin
