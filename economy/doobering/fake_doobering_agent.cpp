/*
 * Stands in for a visible flight by counting: one entity is reported per frame-long delay, then
 * the completion. The running count reaches its agent through a shared cell, self_, which
 * Configure and the destructor null so that an old count ends without reporting. Cancelling alone
 * ends it with a completion report.
 */
#include "economy/doobering/fake_doobering_agent.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "economy/doobering/doobering_agent_factory.h"
#include "platform/async/awaiters.h"
#include "platform/async/task.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"

namespace hollin {
namespace {

// Below this the game clock counts as stopped.
constexpr float STOPPED_TIME_SCALE = 1e-4f;

platform::async::Task<> RunCount(std::shared_ptr<FakeDooberingAgent*> self, int steps,
                                 platform::async::CancellationToken token,
                                 void (*report)(FakeDooberingAgent&, bool completed)) {
  const float frameMs = 1000.0f / static_cast<float>(FakeDooberingAgent::TargetFrameRate());
  for (int i = 0; i < steps; ++i) {
    // At 60 frames per second a step is 16 ms at scale 1 and 8 ms at scale 2. A stopped clock
    // would make the division blow up, so the count then runs on unscaled time.
    const float scale = platform::Time::timeScale;
    const bool stopped = scale < STOPPED_TIME_SCALE;
    const auto wait =
        std::chrono::milliseconds(static_cast<int64_t>(std::floor(stopped ? frameMs : frameMs / scale)));
    bool cancelled = false;
    try {
      auto delay = platform::async::Delay(
          wait,
          stopped ? platform::async::DelayType::UnscaledDeltaTime : platform::async::DelayType::DeltaTime,
          platform::Timing::Update, token);
      co_await delay;
    } catch (const platform::async::OperationCanceledException&) {
      cancelled = true;
    }
    // The agent may have been destroyed or configured anew during the wait, so the cell is read
    // again before each report.
    if (*self == nullptr) co_return;
    if (cancelled) {
      report(**self, true);
      co_return;
    }
    report(**self, false);
  }
  if (*self != nullptr) report(**self, true);
}

}  // namespace

DooberingAgentType FakeDooberingAgentConfig::AgentType() const {
  return DooberingAgentType::Of<FakeDooberingAgent>();
}

// A duration of 0.5 at 60 frames per second gives 30 steps: an amount of -12 flies as 12 entities,
// 100 as 30. A duration under one frame gives 0, which Trigger completes at once.
int FakeDooberingAgentConfig::GetEntitiesCountForAmount(int amount) const {
  const double steps =
      std::floor(static_cast<double>(valueChangeDuration) * FakeDooberingAgent::TargetFrameRate());
  const int magnitude = std::abs(amount);
  if (!(steps > 0)) return 0;
  return steps >= magnitude ? magnitude : static_cast<int>(steps);
}

FakeDooberingAgent::FakeDooberingAgent() : self_(std::make_shared<FakeDooberingAgent*>(this)) {}

FakeDooberingAgent::~FakeDooberingAgent() {
  *self_ = nullptr;
  cancellation_.Cancel();
}

int FakeDooberingAgent::TargetFrameRate() {
  const int rate = platform::Application::targetFrameRate;
  return rate < 1 ? 60 : rate;
}

void FakeDooberingAgent::Configure(const FakeDooberingAgentConfig* /*config*/) {
  // A count still running for an earlier flight stops without reporting into this one.
  *self_ = nullptr;
  self_ = std::make_shared<FakeDooberingAgent*>(this);
  cancellation_.Cancel();
  // A cancelled source stays cancelled, so the next count needs a new one.
  cancellation_ = platform::async::CancellationTokenSource();
}

void FakeDooberingAgent::Reset() {
  // The cell is left intact, so a count still waiting reports completion.
  cancellation_.Cancel();
}

void FakeDooberingAgent::Destroy() {
  cancellation_.Cancel();
}

void FakeDooberingAgent::Report(bool completed) {
  if (completed) {
    ReportCompleted();
  } else {
    ReportEntityReachedTarget();
  }
}

void FakeDooberingAgent::Trigger(platform::Transform* /*from*/, IDooberingTarget* /*target*/,
                                 int entityCount) {
  if (entityCount <= 0) {
    // Completion is reported before Trigger returns.
    ReportCompleted();
    return;
  }
  RunCount(self_, entityCount, cancellation_.Token(), [](FakeDooberingAgent& agent, bool completed) {
    agent.Report(completed);
  }).Forget();
}

}  // namespace hollin
