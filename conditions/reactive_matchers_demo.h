#pragma once
// A service that watches the conditions of its demo config: at Start one All group per entry, in entry
// order, over the entry's own matchers and handler. Dispose (and the quit) disposes the groups, which
// stay listed until the next Start. It is not part of the boot: whoever wants the demo registers and
// starts it. A start without the config asset throws the config service's error.

#include <memory>
#include <vector>

#include "conditions/reactive_matchers_group.h"
#include "frame/services/abstract_service.h"

namespace hollin {

class ReactiveMatchersDemo : public AbstractService<ReactiveMatchersDemo> {
 public:
  platform::async::Task<> Start() override;
  void Dispose() override;
  void OnApplicationQuit() override;

  const std::vector<std::unique_ptr<ReactiveMatchersGroup>>& Groups() const { return reactiveMatcherGroups_; }

 private:
  // The config's handlers and matchers are shared with the groups: the config service empties its
  // cache at quit before this service quits.
  std::vector<std::shared_ptr<IReactiveMatchersGroupHandler>> handlers_;
  std::vector<std::unique_ptr<ReactiveMatchersGroup>> reactiveMatcherGroups_;
};

}  // namespace hollin
