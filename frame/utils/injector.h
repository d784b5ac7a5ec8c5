#pragma once
// Hands shared instances to objects made by factories (slot view components), by type. C++ cannot set
// fields by reflection, so an injectable object says which instances it takes in InjectFrom.

#include <typeindex>
#include <unordered_map>

namespace hollin {

class Injector;

class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void InjectFrom(const Injector& injector) = 0;
};

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class Injector {
 public:
  // Binding a type again replaces the instance.
  template <class T>
  void Bind(T* instance) {
    bindings_[std::type_index(typeid(T))] = instance;
  }

  // The instance bound to T, or null.
  template <class T>
  T* Resolve() const {
    auto found = bindings_.find(std::type_index(typeid(T)));
    return found == bindings_.end() ? nullptr : static_cast<T*>(found->second);
  }

  // Fills the object's injectable fields and, when asked and the object is initialisable, initialises it.
  void Inject(IInjectable& target, bool initialise) const;

 private:
  std::unordered_map<std::type_index, void*> bindings_;
};

}  // namespace hollin
