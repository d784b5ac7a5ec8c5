/*
 * Creates sub-modules on demand from bound factories and shares them by name and definition text.
 */
#include "merge_engine/sequences/engine_sub_modules.h"

namespace hollin {

void EngineSubModules::Bind(const std::string& name,
                            std::function<std::unique_ptr<IEngineSubModule>()> factory) {
  factories_[name] = std::move(factory);
  // Dropping the instances destroys them, so references handed out earlier under this name must
  // not be used after a rebind.
  for (auto it = instances_.begin(); it != instances_.end();) {
    it = it->first.first == name ? instances_.erase(it) : std::next(it);
  }
}

IEngineSubModule& EngineSubModules::GetSubModuleInstance(const std::string& name,
                                                         const std::string& definition) {
  auto key = std::make_pair(name, definition);
  if (auto cached = instances_.find(key); cached != instances_.end()) return *cached->second;
  auto factory = factories_.find(name);
  if (factory == factories_.end())
    throw std::runtime_error("module " + name + " was not registered, use BindSubModule");
  std::unique_ptr<IEngineSubModule> instance = factory->second();
  // Initialised before it is cached, so a throw leaves no half-built entry. The reference stays
  // valid because moving the unique_ptr does not move the object.
  instance->Initialize(definition);
  IEngineSubModule& ref = *instance;
  instances_.emplace(std::move(key), std::move(instance));
  return ref;
}

}  // namespace hollin
