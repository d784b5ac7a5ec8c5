#pragma once
// Registers its object under a link name with the GameObjectService, so that designer data (tutorial
// steps, hints, conditions) can point at it.
//
// A linker with a name set in its template registers when it awakes; others are named at run time with
// Initialize (a reused linker is un-initialised before it gets a new name). It unregisters when it is
// destroyed. With ButtonInfo set it stands for the tutorial button info's object and clickable instead
// of its own. Names that link nothing (GameObjectLinkHelper::IsUnset) are never registered.

#include <string>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}

namespace hollin {

class AClickable;
class TutorialButtonInfo;

class GameObjectLinker : public platform::SceneComponent {
 public:
  std::string LinkName;
  platform::Ptr<TutorialButtonInfo> ButtonInfo;

  // Sets the name, then registers when the service exists.
  void Initialize(std::string linkName);
  // Unregisters when the service exists; the name stays.
  void UnInitialize();

  // The button info's object when ButtonInfo is set, else this one's.
  platform::GameObject& LinkedGameObject() const;
  // The button info's clickable when ButtonInfo is set, else Clickable(); null when there is none.
  AClickable* GetClickable();
  // The clickable on this object, else the first among its children; remembered once found.
  AClickable* Clickable();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Ptr<AClickable> clickable_;
};

}  // namespace hollin
