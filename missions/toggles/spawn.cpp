/*
 * Places a prefab instance at a root transform, with applyOnInit choosing whether Init or Execute
 * does it, so the two never both spawn. Both paths end in SpawnAt, which Execute reaches at once
 * or through a delayed call, and which looks the prefab up by name each time it runs.
 */
#include "missions/toggles/spawn.h"

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/ptr.h"
#include "platform/tween/tween.h"

namespace hollin {

void Spawn::Init(platform::Transform& root) {
  if (applyOnInit) SpawnAt(root);
}

void Spawn::Execute(platform::Transform& root, float extraDelay) {
  if (applyOnInit) return;
  const float wait = PerObjectDelay(delay, root.gameObject()) + extraDelay;
  // With delay (1, 1) and an extra delay of 0.5 the wait is 1.5; a wait of zero or less spawns
  // within this call.
  if (wait <= 0) {
    SpawnAt(root);
    return;
  }
  // The callback holds handles, not raw pointers, and checks both when it fires: if the asset or
  // the root is gone by then, nothing is spawned.
  platform::tween::DelayedCall(
      wait,
      [asset = platform::Ptr<const Spawn>(this), target = platform::Ptr<platform::Transform>(&root)] {
        const Spawn* spawn = asset.get();
        platform::Transform* at = target.get();
        if (spawn && at) spawn->SpawnAt(*at);
      },
      /*ignoreTimeScale=*/false)
      .SetTarget(&root);
}

platform::GameObject* Spawn::SpawnAt(platform::Transform& root) const {
  const platform::Prefab* found = platform::Prefab::Find(prefab.name);
  if (!found) {
    platform::Debug::LogError("Spawn " + name() + ": field prefab names no prefab \"" + prefab.name + "\"");
    return nullptr;
  }
  const platform::Quaternion rotation = inheritRotation ? root.rotation() : platform::Quaternion::identity();
  platform::GameObject* instance =
      platform::Object::Instantiate(*found, root.position(), rotation, useParenting ? &root : nullptr);
  const platform::Vector3 scale = inheritSize ? root.lossyScale() : platform::Vector3::one();
  instance->transform().set_localScale(scale * size);
  return instance;
}

}  // namespace hollin
