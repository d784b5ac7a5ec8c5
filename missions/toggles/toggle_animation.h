#pragma once
// Plays toggle animation assets on its object (or on an explicit root). PlayIntro, PlayOutro and
// PlayUpdate are what a state toggle's animation lists call: each runs every animation of its list in
// order, with the list's extra delay. At creation every animation of the three lists is initialised.
//
// An animation that fails logs its error; the others of the list still play. Empty entries are skipped.

#include <functional>
#include <vector>

#include "missions/toggles/toggle_animation_base.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class ToggleAnimation : public platform::SceneComponent {
 public:
  float introDelayDuration = 0;
  float outroDelayDuration = 0;
  float updateDelayDuration = 0;
  std::vector<ToggleAnimationBase*> intros;
  std::vector<ToggleAnimationBase*> outros;
  std::vector<ToggleAnimationBase*> updates;
  bool useExplicitRoot = false;
  platform::Ptr<platform::Transform> explicitRoot;

  // The explicit root when it is used and still there, else the own transform.
  platform::Transform& Root() const;

  void PlayIntro();
  void PlayOutro();
  void PlayUpdate();

 protected:
  void Awake() override;

 private:
  void Play(const std::vector<ToggleAnimationBase*>& animations, float extraDelay);
  static void RunEach(const std::vector<ToggleAnimationBase*>& animations,
                      const std::function<void(ToggleAnimationBase&)>& run);
};

}  // namespace hollin
