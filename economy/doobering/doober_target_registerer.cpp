/*
 * Links a scene's target to the registry and to a hit sound. Awake names the target and hooks the
 * sound to its hit event, enabling and disabling fire the state signal on the bus, and OnDestroy
 * unhooks the sound.
 */
#include "economy/doobering/doober_target_registerer.h"

#include "economy/doobering/doobering_operation.h"
#include "economy/doobering/simple_doobering_target.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/canvas/clone_references.h"
#include "platform/engine/time.h"
#include "ui/audio/audio_service.h"

namespace hollin {

void DooberTargetRegisterer::Awake() {
  SimpleDooberingTarget* target = dooberingTarget.get();
  if (target == nullptr) return;
  // Has to precede the first announcement, because the registry files the target under the group
  // id and uid it reads from it.
  target->Configure(dooberingGroupId, dooberingTargetUid);
  if (soundOnTargetHit != Sound::none) {
    target->onEntityHit.Add(platform::Event<>::Handler::From(this, &DooberTargetRegisterer::PlaySound));
    // Remembers that the handler was added, so OnDestroy does nothing when there was no sound or
    // no target.
    listening_ = true;
  }
}

void DooberTargetRegisterer::OnEnable() {
  Announce(true);
}

void DooberTargetRegisterer::OnDisable() {
  Announce(false);
}

void DooberTargetRegisterer::OnDestroy() {
  if (!listening_) return;
  listening_ = false;
  if (SimpleDooberingTarget* target = dooberingTarget.get())
    target->onEntityHit.Remove(platform::Event<>::Handler::From(this, &DooberTargetRegisterer::PlaySound));
}

void DooberTargetRegisterer::Announce(bool enabled) {
  SimpleDooberingTarget* target = dooberingTarget.get();
  SignalBusService* bus = SignalBusService::TryGet();
  if (target == nullptr || bus == nullptr) return;
  bus->SignalBus().Fire(DooberTargetStateChangedSignal{enabled, target});
}

void DooberTargetRegisterer::PlaySound() {
  const float low = minIntervalBetweenSfxTriggering.x;
  const float high = minIntervalBetweenSfxTriggering.y;
  // Drawn anew on every hit: with the default 0.05 and 0.12, a draw of 0.5 gives 0.085 seconds, so
  // a hit 0.06 seconds after the last sound stays silent.
  const double pause = low + (high - low) * random_.NextDouble();
  const double now = platform::Time::realtimeSinceStartup;
  // The starting value of -1 means no sound has played yet, so the first hit is not held back.
  if (lastSfxTriggerTime_ >= 0 && now - lastSfxTriggerTime_ < pause) return;
  lastSfxTriggerTime_ = now;
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(soundOnTargetHit);
}

// Copies settings but not listening_ or the last sound time, which belong to each component's own
// life.
void DooberTargetRegisterer::CopyStateFrom(const platform::Component& original) {
  const auto* source = dynamic_cast<const DooberTargetRegisterer*>(&original);
  if (!source) return;
  dooberingTarget = platform::ui::detail::CloneReference(source->dooberingTarget, original, *this);
  dooberingGroupId = source->dooberingGroupId;
  dooberingTargetUid = source->dooberingTargetUid;
  soundOnTargetHit = source->soundOnTargetHit;
  minIntervalBetweenSfxTriggering = source->minIntervalBetweenSfxTriggering;
}

}  // namespace hollin
