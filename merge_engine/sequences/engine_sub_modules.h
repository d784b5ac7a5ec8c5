#pragma once
// The sub-module kinds an engine knows, bound by name, and their instances cached per definition text.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "merge_engine/sequences/engine_sub_module.h"

namespace hollin {

// The names item configs use for their output sequences and cooldowns.
inline constexpr const char* DEFAULT_SEQUENCE_SUB_MODULE_ID = "defaultSequence";
inline constexpr const char* DEFAULT_COOLDOWN_SUB_MODULE_ID = "defaultCooldown";

class EngineSubModules {
 public:
  // Binds the kind T under `name`; binding a name again replaces the kind and forgets its instances.
  template <class T>
  void BindSubModule(const std::string& name) {
    static_assert(std::is_base_of_v<IEngineSubModule, T>);
    Bind(name, [] { return std::make_unique<T>(); });
  }

  // The shared instance for this definition, made and initialised on first use. An unbound name throws
  // "module <name> was not registered, use BindSubModule"; a malformed definition throws and caches
  // nothing.
  IEngineSubModule& GetSubModuleInstance(const std::string& name, const std::string& definition);

  // The same, as the kind the caller expects; another kind bound under the name throws.
  template <class T>
  T& GetSubModuleInstance(const std::string& name, const std::string& definition) {
    auto* typed = dynamic_cast<T*>(&GetSubModuleInstance(name, definition));
    if (typed == nullptr)
      throw std::logic_error("module " + name + " is bound to another kind of sub-module");
    return *typed;
  }

 private:
  void Bind(const std::string& name, std::function<std::unique_ptr<IEngineSubModule>()> factory);

  std::unordered_map<std::string, std::function<std::unique_ptr<IEngineSubModule>()>> factories_;
  std::map<std::pair<std::string, std::string>, std::unique_ptr<IEngineSubModule>> instances_;
};

}  // namespace hollin
