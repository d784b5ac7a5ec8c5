/*
 * Checks the static service registry: registration, ordered asynchronous start, lookup by type,
 * and disposal. The test services write their start and dispose events to a shared trace, and the
 * tests compare that trace with the expected order. SlowService suspends for a frame in Start,
 * which shows whether later services really wait for it. The last test drives the same
 * registration through a CommandQueue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/commands/action_command.h"
#include "frame/commands/command_queue.h"
#include "frame/services/abstract_service.h"
#include "frame/services/register_service_command.h"
#include "frame/services/services.h"
#include "platform/async/awaiters.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

using platform::Timing;
using platform::async::CancellationToken;
using platform::async::Task;

// Register creates the services from their type alone, so they reach the trace through this
// pointer. It is set only while a test of the fixture runs.
std::vector<std::string>* trace = nullptr;

// Self is the concrete service, so that the trace and the base class both work with its own type
// and not with this template.
template <class Self>
class TracedService : public AbstractService<Self> {
 public:
  Task<> Start() override {
    trace->push_back("start " + TypeName<Self>());
    // An already completed task, so the registry can go on to the next service without waiting for
    // a frame.
    return {};
  }
  void Dispose() override {
    trace->push_back("dispose " + TypeName<Self>());
    AbstractService<Self>::Dispose();
  }
};

class FirstService final : public TracedService<FirstService> {};
class ThrowingService final : public TracedService<ThrowingService> {
 public:
  // Throws only after the entry is written and the base is disposed, so the trace still shows its
  // place in the order.
  void Dispose() override {
    TracedService::Dispose();
    throw std::runtime_error("boom");
  }
};
class LastService final : public TracedService<LastService> {};
class MissingService final : public TracedService<MissingService> {};

// Takes a frame to start, holding the next registration back.
class SlowService final : public AbstractService<SlowService> {
 public:
  Task<> Start() override {
    trace->push_back("start SlowService");
    // Waiting on the service's own lifetime token ties the wait to the service: disposing it
    // cancels the token.
    co_await platform::async::NextFrame(Timing::Update, LifetimeToken());
    trace->push_back("started SlowService");
  }
};

class ServiceRegistryTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    trace = &trace_;
  }
  void TearDown() override {
    // Must come before the pointer is reset, because disposing the remaining services still writes
    // to the trace.
    Services::Clear();
    trace = nullptr;
    EngineFixture::TearDown();
  }

  std::vector<std::string> Started() {
    std::vector<std::string> names;
    // typeid on a reference to a polymorphic type gives the run-time type, so the concrete service
    // names are collected.
    Services::ForEachStarted([&](IService& service) { names.push_back(PlainTypeName(typeid(service))); });
    return names;
  }

  std::vector<std::string> trace_;
};

TEST_F(ServiceRegistryTest, StartsOneAtATimeInRegistrationOrder) {
  Services::Register<FirstService>();
  Services::Register<SlowService>();
  Services::Register<LastService>();
  // Runs up to the first real suspension before it returns. FirstService is therefore done,
  // SlowService is waiting, and LastService has not been touched.
  Task<> start = Services::Start();
  EXPECT_EQ(trace_, (std::vector<std::string>{"start FirstService", "start SlowService"}));
  EXPECT_EQ(Started(), (std::vector<std::string>{"FirstService"})) << "started = its Start completed";
  ASSERT_TRUE(RunUntil([&] { return start.IsCompleted(); }, 5));
  EXPECT_EQ(trace_, (std::vector<std::string>{"start FirstService", "start SlowService",
                                              "started SlowService", "start LastService"}));
  EXPECT_EQ(Started(), (std::vector<std::string>{"FirstService", "SlowService", "LastService"}));
  // All three are started already, so nothing is left to wait for and the result can be taken at
  // once.
  Services::Start().GetResult();
  EXPECT_EQ(trace_.size(), 4u) << "a started service is not started again";
}

TEST_F(ServiceRegistryTest, LookupsAndTheMissingServiceText) {
  FirstService& first = Services::Register<FirstService>();
  EXPECT_EQ(&FirstService::Get(), &first);
  EXPECT_EQ(&Services::Get<FirstService>(), &first);
  EXPECT_EQ(FirstService::TryGet(), &first);
  EXPECT_TRUE(FirstService::Exists());
  EXPECT_TRUE(Services::Has<FirstService>());
  EXPECT_FALSE(Services::Exists<MissingService>());
  EXPECT_EQ(MissingService::TryGet(), nullptr);
  try {
    MissingService::Get();
    FAIL() << "Get of an unregistered service must throw";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Service not found for type 'MissingService'");
  }
  EXPECT_THROW(Services::Register<FirstService>(), std::logic_error) << "one instance per type";
}

TEST_F(ServiceRegistryTest, ClearDisposesInReverseOrderAndLogsAFailingDispose) {
  auto& first = Services::Register<FirstService>();
  Services::Register<ThrowingService>();
  Services::Register<LastService>();
  Services::Start().GetResult();
  // Fetched before Clear, so that the check afterwards does not have to go through the service.
  CancellationToken lifetime = first.LifetimeToken();
  // Drops the start entries, leaving only the dispose order to compare.
  trace_.clear();

  Services::Clear();
  // The exception from the middle service must not stop the loop: FirstService is still disposed
  // after it, and the error ends up in the log.
  EXPECT_EQ(trace_, (std::vector<std::string>{"dispose LastService", "dispose ThrowingService",
                                              "dispose FirstService"}));
  EXPECT_EQ(
      loggedErrors(),
      (std::vector<std::string>{"Error while disposing service ThrowingService: std::runtime_error: boom"}));
  EXPECT_TRUE(lifetime.IsCancellationRequested()) << "Dispose cancels the lifetime token";
  EXPECT_EQ(Services::Count(), 0u);
  EXPECT_FALSE(FirstService::Exists());
  EXPECT_TRUE(Started().empty());
}

TEST_F(ServiceRegistryTest, RegisterServiceCommandsBootOneServiceAfterTheOther) {
  CommandQueue boot;
  boot.Add(std::make_shared<RegisterServiceCommand<SlowService>>())
      .Add(std::make_shared<ActionCommand>(
          [&] { trace_.push_back(SlowService::Exists() ? "slow is there" : "slow is missing"); }))
      .Add(std::make_shared<RegisterServiceCommand<LastService>>());
  Task<> run = boot.Execute();
  // The queue is held inside its first command, so neither the action nor the registration of
  // LastService has run yet.
  EXPECT_EQ(trace_, (std::vector<std::string>{"start SlowService"}));
  ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 5));
  EXPECT_EQ(trace_, (std::vector<std::string>{"start SlowService", "started SlowService", "slow is there",
                                              "start LastService"}));
  EXPECT_EQ(Started(), (std::vector<std::string>{"SlowService", "LastService"}));
}

}  // namespace
}  // namespace hollin
