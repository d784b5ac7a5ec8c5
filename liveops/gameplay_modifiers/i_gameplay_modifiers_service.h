#pragma once
// The gameplay modifiers service as the live operations reach it: an activity or perk registers its
// modifiers while it runs and removes them when it ends (see a_gameplay_config_modifier.h for what
// the service does then). Reached through Hook<IGameplayModifiersService>; until the service installs
// itself nothing is registered and no config changes.

namespace hollin {

class IGameplayModifier;

class IGameplayModifiersService {
 public:
  virtual ~IGameplayModifiersService() = default;
  // The modifier must outlive its registration; registering it twice does nothing.
  virtual void RegisterModifier(const IGameplayModifier& /*modifier*/) {}
  virtual void RemoveModifier(const IGameplayModifier& /*modifier*/) {}
};

}  // namespace hollin
