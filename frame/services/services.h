#pragma once
// The static registry of services, keyed by concrete type. Services reach each other only through it.
//
// Register makes the one instance; Start starts registered services one at a time in registration
// order, each awaited; a service counts as started once its Start completed, and only started services
// get Update, pause and quit. Clear disposes every service in reverse registration order (a service
// may still reach the ones registered before it while disposing); a throwing Dispose is logged and the
// others are still disposed.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "frame/services/i_service.h"
#include "frame/utils/type_name.h"
#include "platform/async/task.h"

namespace hollin {

class Services {
 public:
  // Throws when a service of that type is registered already.
  template <class T>
  static T& Register() {
    static_assert(std::is_base_of_v<IService, T>, "a service derives from AbstractService");
    auto service = std::make_unique<T>();
    T& result = *service;
    Add(std::type_index(typeid(T)), TypeName<T>(), std::move(service));
    return result;
  }

  // Starts, in registration order, every registered service that has not been started yet.
  static platform::async::Task<> Start();
  // Starts one registered service (at most once); completes when its Start has.
  static platform::async::Task<> Start(IService& service);

  // Throws "Service not found for type '<name>'" when none is registered.
  template <class T>
  static T& Get() {
    if (T* service = TryGet<T>()) return *service;
    throw std::logic_error(NotFoundMessage(TypeName<T>()));
  }

  template <class T>
  static T* TryGet() {
    return static_cast<T*>(Find(std::type_index(typeid(T))));
  }

  template <class T>
  static bool Has() {
    return TryGet<T>() != nullptr;
  }
  // The same predicate under the name most callers use.
  template <class T>
  static bool Exists() {
    return Has<T>();
  }

  static void Clear();

  // Calls `action` on every started service in start order; stops if the registry is cleared meanwhile
  // (a reload from inside a service). An exception of one call is logged and the others still run.
  static void ForEachStarted(const std::function<void(IService&)>& action);

  static std::size_t Count();

  static std::string NotFoundMessage(const std::string& typeName);

 private:
  static void Add(std::type_index type, std::string name, std::unique_ptr<IService> service);
  static IService* Find(std::type_index type);
};

}  // namespace hollin
