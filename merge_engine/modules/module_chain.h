#pragma once
// The ordered module list every rule chain holds; the chain itself decides how its modules are asked.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hollin {

template <class Module>
class ModuleChain {
 public:
  // `kind` names the chain in the error for a null module ("merge", "move", "trigger").
  explicit ModuleChain(const char* kind) : kind_(kind) {}

  void AddModule(std::unique_ptr<Module> module) {
    if (module == nullptr) throw std::invalid_argument(std::string("a ") + kind_ + " chain module is null");
    modules_.push_back(std::move(module));
  }
  template <class T, class... Args>
  T& AddModule(Args&&... args) {
    auto module = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *module;
    AddModule(std::move(module));
    return ref;
  }
  int Count() const { return static_cast<int>(modules_.size()); }

 protected:
  const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }

 private:
  const char* kind_;
  std::vector<std::unique_ptr<Module>> modules_;
};

}  // namespace hollin
