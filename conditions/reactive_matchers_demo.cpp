/*
 * Builds one condition group per config entry at Start and disposes them all at Dispose or quit.
 */
#include "conditions/reactive_matchers_demo.h"

#include "conditions/reactive_matchers_demo_config.h"
#include "frame/configs/config_service.h"

namespace hollin {

platform::async::Task<> ReactiveMatchersDemo::Start() {
  const ReactiveMatchersDemoConfig& config = ConfigService::Get().Load<ReactiveMatchersDemoConfig>();
  // Groups go before handlers: each group holds only a raw pointer to its handler, and handlers_
  // may be the last owner keeping it alive.
  reactiveMatcherGroups_.clear();
  handlers_.clear();
  for (const ReactiveMatchersDemoConfigEntry& entry : config.Entries()) {
    handlers_.push_back(entry.handler);
    reactiveMatcherGroups_.push_back(
        std::make_unique<ReactiveMatchersGroup>(entry.Matchers(), entry.Handler(), /*matchAny=*/false));
  }
  co_return;
}

void ReactiveMatchersDemo::Dispose() {
  for (const auto& group : reactiveMatcherGroups_) group->Dispose();
  // The groups are stopped first, then the base finishes its own disposal.
  AbstractService::Dispose();
}

void ReactiveMatchersDemo::OnApplicationQuit() {
  Dispose();
  AbstractService::OnApplicationQuit();
}

}  // namespace hollin
