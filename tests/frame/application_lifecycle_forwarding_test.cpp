/*
 * Runs the engine fixture through frames, pause changes and a quit, and checks which calls reach
 * the services and the lifecycle events, and in what order. Services and event handlers append to
 * one shared list, so their interleaving can be compared as a whole. The fixture points the shared
 * pointer at its own list before it registers anything, and sets it back to null only after the
 * services and events are cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/services/abstract_service.h"
#include "frame/services/application_lifecycle.h"
#include "frame/services/services.h"
#include "frame/time/time_provider_static.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

using platform::Delegate;

// Services are registered by type alone and the event handlers are plain functions, so none of
// them can be handed the list; they reach it through this pointer.
std::vector<std::string>* trace = nullptr;

template <class Self>
class ListeningService : public AbstractService<Self> {
 public:
  void Update() override { trace->push_back("update " + TypeName<Self>()); }
  void OnApplicationPause(bool paused) override {
    trace->push_back((paused ? "pause " : "resume ") + TypeName<Self>());
  }
  void OnApplicationQuit() override { trace->push_back("quit " + TypeName<Self>()); }
};

class FirstService final : public ListeningService<FirstService> {};
class SecondService final : public ListeningService<SecondService> {};
class NotStartedService final : public ListeningService<NotStartedService> {};

// The quit test looks only at who still owns this clock, so the time it returns does not matter.
class StillClock final : public ITimeProvider {
 public:
  platform::DateTimeOffset GetTime() const override { return {}; }
  bool IsTimeReliable() const override { return false; }
};

void OnPaused() {
  trace->push_back("paused event");
}
void OnBecomesActive() {
  trace->push_back("becomes-active event");
}

class ApplicationLifecycleTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    trace = &trace_;
    // These events are static and outlive a test; a handler left over from an earlier one would
    // add a second "paused event".
    ApplicationLifecycle::OnApplicationPaused.Clear();
    ApplicationLifecycle::OnApplicationBecomesActive.Clear();
    Services::Register<FirstService>();
    Services::Register<SecondService>();
    Services::Start().GetResult();
    // Registered after Start, so it stays unstarted. Its name must not turn up in a trace: Step(2)
    // gives four entries, not six.
    Services::Register<NotStartedService>();
    ApplicationLifecycle::Create();
    ApplicationLifecycle::OnApplicationPaused += Delegate<void()>::From(&OnPaused);
    ApplicationLifecycle::OnApplicationBecomesActive += Delegate<void()>::From(&OnBecomesActive);
  }
  void TearDown() override {
    // Runs while trace still points at a live list, so a service that is called during the
    // clearing can still write.
    Services::Clear();
    ApplicationLifecycle::OnApplicationPaused.Clear();
    ApplicationLifecycle::OnApplicationBecomesActive.Clear();
    trace = nullptr;
    EngineFixture::TearDown();
  }

  std::vector<std::string> trace_;
};

TEST_F(ApplicationLifecycleTest, ForwardsEachFrameToStartedServicesInStartOrder) {
  Step(2);
  EXPECT_EQ(trace_, (std::vector<std::string>{"update FirstService", "update SecondService",
                                              "update FirstService", "update SecondService"}));
}

TEST_F(ApplicationLifecycleTest, PauseChangesRaiseTheEventBeforeTheServicesHear) {
  engine().SetPaused(true);
  engine().SetPaused(false);
  EXPECT_EQ(trace_, (std::vector<std::string>{"paused event", "pause FirstService", "pause SecondService",
                                              "becomes-active event", "resume FirstService",
                                              "resume SecondService"}));
}

TEST_F(ApplicationLifecycleTest, QuitRaisesPausedOnceThenTellsTheServices) {
  auto clock = std::make_shared<StillClock>();
  TimeProviderStatic::Set(clock);
  // No pause came before, yet the event is raised once, while the services hear only the quit.
  engine().Quit();
  EXPECT_EQ(TimeProviderStatic::TryGet(), nullptr) << "the time provider is released last";
  // The local pointer is the one owner left, which proves that the provider slot dropped its
  // share.
  EXPECT_EQ(clock.use_count(), 1);
  EXPECT_EQ(trace_, (std::vector<std::string>{"paused event", "quit FirstService", "quit SecondService"}));
  EXPECT_TRUE(ApplicationLifecycle::OnApplicationPaused.empty());
  EXPECT_TRUE(ApplicationLifecycle::OnApplicationBecomesActive.empty());
}

}  // namespace
}  // namespace hollin
