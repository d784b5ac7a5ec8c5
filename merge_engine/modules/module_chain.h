#pragma once
// What every rule chain is: an ordered list of modules, each asked the same question (a drop, a drag, a
// tap), and the first module that answers decides. A module answers with a result, or with null for "not
// mine"; a chain's own Process adds only its guards and what it gives when no module answers.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hollin {

// The contract of a chain's modules: `Args` is the chain's question, `Result` its answer.
template <class Result, class... Args>
class ChainModule {
 public:
  virtual ~ChainModule() = default;

  virtual bool IsApplicable(Args... args) = 0;
  // Called only when applicable; never changes the board. Null: the module declines after all, and the
  // chain asks the next one.
  virtual std::shared_ptr<Result> Process(Args... args) = 0;

  // The module's answer, or null when the question is not its own.
  std::shared_ptr<Result> TryGetResult(Args... args) {
    return IsApplicable(args...) ? Process(args...) : nullptr;
  }
};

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

  // The answer of the first module, in the order they were added, whose TryGetResult is not null; the
  // modules after it are not asked. Null when no module answers.
  template <class... Args>
  auto FirstApplicable(const Args&... args) const -> decltype(std::declval<Module&>().TryGetResult(args...)) {
    for (const auto& module : modules_) {
      if (auto result = module->TryGetResult(args...)) return result;
    }
    return nullptr;
  }

 private:
  const char* kind_;
  std::vector<std::unique_ptr<Module>> modules_;
};

}  // namespace hollin
