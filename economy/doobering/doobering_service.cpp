/*
 * Sets up the flight machinery for one run and tears it down again. Start builds the agent
 * factory, the manager and the target registry, attaches trackers that survived an earlier service
 * and only then installs the two board hooks, so a hook call finds all parts in place.
 * DooberSprite and MakeResourceDooberingHelper do nothing without a manager, while the accessors
 * throw. Progress signals come back through the bus to OnProgress.
 */
#include "economy/doobering/doobering_service.h"

#include <stdexcept>
#include <string>

#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_agent_config_value.h"
#include "economy/doobering/doobering_agent_factory.h"
#include "economy/doobering/doobering_config.h"
#include "economy/doobering/doobering_manager.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus.h"
#include "frame/signals/signal_bus_service.h"
#include "ui/audio/audio_service.h"

namespace hollin {

DooberingService::DooberingService() = default;

DooberingService::~DooberingService() {
  // The manager exists exactly between Start and Dispose, so an explicit Dispose is not repeated
  // here.
  if (manager_) Dispose();
}

platform::async::Task<> DooberingService::Start() {
  signalBus_ = &SignalBusService::Get().SignalBus();
  agentFactory_ = std::make_unique<DooberingAgentFactory>();
  manager_ = std::make_unique<DooberingManager>(*signalBus_, *agentFactory_);
  targetsManager_ = std::make_unique<DooberTargetsManager>(*signalBus_);
  // A config that fails to load leaves config_ null and the service still starts, since trackers
  // bring their own agent config.
  try {
    config_ = &ConfigService::Get().Load<DooberingConfig>();
  } catch (const std::logic_error& error) {
    Log::Error("DooberingService: sprite flights fly nothing: {0}", error.what());
  }
  signalBus_->Subscribe(this, &DooberingService::OnProgress, InvokeTime::Immediate);
  // The list is shared by successive services, so it can hold trackers made before this one
  // existed; the dead ones go first.
  std::erase_if(MadeHelpers(),
                [](const std::weak_ptr<ResourceDooberingHelper>& made) { return made.expired(); });
  for (const auto& made : MadeHelpers()) {
    if (auto helper = made.lock()) helper->Attach(*signalBus_, *manager_, *targetsManager_);
  }
  Hook<IDooberingService>::Set(&boardHook_);
  Hook<IDooberingTargetsModuleHook>::Set(&targetsModuleHook_);
  return {};
}

void DooberingService::Dispose() {
  Hook<IDooberingService>::ResetIf(&boardHook_);
  Hook<IDooberingTargetsModuleHook>::ResetIf(&targetsModuleHook_);
  // Trackers were handed references to the bus, the manager and the registry, so they are disposed
  // while all three still exist.
  for (const auto& made : MadeHelpers()) {
    if (auto helper = made.lock()) helper->Dispose();
  }
  if (signalBus_ != nullptr)
    signalBus_->Unsubscribe(this, &DooberingService::OnProgress, InvokeTime::Immediate);
  // The manager lets go of the agents of unfinished flights before the pools destroy them.
  manager_.reset();
  if (agentFactory_) agentFactory_->Dispose();
  if (targetsManager_) targetsManager_->Dispose();
  agentFactory_.reset();
  targetsManager_.reset();
  signalBus_ = nullptr;
  AbstractService::Dispose();
}

IDooberingManager& DooberingService::Manager() {
  // Also thrown after Dispose, which resets the manager.
  if (!manager_) throw std::logic_error("DooberingService: the manager exists only once the service started");
  return *manager_;
}

DooberTargetsManager& DooberingService::TargetsManager() {
  if (!targetsManager_)
    throw std::logic_error("DooberingService: the target registry exists only once the service started");
  return *targetsManager_;
}

void DooberingService::PlayEject() {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::tile_eject);
}

void DooberingService::OnProgress(const DooberingOperationProgressSignal& signal) {
  // With an entityValue of 2 the start signal carries completedValue 0 and sounds; after the first
  // arrival it is 2 and stays silent.
  if (signal.dooberingOperation && signal.dooberingOperation->IsStarted()) PlayEject();
}

void DooberingService::DooberSprite(const platform::SpriteReference& sprite, int amount,
                                    const platform::Ptr<platform::Transform>& dooberFrom,
                                    std::string_view targetGroup, std::string_view targetUid) {
  if (!manager_) return;
  // Null both when no config was loaded and when its sprite entry is of another type; the two
  // cases share the one logged error below.
  const auto* spriteConfig =
      config_ ? dynamic_cast<const ISpriteDooberingAgentConfig*>(config_->spriteDooberingConfig.get())
              : nullptr;
  if (spriteConfig == nullptr) {
    if (!reportedNoSpriteAgent_) {
      Log::Error(
          "DooberingService: the doobering config has no sprite agent config; sprite flights fly nothing");
      reportedNoSpriteAgent_ = true;
    }
    return;
  }
  std::shared_ptr<IDooberingAgentConfig> copy = spriteConfig->CopyWithSprite(sprite);
  IDooberingTarget* target = targetsManager_->GetDooberTarget(targetGroup, targetUid);
  // Checked ahead of the sound, so a missing target stays silent.
  if (target == nullptr || !copy) return;
  PlayEject();
  // The manager keeps the operation until its agent completes, so the returned reference can be
  // dropped.
  auto operation = manager_->Doober(dooberFrom.get(), target, amount, *copy);
  (void)operation;
}

void DooberingService::DooberMergeItem(const platform::SpriteReference& itemSprite, int amount,
                                       const platform::Ptr<platform::Transform>& dooberFrom) {
  DooberSprite(itemSprite, amount, dooberFrom, MERGE_ITEM_TARGET_GROUP_ID, ITEM_QUEUE_TARGET_UID);
}

std::shared_ptr<ResourceDooberingHelper> DooberingService::MakeResourceDooberingHelper(
    std::string_view name, std::string_view targetUid, const platform::ScriptableObject& agentConfig) {
  if (!manager_) return nullptr;
  // Stays null when the cast below fails; the tracker is still made, with no agent config.
  std::shared_ptr<const IDooberingAgentConfig> config;
  if (const auto* value = dynamic_cast<const DooberingAgentConfigValue*>(&agentConfig)) {
    config = value->Value();
  } else {
    Log::Error(
        "DooberingService: the agent config '{0}' of the tracker {1}/{2} is no DooberingAgentConfigValue; "
        "its changes count up without flying",
        agentConfig.name(), name, targetUid);
  }
  auto helper = std::make_shared<ResourceDooberingHelper>(
      std::string(name), std::string(targetUid), std::move(config), *signalBus_, *manager_, *targetsManager_);
  // Pruning at every addition keeps the list from growing with trackers that are long gone.
  std::erase_if(MadeHelpers(),
                [](const std::weak_ptr<ResourceDooberingHelper>& made) { return made.expired(); });
  MadeHelpers().push_back(helper);
  return helper;
}

// A function-local static outlives each service, which lets the next Start find the trackers; weak
// pointers keep it from extending their lives.
std::vector<std::weak_ptr<ResourceDooberingHelper>>& DooberingService::MadeHelpers() {
  static std::vector<std::weak_ptr<ResourceDooberingHelper>> made;
  return made;
}

}  // namespace hollin
