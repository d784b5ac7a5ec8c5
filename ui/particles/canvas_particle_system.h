#pragma once
// Draws a particle system inside the UI canvas, sorted and masked like any other graphic. Every frame
// it advances the system by the scaled frame time (children included, never restarting it) and
// rebuilds its mesh at once: one quad per live particle with the particle's position, rotation, size
// and colour, and the current frame of the system's texture sheet when it animates one.
//
// Quad of particle i: vertices 4i..4i+3 left-bottom, left-top, right-top, right-bottom; triangles
// (4i, 4i+1, 4i+2) and (4i+2, 4i+3, 4i). Set 0 holds the texture point in x, y and the corner in z, w
// (0 or 1: left or right, bottom or top). With setScalesAndAgeToCoord1 set 1 holds the size and the
// age (0 at birth, 1 at death). Its material is the system's attractor material, so a target written
// into it steers the particles.
//
// The buffers are sized for the system's maximum count when enabled and grow to the live count when
// more are alive, so a build allocates nothing while they fit.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color32.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/ptr.h"
#include "platform/particles/particle_system.h"

namespace hollin {

class CanvasParticleSystem : public platform::ui::MaskableGraphic {
 public:
  CanvasParticleSystem();

  platform::Ptr<platform::particles::ParticleSystem> pfx;
  // A sprite id; empty: the material's main texture (by its name), else the default white texture.
  std::string texture;
  // All four corners on the particle's position (a shader spreads them).
  bool setCenterAsPosition = false;
  bool setScalesAndAgeToCoord1 = false;
  // Centred at the origin, the screen height on every axis: the bounds of a single collapsed quad.
  platform::Bounds meshBounds;

  bool drawsMesh() const override { return true; }
  std::string mainTexture() const override;
  // The bounds of the last built mesh.
  const platform::Bounds& bounds() const { return bounds_; }
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPopulateMesh(platform::ui::VertexHelper& vh) override;

 private:
  // Takes the system's texture sheet and sizes the buffers for it; again whenever pfx changes.
  void Bind(platform::particles::ParticleSystem* system);
  void Reserve(std::size_t particles);
  // Set 0 of the four corners for the particle.
  void SheetCoords(const platform::particles::Particle& particle, bool useSheet,
                   platform::Vector4 (&out)[4]) const;

  platform::particles::ParticleSystem::TextureSheetAnimationModule textureSheetAnimation_;
  platform::anim::AnimationCurve frameOverTimeCurve_;
  std::vector<platform::particles::Particle> particles_;
  std::vector<platform::Vector3> vertices_;
  std::vector<platform::Color32> colors_;
  std::vector<platform::Vector4> coords_;
  std::vector<platform::Vector4> coords1_;
  std::vector<int> triangles_;
  platform::Bounds bounds_;
  const platform::particles::ParticleSystem* bound_ = nullptr;
  bool loggedBadSheet_ = false;
};

}  // namespace hollin
