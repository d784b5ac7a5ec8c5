/*
 * Turns the live particles of pfx into canvas quads. Update binds the system again if pfx has
 * changed, simulates it, marks the vertices dirty and rebuilds; OnPopulateMesh then fills the
 * member arrays particle by particle and hands them to the vertex helper. SheetCoords works from
 * the sheet settings and curve that Bind stored, so a system has to be bound before its mesh is
 * built.
 */
#include "ui/particles/canvas_particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/clone_references.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace hollin {

using platform::Vector3;
using platform::Vector4;
using platform::particles::Particle;
using platform::particles::ParticleSystem;
using platform::particles::SheetAnimation;

CanvasParticleSystem::CanvasParticleSystem() {
  const auto h = static_cast<float>(platform::Screen::height());
  meshBounds = platform::Bounds(Vector3(), Vector3(h, h, h));
  // Keeps the graphic out of raycasts, so that it does not catch presses meant for what lies
  // behind it.
  raycastTarget = false;
}

std::string CanvasParticleSystem::mainTexture() const {
  if (!texture.empty()) return texture;
  const platform::render::Material* material = materialIfAny();
  if (material != nullptr && material->mainTexture != nullptr) return material->mainTexture->name();
  return {};
}

void CanvasParticleSystem::OnEnable() {
  // Binding comes before the base class enables the graphic, so the buffers and the attractor
  // material are in place by then.
  Bind(pfx.get());
  MaskableGraphic::OnEnable();
}

void CanvasParticleSystem::Bind(ParticleSystem* system) {
  // Stored even when null, so that Update finds no difference on the next frame and does not bind
  // again.
  bound_ = system;
  if (system == nullptr) return;
  textureSheetAnimation_ = system->textureSheetAnimation;
  frameOverTimeCurve_ = system->textureSheetAnimation.frameOverTime;
  system->SetAttractorMaterial(&material());
  // A negative maximum would turn into a huge size when cast, hence the lower limit of 0.
  Reserve(static_cast<std::size_t>(std::max(0, system->main.maxParticles)));
}

// Takes the material back from the system but leaves bound_ as it is. The comparison in Update
// would therefore not restore it; the unconditional Bind in OnEnable does.
void CanvasParticleSystem::OnDisable() {
  if (ParticleSystem* system = pfx.get()) system->SetAttractorMaterial(nullptr);
  MaskableGraphic::OnDisable();
}

// Grows the arrays and never shrinks them. 100 particles need 400 corners and 600 triangle
// indices.
void CanvasParticleSystem::Reserve(std::size_t particles) {
  const std::size_t corners = 4 * particles;
  if (vertices_.size() < corners) {
    vertices_.resize(corners);
    colors_.resize(corners);
    coords_.resize(corners);
  }
  // Checked apart from the other arrays because the flag may be switched on after they have grown;
  // the Reserve call of the next build then catches up.
  if (setScalesAndAgeToCoord1 && coords1_.size() < corners) coords1_.resize(corners);
  if (triangles_.size() < 6 * particles) triangles_.resize(6 * particles);
}

void CanvasParticleSystem::Update() {
  ParticleSystem* system = pfx.get();
  if (system != bound_) Bind(system);
  if (system == nullptr) return;
  system->Simulate(platform::Time::deltaTime, true, false);
  SetVerticesDirty();
  Rebuild();
}

// Picks the sheet tile for the particle's age and returns its four corners in the vertex order of
// the quad. Without a sheet the whole texture is used, and the texture point equals the corner.
void CanvasParticleSystem::SheetCoords(const Particle& particle, bool useSheet, Vector4 (&out)[4]) const {
  if (!useSheet) {
    out[0] = {0, 0, 0, 0};
    out[1] = {0, 1, 0, 1};
    out[2] = {1, 1, 1, 1};
    out[3] = {1, 0, 1, 0};
    return;
  }
  const auto& sheet = textureSheetAnimation_;
  const int nx = std::max(1, sheet.numTilesX);
  const int ny = std::max(1, sheet.numTilesY);
  const float start = particle.startLifetime;
  // A cycle of no length (or none at all) has no phase: its first frame.
  float phase = 0;
  // Lifetime 2 with 2 cycles gives a cycle of 1; with 0.5 remaining the age is 1.5 and the phase
  // 0.5. A cycle count of 0 gives infinity or NaN, which the finite check turns into phase 0.
  const float cycle = start / sheet.cycleCount;
  if (std::isfinite(cycle) && cycle > 0) phase = std::fmod(start - particle.remainingLifetime, cycle) / cycle;
  if (!std::isfinite(phase)) phase = 0;
  float f = frameOverTimeCurve_.Evaluate(phase);
  if (!std::isfinite(f)) f = 0;
  int frame = 0;
  if (sheet.animation == SheetAnimation::WholeSheet) {
    // On a 4 by 2 sheet a curve value of 0.5 gives frame 4, the first tile of the second row. A
    // value of 1 would give 8, one past the end, and is clamped to 7.
    frame = std::clamp(static_cast<int>(std::floor(f * static_cast<float>(nx * ny))), 0, nx * ny - 1);
  } else {
    int row = sheet.rowIndex;
    if (sheet.useRandomRow) {
      // Seeded with the particle's own seed, so the particle gets the same row on every build; a
      // shared generator would make it jump between rows.
      platform::Rng rowRandom(static_cast<int>(particle.randomSeed));
      row = rowRandom.Next(0, ny);
    }
    // Only the column follows the curve: with 4 columns, row 1 and a curve value of 0.5 the frame
    // is 2 + 4 = 6.
    frame = std::clamp(static_cast<int>(std::floor(f * static_cast<float>(nx))), 0, nx - 1) + nx * row;
  }
  const float u = static_cast<float>(frame % nx) / static_cast<float>(nx);
  // Frames count rows from the top while v grows upwards, so the row is flipped. On a 4 by 2 sheet
  // frame 4 is in row 1 and gets v = 0, and frame 0 gets v = 0.5.
  const float v = static_cast<float>(ny - 1 - frame / nx) / static_cast<float>(ny);
  const float du = 1.0f / static_cast<float>(nx);
  const float dv = 1.0f / static_cast<float>(ny);
  out[0] = {u, v, 0, 0};
  out[1] = {u, v + dv, 0, 1};
  out[2] = {u + du, v + dv, 1, 1};
  out[3] = {u + du, v, 1, 0};
}

void CanvasParticleSystem::OnPopulateMesh(platform::ui::VertexHelper& vh) {
  vh.Clear();
  // Reset before the early return, so that a build without particles does not keep the bounds of
  // the previous mesh.
  bounds_ = platform::Bounds();
  const ParticleSystem* system = pfx.get();
  if (system == nullptr || system->particleCount() == 0) return;

  const std::size_t live = static_cast<std::size_t>(system->particleCount());
  if (particles_.size() < std::max<std::size_t>(live, static_cast<std::size_t>(system->main.maxParticles)))
    particles_.resize(std::max<std::size_t>(live, static_cast<std::size_t>(system->main.maxParticles)));
  Reserve(live);
  const int count = system->GetParticles(particles_);
  const bool world = system->main.simulationSpace == platform::particles::SimulationSpace::World;

  bool useSheet = textureSheetAnimation_.enabled;
  if (useSheet && textureSheetAnimation_.animation != SheetAnimation::WholeSheet &&
      textureSheetAnimation_.animation != SheetAnimation::SingleRow) {
    if (!loggedBadSheet_) {
      platform::Debug::LogError("CanvasParticleSystem on " + gameObject().name() +
                                ": unknown texture sheet animation mode; drawn without the sheet");
    }
    // The mesh is rebuilt every frame; this flag keeps the error to one log entry per component.
    loggedBadSheet_ = true;
    useSheet = false;
  }

  for (int i = 0; i < count; ++i) {
    const Particle& particle = particles_[static_cast<std::size_t>(i)];
    const platform::Color32 color = particle.GetCurrentColor();
    const Vector3 size = particle.GetCurrentSize3D();
    Vector4 uv[4];
    SheetCoords(particle, useSheet, uv);
    Vector3 p = particle.position;
    // The mesh lies in the rect's own space, so world positions are converted; positions from
    // other simulation spaces are used as they are.
    if (world) p = rectTransform().InverseTransformPoint(p);
    Vector3 corners[4] = {p, p, p, p};
    if (!setCenterAsPosition) {
      const platform::Quaternion rotation = platform::Quaternion::Euler(particle.rotation3D);
      const float hx = size.x / 2;
      const float hy = size.y / 2;
      const Vector3 offsets[4] = {{-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}};
      // The offset is rotated before the position is added, so the quad turns about its own
      // centre. Unrotated, a 2 by 4 particle at (10, 0) spans x 9 to 11 and y -2 to 2.
      for (int k = 0; k < 4; ++k) corners[k] = rotation * offsets[k] + p;
    }
    // A lifetime of 4 with 1 remaining gives age 0.75. A lifetime of 0 counts as fully aged, which
    // avoids dividing by it.
    const float age = particle.startLifetime > 0
                          ? 1 - std::clamp(particle.remainingLifetime / particle.startLifetime, 0.0f, 1.0f)
                          : 1.0f;
    const std::size_t base = 4 * static_cast<std::size_t>(i);
    for (std::size_t k = 0; k < 4; ++k) {
      vertices_[base + k] = corners[k];
      colors_[base + k] = color;
      coords_[base + k] = uv[k];
      if (setScalesAndAgeToCoord1) coords1_[base + k] = {size.x, size.y, size.z, age};
    }
    const int v = 4 * i;
    const std::size_t t = 6 * static_cast<std::size_t>(i);
    triangles_[t] = v;
    triangles_[t + 1] = v + 1;
    triangles_[t + 2] = v + 2;
    triangles_[t + 3] = v + 2;
    triangles_[t + 4] = v + 3;
    triangles_[t + 5] = v;
  }

  // The loops below stop at the count and not at the array sizes, because the arrays may still
  // hold corners from a build with more particles.
  const std::size_t corners = 4 * static_cast<std::size_t>(count);
  for (std::size_t k = 0; k < corners; ++k) {
    platform::ui::UIVertex vertex;
    vertex.position = vertices_[k];
    vertex.color = colors_[k];
    vertex.uv0 = coords_[k];
    if (setScalesAndAgeToCoord1) vertex.uv1 = coords1_[k];
    vh.AddVert(vertex);
  }
  for (std::size_t t = 0; t < 6 * static_cast<std::size_t>(count); t += 3) {
    vh.AddTriangle(triangles_[t], triangles_[t + 1], triangles_[t + 2]);
  }

  // The four corners of a single collapsed quad coincide and would give a box of no size, so the
  // fixed bounds stand in for it.
  if (setCenterAsPosition && count == 1) {
    bounds_ = meshBounds;
  } else {
    // Starts at the first corner; starting from a box at the origin would stretch the bounds to
    // include the origin.
    bounds_ = platform::Bounds(vertices_[0], Vector3());
    for (std::size_t k = 1; k < corners; ++k) bounds_.Encapsulate(vertices_[k]);
  }
}

void CanvasParticleSystem::CopyStateFrom(const platform::Component& original) {
  MaskableGraphic::CopyStateFrom(original);
  const auto* source = dynamic_cast<const CanvasParticleSystem*>(&original);
  if (!source) return;
  // The copy's system goes through CloneReference, with the original and the copy as context,
  // instead of being assigned directly. Buffers and bound_ are left out, since the copy binds for
  // itself when enabled.
  pfx = platform::ui::detail::CloneReference(source->pfx, original, *this);
  texture = source->texture;
  setCenterAsPosition = source->setCenterAsPosition;
  setScalesAndAgeToCoord1 = source->setScalesAndAgeToCoord1;
  meshBounds = source->meshBounds;
}

}  // namespace hollin
