#pragma once
// A changeable part of a site: shown or hidden by the steps of its container. The animation lists are
// wired by the scene's builder (the toggle animations fill them); they run only when a change is
// animated.

#include <climits>

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class StateToggleContainer;

class StateToggle : public platform::SceneComponent {
 public:
  // The stored id of a toggle that has none yet.
  static constexpr int UNASSIGNED_ID = INT_MAX;

  int Id() const { return id; }
  StateToggleContainer* Container() const { return container.get(); }

  // Shows or hides the object. Animated: intro when it appears, update when it was shown already,
  // outro whenever it is hidden (after the object went inactive: the outro shows it for its duration).
  void Set(bool state, bool animate);

  platform::Ptr<StateToggleContainer> container;
  int id = UNASSIGNED_ID;
  platform::Event<> onAnimateIntro;
  platform::Event<> onAnimateOutro;
  platform::Event<> onAnimateUpdate;
};

}  // namespace hollin
