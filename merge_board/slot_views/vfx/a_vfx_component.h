#pragma once
// Base of the slot effects. An effect starts when its component is shown on a slot and plays for
// `duration` seconds of game time; then its root is hidden. A refresh that no longer lists the component
// lets the effect play out (the fade-out lasts what is left of it) before the component leaves, so a
// merge flash followed at once by another refresh still ends. Leaving the slot, the end of a drag of
// the slot's item and ForceDefault stop the effect at once.
//
// The game ships no particle art, so the templates draw their effect with tweened shapes
// (`TweenAnimation`s on children of the root), which the effects restart and rewind; a template's particle
// system, once it has one, plays beside them.

#include <functional>
#include <vector>

#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/engine/ptr.h"

namespace platform {
class GameObject;
}
namespace platform::tween {
class TweenAnimation;
}

namespace hollin {

using VfxAnimations = std::vector<platform::Ptr<platform::tween::TweenAnimation>>;

// Every animation shown and played from its start values again.
void RestartVfxAnimations(const VfxAnimations& animations);
// Every animation paused where it is.
void PauseVfxAnimations(const VfxAnimations& animations);
// Every animation back at its start and paused; hidden too, so that nothing of the effect stays on screen.
void RewindVfxAnimations(const VfxAnimations& animations, bool hide);

class AVfxComponent : public ASlotUiViewComponent, public IDefaultStateSlotViewComponent {
 public:
  float duration = 1;
  platform::Ptr<platform::GameObject> root;

  // Game time at which the effect is over.
  float VfxEndTime() const { return vfxEndTime_; }

  void OnSpawn() override;
  void OnDespawn() override;
  float OnFadeOut() override;
  void OnDragEnded() override;
  void ForceDefault() override { StopVfx(); }
  virtual void StartVfx() = 0;
  virtual void StopVfx() = 0;

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  // Hides the root once the effect's time is over.
  void Update() override;
  void ShowRoot(bool shown) const;
  // Runs `action` in the Update of the next frame (the effects that restart their shapes a frame after
  // they start, so that the slot has its new layout by then); a later call replaces it.
  void RunNextFrame(std::function<void()> action);
  void CancelNextFrame() { nextFrameAction_ = nullptr; }

 private:
  float vfxEndTime_ = 0;
  std::function<void()> nextFrameAction_;
  int nextFrameAfter_ = 0;
};

}  // namespace hollin
