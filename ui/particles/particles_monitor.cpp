/*
 * Finds deaths by comparing the seeds alive now with those of the previous frame. The seed lists
 * are settled before any death is reported, so an action may call Reset without upsetting the
 * comparison. Update notices such a call by the change in resets_.
 */
#include "ui/particles/particles_monitor.h"

#include <algorithm>

#include "platform/canvas/clone_references.h"

namespace hollin {

void ParticlesMonitor::Reset() {
  onParticleDeath = nullptr;
  onAllParticlesDead = nullptr;
  onUpdate = nullptr;
  previouslyAliveSeeds_.clear();
  aliveSeeds_.clear();
  aliveSorted_.clear();
  died_.clear();
  ++resets_;
}

void ParticlesMonitor::Update() {
  const platform::particles::ParticleSystem* system = pfx.get();
  if (system == nullptr) return;
  const uint64_t resets = resets_;
  if (onUpdate) onUpdate();
  // onUpdate may have reset the monitor or replaced or dropped the system, so the pointer is read
  // again.
  if (resets != resets_ || (system = pfx.get()) == nullptr) return;

  const auto capacity =
      static_cast<std::size_t>(std::max(system->main.maxParticles, system->particleCount()));
  if (particles_.size() < capacity) particles_.resize(capacity);
  const int count = system->GetParticles(particles_);
  aliveSeeds_.clear();
  for (int i = 0; i < count; ++i) aliveSeeds_.push_back(particles_[static_cast<std::size_t>(i)].randomSeed);
  aliveSorted_.assign(aliveSeeds_.begin(), aliveSeeds_.end());
  std::sort(aliveSorted_.begin(), aliveSorted_.end());
  died_.clear();
  // Walking the previous list keeps emission order: with 7, 3, 9 before and only 9 alive now, 7
  // and then 3 are reported.
  for (uint32_t seed : previouslyAliveSeeds_) {
    if (!std::binary_search(aliveSorted_.begin(), aliveSorted_.end(), seed)) died_.push_back(seed);
  }
  // Has to be worked out before the swap. Requiring earlier particles keeps an empty system from
  // reporting again every frame.
  const bool allDead = !previouslyAliveSeeds_.empty() && aliveSeeds_.empty();
  std::swap(previouslyAliveSeeds_, aliveSeeds_);
  aliveSeeds_.clear();

  for (std::size_t i = 0; i < died_.size(); ++i) {
    if (onParticleDeath) onParticleDeath(died_[i]);
    // Reset has emptied died_ and the actions by now, so nothing of this frame is left to report.
    if (resets != resets_) return;
  }
  if (allDead && onAllParticlesDead) onAllParticlesDead();
}

void ParticlesMonitor::CopyStateFrom(const platform::Component& original) {
  const auto* source = dynamic_cast<const ParticlesMonitor*>(&original);
  if (!source) return;
  // Actions and seeds are not copied; the copy's owner adds its own.
  pfx = platform::ui::detail::CloneReference(source->pfx, original, *this);
}

}  // namespace hollin
