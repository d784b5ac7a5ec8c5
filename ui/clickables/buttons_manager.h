#pragma once
// The tutorial's registry of clickables: it can disable every registered control, enable only the ones
// a step points at (its targets), and enable everything again.
//
// While a tutorial runs, a control that registers comes up disabled, unless it is a step target created
// anew: a target that unregisters while its object carries a GameObjectLinker is remembered by link
// name, and the next control registering with that link name stays enabled, becomes a target and is
// announced with ClickableInstanceChangedSignal. DisableAll, EnableAll and EnableOnly forget the
// remembered targets. Unregistering always leaves the control enabled. Outside tutorials registering
// changes nothing on the control.
//
// The tutorial service owns it and forwards its RegisterButton and UnRegisterButton here. Controls that
// are scene components are held by weak handle: one destroyed without unregistering is dropped instead
// of being called.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "ui/clickables/i_clickable.h"

namespace hollin {

class ButtonsManager {
 public:
  // Ignored when already registered.
  void Register(IClickable& clickable);
  // Ignored when not registered.
  void Unregister(IClickable& clickable);
  void DisableAll();
  void EnableAll();
  // DisableAll, then the given controls enabled as targets; they need not be registered.
  void EnableOnly(IClickable& clickable);
  void EnableOnly(const std::vector<IClickable*>& allowedClickables);

  bool IsRegistered(const IClickable& clickable) const;

 private:
  struct Entry {
    explicit Entry(IClickable& clickable);
    // A scene component destroyed since counts as gone; other clickables unregister themselves.
    bool IsAlive() const;

    IClickable* clickable;
    platform::Ptr<platform::SceneComponent> component;
    bool isComponent;
  };

  // The disable-on-register rule; takes over a remembered target of the same link name.
  bool ShouldDisableOnRegister(IClickable& clickable);
  void ForgetTargets();
  void DropDead();
  static bool Contains(const std::vector<Entry>& entries, const IClickable& clickable);
  static void Remove(std::vector<Entry>& entries, const IClickable& clickable);
  // The link name of the clickable's object, or "" when it has none that is set.
  static std::string LinkNameOf(const IClickable& clickable);

  std::vector<Entry> clickables_;
  std::vector<Entry> limitedEnabledClickables_;
  std::map<std::string, IClickable*, std::less<>> unregisteredLimitedEnabledLinkedClickables_;
};

}  // namespace hollin
