#pragma once
// What the registry holds. Game services derive from AbstractService<T>, which adds the typed Get.

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace hollin {

class IService {
 public:
  IService() = default;
  IService(const IService&) = delete;
  IService& operator=(const IService&) = delete;
  virtual ~IService() = default;

  // Awaited in registration order before the next service starts; the base is already complete.
  virtual platform::async::Task<> Start() { return {}; }
  // Every frame, once started, in start order.
  virtual void Update() {}
  // Only on a change of the paused state.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Cancels the lifetime token; an override undoes its subscriptions and then calls this.
  virtual void Dispose() { lifetime_.Cancel(); }

  // Cancelled when the service is disposed: long waits of the service observe it.
  platform::async::CancellationToken LifetimeToken() const { return lifetime_.Token(); }

 private:
  platform::async::CancellationTokenSource lifetime_;
};

}  // namespace hollin
