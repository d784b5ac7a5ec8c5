#pragma once
// The particle flight of currency and energy gains: one stream of particles from the source to the
// counter, every particle that dies one arrival, the flight complete when all have died. The particles
// are steered by the "_TargetPosition" vector of the drawing graphic's material, in the doobering
// container's coordinates around the screen centre.
//
// An agent makes one effect instance per effect template it has served and reuses it. With
// monitorTargetTransform it follows the target every frame: a target gone or hidden is replaced by the
// one now registered under the same pair, and with none the particles are cleared and the flight
// completes at once, so the counter catches up. A flight of no particles completes at once.

#include <memory>
#include <string>
#include <vector>

#include "economy/doobering/i_doobering_agent.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/ptr.h"

namespace platform {
class GameObject;
class Transform;
struct Vector3;
}  // namespace platform
namespace platform::particles {
class ParticleSystem;
}

namespace hollin {

class ADooberingAgentProjectReferencesResolver;
class CanvasParticleSystem;
class ParticlesMonitor;

class CurrencyUiDooberingAgentConfig final : public IDooberingAgentConfig {
 public:
  static constexpr const char* TARGET_POSITION_PROPERTY = "_TargetPosition";

  bool monitorTargetTransform = false;
  // Most particles one flight emits; content keeps it at 1 or more.
  int entitiesLimit = 0;
  // A particle system, the canvas graphic that draws it and a particles monitor.
  platform::PrefabReference effectTemplate;
  const ADooberingAgentProjectReferencesResolver* projectReferencesResolver = nullptr;

  DooberingAgentType AgentType() const override;
  // a up to 20, then ceil((a − 20)^0.75 + 20) in single precision; at most entitiesLimit.
  int GetEntitiesCountForAmount(int amount) const override;

  PLATFORM_RECORD(CurrencyUiDooberingAgentConfig, monitorTargetTransform, entitiesLimit, effectTemplate,
                  projectReferencesResolver)
};

class CurrencyUiDooberingAgent final : public ADooberingAgent<CurrencyUiDooberingAgentConfig> {
 public:
  struct PfxInstance {
    std::string effectTemplate;
    platform::Ptr<platform::GameObject> effectInstance;
    platform::Ptr<platform::particles::ParticleSystem> pfx;
    platform::Ptr<CanvasParticleSystem> canvasParticles;
    platform::Ptr<ParticlesMonitor> particlesMonitor;
  };

  CurrencyUiDooberingAgent();
  ~CurrencyUiDooberingAgent() override;

  using ADooberingAgent::Configure;
  void Configure(const CurrencyUiDooberingAgentConfig* config) override;
  void Reset() override;
  void Destroy() override;
  void Trigger(platform::Transform* from, IDooberingTarget* target, int entityCount) override;

  // The instance of the current flight; null between flights.
  const PfxInstance* CurrentInstance() const { return current_; }

 private:
  void Aim();
  void CheckTarget();
  void Complete();

  CurrencyUiDooberingAgentConfig config_;
  bool configured_ = false;
  IDooberingTarget* target_ = nullptr;
  platform::Ptr<platform::Transform> targetTransform_;
  std::string targetGroup_;
  std::string targetUid_;
  PfxInstance* current_ = nullptr;
  std::vector<std::unique_ptr<PfxInstance>> pfxInstances_;
};

}  // namespace hollin
