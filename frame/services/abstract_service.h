#pragma once
// Base of every service, over its own type: AbstractService<InventoryService> gives
// InventoryService::Get(), Exists() and TryGet().

#include "frame/services/i_service.h"
#include "frame/services/services.h"

namespace hollin {

template <class T>
class AbstractService : public IService {
 public:
  // Throws "Service not found for type '<name>'" when T is not registered.
  static T& Get() { return Services::Get<T>(); }
  static bool Exists() { return Services::Has<T>(); }
  static T* TryGet() { return Services::TryGet<T>(); }
};

}  // namespace hollin
