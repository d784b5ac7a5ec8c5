#pragma once
// A headless engine plus the game's service registry: services registered in a test are started
// through the registry and disposed at teardown, and the process-wide slots they use are emptied.

#include <gtest/gtest.h>

#include "frame/services/services.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_provider_static.h"
#include "platform/async/task.h"
#include "platform/testing/engine_fixture.h"

namespace hollin::testing {

class GameServicesFixture : public platform::testing::EngineFixture {
 protected:
  void TearDown() override {
    Services::Clear();
    TimeProviderStatic::Reset();
    EngineFixture::TearDown();
  }

  // Registers T and starts it, stepping frames until its Start has completed.
  template <class T>
  T& StartService(int maxFrames = 600) {
    T& service = Services::Register<T>();
    auto started = Services::Start(service);
    EXPECT_TRUE(RunUntil([&] { return started.IsCompleted(); }, maxFrames)) << "the service did not start";
    if (started.IsCompleted()) started.GetResult();
    return service;
  }

  SignalBus& Bus() { return SignalBusService::Get().SignalBus(); }
};

}  // namespace hollin::testing
