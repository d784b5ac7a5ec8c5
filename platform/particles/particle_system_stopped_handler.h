#pragma once
// Told once when a particle system on the same object stops: it no longer emits and its last particle
// died (a non-looping system that ran its cycle out, a Stop whose particles all died, or a stop with
// clearing). Sent to every active and enabled component of that object implementing this interface.

namespace platform::particles {

class ParticleSystem;

class IParticleSystemStoppedHandler {
 public:
  virtual ~IParticleSystemStoppedHandler() = default;
  virtual void OnParticleSystemStopped() = 0;
};

}  // namespace platform::particles
