#pragma once
// One boot step: registers a service and awaits its Start before the queue goes on.

#include "frame/commands/a_async_command.h"
#include "frame/services/services.h"

namespace hollin {

template <class T>
class RegisterServiceCommand final : public AAsyncCommand {
 public:
  platform::async::Task<> Execute(platform::async::CancellationToken /*token*/) override {
    return Services::Start(Services::Register<T>());
  }
};

}  // namespace hollin
