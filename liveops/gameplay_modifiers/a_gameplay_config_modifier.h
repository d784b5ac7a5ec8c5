#pragma once
// Gameplay modifiers that change one config asset while a live operation runs (an activity, a perk).
// The gameplay modifiers service owns the order: when a modifier is registered or removed it restores
// the config from its loaded snapshot, calls ResetOverrides, applies the active modifiers of that
// config type in priority order (combining modifiers of one type with Combine) and then calls
// NotifySystemsAboutConfigChanges of the modifier. Modifiers are assets and keep no state of their own
// while applied, so every operation is const.

#include <typeindex>
#include <typeinfo>

#include "platform/engine/scriptable_object.h"

namespace hollin {

// What the service sees of any modifier, whatever config it changes.
class IGameplayModifier {
 public:
  virtual ~IGameplayModifier() = default;
  // Lower first.
  virtual int Priority() const = 0;
  virtual std::type_index ConfigType() const = 0;
  // A config of another type is left alone.
  virtual void ModifyConfig(platform::ScriptableObject& config) const = 0;
  virtual void NotifySystemsAboutConfigChanges() const = 0;
};

template <class TConfig>
class AGameplayConfigModifier : public platform::ScriptableObject, public IGameplayModifier {
 public:
  // The modifier that stands for both once another of the same type is active.
  virtual const AGameplayConfigModifier* Combine(const AGameplayConfigModifier* other) const = 0;
  virtual void ModifyConfig(TConfig& config) const = 0;

  std::type_index ConfigType() const final { return typeid(TConfig); }
  void ModifyConfig(platform::ScriptableObject& config) const final {
    if (auto* typed = dynamic_cast<TConfig*>(&config)) ModifyConfig(*typed);
  }
};

}  // namespace hollin
