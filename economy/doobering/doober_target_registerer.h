#pragma once
// Offers a fixed target of a screen to the flights (a HUD counter, the item queue button): it names
// its target when it wakes, announces it to the target registry while enabled and withdraws it when
// disabled, so of two registerers of one pair the one enabled last receives. A hit sound plays at most
// once per random pause between minIntervalBetweenSfxTriggering.x and .y seconds of real time.

#include <string>

#include "platform/engine/math/vector2.h"
#include "platform/engine/ptr.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_component.h"
#include "ui/audio/sound.h"

namespace hollin {

class SimpleDooberingTarget;

class DooberTargetRegisterer : public platform::SceneComponent {
 public:
  platform::Ptr<SimpleDooberingTarget> dooberingTarget;
  std::string dooberingGroupId;
  std::string dooberingTargetUid;
  Sound soundOnTargetHit = Sound::none;
  platform::Vector2 minIntervalBetweenSfxTriggering{0.05f, 0.12f};

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Announce(bool enabled);
  void PlaySound();

  bool listening_ = false;
  double lastSfxTriggerTime_ = -1;
  platform::Rng random_;
};

}  // namespace hollin
