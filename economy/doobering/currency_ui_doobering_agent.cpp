/*
 * Turns an amount into a number of particles and flies them as one burst. Configure picks or
 * builds the effect instance for the config's template, Trigger places, aims and emits it, and
 * from then on the particles monitor's callbacks drive the flight until completion is reported.
 * Reset lets go of the instance but keeps it cached, so Configure must run again before the next
 * Trigger can show anything; Destroy drops the cache. These methods share current_, which points
 * into pfxInstances_.
 */
#include "economy/doobering/currency_ui_doobering_agent.h"

#include <algorithm>
#include <cmath>

#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_agent_factory.h"
#include "economy/doobering/doobering_agent_project_references_resolver.h"
#include "economy/doobering/i_doobering_target.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/particles/particle_system.h"
#include "platform/render/material.h"
#include "ui/particles/canvas_particle_system.h"
#include "ui/particles/particles_monitor.h"

namespace hollin {

DooberingAgentType CurrencyUiDooberingAgentConfig::AgentType() const {
  return DooberingAgentType::Of<CurrencyUiDooberingAgent>();
}

// The power curve meets the straight part at 20 and then flattens: 21 gives 21, and 100 gives
// 80^0.75 + 20, about 46.75, rounded up to 47. An entitiesLimit of 30 would cut that to 30.
int CurrencyUiDooberingAgentConfig::GetEntitiesCountForAmount(int amount) const {
  int count = amount;
  if (amount > 20) {
    const float shown = std::ceil(std::pow(static_cast<float>(amount - 20), 0.75f) + 20.0f);
    count = static_cast<int>(shown);
  }
  return std::min(count, entitiesLimit);
}

CurrencyUiDooberingAgent::CurrencyUiDooberingAgent() = default;

CurrencyUiDooberingAgent::~CurrencyUiDooberingAgent() = default;

void CurrencyUiDooberingAgent::Configure(const CurrencyUiDooberingAgentConfig* config) {
  // A null config leaves the agent unconfigured, and Trigger then completes the flight at once.
  configured_ = config != nullptr;
  if (!configured_) return;
  config_ = *config;
  current_ = nullptr;
  for (const auto& instance : pfxInstances_) {
    // An entry whose effect object is gone is passed over, and a new instance is built for the
    // same template.
    if (instance->effectTemplate == config_.effectTemplate.name && instance->effectInstance) {
      current_ = instance.get();
      return;
    }
  }
  const ADooberingAgentProjectReferencesResolver* resolver = config_.projectReferencesResolver;
  platform::ui::RectTransform* container = resolver != nullptr ? resolver->DooberingContainer() : nullptr;
  const platform::Prefab* prefab = platform::Prefab::Find(config_.effectTemplate.name);
  if (container == nullptr || prefab == nullptr) {
    platform::Debug::LogError(
        "CurrencyUiDooberingAgentConfig: no doobering container or no effect template '" +
        config_.effectTemplate.name + "'; the flight counts up unseen");
    return;
  }
  platform::GameObject* effect = platform::Object::Instantiate(*prefab, container);
  if (effect == nullptr) return;
  auto instance = std::make_unique<PfxInstance>();
  instance->effectTemplate = config_.effectTemplate.name;
  instance->effectInstance = effect;
  instance->pfx = effect->GetComponentInChildren<platform::particles::ParticleSystem>(true);
  instance->canvasParticles = effect->GetComponentInChildren<CanvasParticleSystem>(true);
  instance->particlesMonitor = effect->GetComponentInChildren<ParticlesMonitor>(true);
  // Kept inactive until Trigger, so an agent that is only configured draws nothing.
  effect->SetActive(false);
  pfxInstances_.push_back(std::move(instance));
  // The vector holds unique_ptrs, so this address stays valid when later templates make the vector
  // grow.
  current_ = pfxInstances_.back().get();
}

void CurrencyUiDooberingAgent::Trigger(platform::Transform* from, IDooberingTarget* target, int entityCount) {
  target_ = target;
  targetTransform_ = target != nullptr ? target->Transform() : nullptr;
  // Group and uid are copied because CheckTarget looks up a replacement with them when the target
  // itself may be gone.
  targetGroup_ = target != nullptr ? target->DooberingGroupId() : std::string();
  targetUid_ = target != nullptr ? target->DooberingTargetUid() : std::string();
  PfxInstance* instance = configured_ ? current_ : nullptr;
  // Nothing to show, nowhere to show it, or nothing to show it with: the flight has arrived.
  if (entityCount <= 0 || !targetTransform_ || instance == nullptr || !instance->effectInstance ||
      !instance->pfx || !instance->particlesMonitor) {
    // The report can run the manager's despawn and this agent's Reset before it returns, so
    // nothing may follow it but the return.
    ReportCompleted();
    return;
  }
  instance->effectInstance->SetActive(true);
  platform::Vector3 local;
  if (from != nullptr && config_.projectReferencesResolver != nullptr &&
      config_.projectReferencesResolver->LocalPointInContainer(*from, local))
    instance->effectInstance->transform().set_localPosition(local);
  Aim();
  instance->pfx->Play(true);
  instance->pfx->Emit(entityCount);

  ParticlesMonitor& monitor = *instance->particlesMonitor;
  monitor.set_enabled(true);
  monitor.Reset();
  monitor.onParticleDeath = [this](uint32_t) { ReportEntityReachedTarget(); };
  monitor.onAllParticlesDead = [this] { Complete(); };
  if (config_.monitorTargetTransform) monitor.onUpdate = [this] { CheckTarget(); };
}

void CurrencyUiDooberingAgent::Aim() {
  if (current_ == nullptr || !current_->canvasParticles) return;
  platform::Transform* target = targetTransform_.get();
  const ADooberingAgentProjectReferencesResolver* resolver = config_.projectReferencesResolver;
  platform::ui::RectTransform* container = resolver != nullptr ? resolver->DooberingContainer() : nullptr;
  if (target == nullptr || container == nullptr) return;
  // Dividing by the scale turns screen pixels into container units: on a screen 1920 wide with
  // scale 1.5, a target at x 1560 gives (1560 − 960) / 1.5 = 400. The x scale serves all axes, so
  // the container has to be scaled evenly; a zero scale is left out to avoid dividing by it.
  const float s = container->lossyScale().x;
  if (s == 0) return;
  const platform::Vector3 p = target->position();
  const auto w = static_cast<float>(platform::Screen::width());
  const auto h = static_cast<float>(platform::Screen::height());
  current_->canvasParticles->material().SetVector(CurrencyUiDooberingAgentConfig::TARGET_POSITION_PROPERTY,
                                                  {(p.x - w / 2) / s, (p.y - h / 2) / s, p.z / s, 0});
}

void CurrencyUiDooberingAgent::CheckTarget() {
  platform::Transform* transform = targetTransform_.get();
  if (transform != nullptr && transform->gameObject().activeInHierarchy()) {
    Aim();
    return;
  }
  const ADooberingAgentProjectReferencesResolver* resolver = config_.projectReferencesResolver;
  DooberTargetsManager* registry = resolver != nullptr ? resolver->DooberTargetsManager() : nullptr;
  IDooberingTarget* replacement =
      registry != nullptr ? registry->GetDooberTarget(targetGroup_, targetUid_) : nullptr;
  if (replacement != nullptr && replacement->Transform() != nullptr) {
    target_ = replacement;
    targetTransform_ = replacement->Transform();
    ReportDooberingTargetChanged(replacement);
    Aim();
    return;
  }
  // Stopped before Complete, since the despawn inside the report calls Reset, which sets current_
  // to null.
  if (current_ != nullptr && current_->pfx)
    current_->pfx->Stop(true, platform::particles::StopBehavior::StopEmittingAndClear);
  Complete();
}

void CurrencyUiDooberingAgent::Complete() {
  // The manager pools this agent from inside the report, which resets the monitor.
  ReportCompleted();
}

void CurrencyUiDooberingAgent::Reset() {
  // current_ is null when no effect could be made or when the agent was reset before, as when
  // Destroy follows a despawn.
  if (current_ != nullptr) {
    if (ParticlesMonitor* monitor = current_->particlesMonitor.get()) {
      monitor->Reset();
      monitor->set_enabled(false);
    }
    if (platform::particles::ParticleSystem* pfx = current_->pfx.get())
      pfx->Stop(true, platform::particles::StopBehavior::StopEmittingAndClear);
    if (platform::GameObject* effect = current_->effectInstance.get()) effect->SetActive(false);
  }
  current_ = nullptr;
  target_ = nullptr;
  targetTransform_.reset();
}

void CurrencyUiDooberingAgent::Destroy() {
  // Reset comes first because it reads current_, which would dangle once pfxInstances_ is cleared.
  Reset();
  for (const auto& instance : pfxInstances_) {
    if (platform::GameObject* effect = instance->effectInstance.get()) platform::Object::Destroy(effect);
  }
  pfxInstances_.clear();
}

}  // namespace hollin
