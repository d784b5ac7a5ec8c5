#pragma once
// What a world object tapped through a ray cast answers. A listener is a scene component, registered
// under the object it sits on.

namespace hollin {

class IWorldObjectInteractionListener {
 public:
  virtual ~IWorldObjectInteractionListener() = default;
  // Tapped also when the finger is over the GUI.
  virtual bool InteractThroughGui() const = 0;
  // Tapped even when other objects lie in front of it.
  virtual bool InteractThroughOtherObjects() const = 0;
};

class IFingerTapListener : public IWorldObjectInteractionListener {
 public:
  virtual void OnFingerTap() = 0;
};

}  // namespace hollin
