#pragma once
// The invisible agent: no entity is shown, the value counts up or down one step per frame over about
// valueChangeDuration seconds, and no target is told of the steps. A flight of n steps waits one frame
// length (at the target frame rate, divided by the time scale) per step; at a time scale of zero (the
// sign-in overlay stops the game clock) it steps on unscaled time, so every count ends. A cancel
// (Reset, Destroy) reports completion.

#include <memory>

#include "economy/doobering/i_doobering_agent.h"
#include "platform/async/cancellation.h"
#include "platform/engine/json_record.h"

namespace hollin {

class FakeDooberingAgentConfig final : public IDooberingAgentConfig {
 public:
  // Seconds.
  float valueChangeDuration = 0.75f;

  DooberingAgentType AgentType() const override;
  // min(|amount|, floor(valueChangeDuration × the target frame rate)).
  int GetEntitiesCountForAmount(int amount) const override;

  PLATFORM_RECORD(FakeDooberingAgentConfig, valueChangeDuration)
};

class FakeDooberingAgent final : public ADooberingAgent<FakeDooberingAgentConfig> {
 public:
  FakeDooberingAgent();
  ~FakeDooberingAgent() override;

  // The frame rate the counts are made for: the application's target (60, or 30 in the low frame-rate
  // setting), 60 while none is set.
  static int TargetFrameRate();

  bool TriggerTargetEvents() const override { return false; }
  using ADooberingAgent::Configure;
  void Configure(const FakeDooberingAgentConfig* config) override;
  void Reset() override;
  void Destroy() override;
  void Trigger(platform::Transform* from, IDooberingTarget* target, int entityCount) override;

 private:
  struct Run;
  void Report(bool completed);

  platform::async::CancellationTokenSource cancellation_;
  // Shared with the running count, which stops touching this agent once it is gone.
  std::shared_ptr<FakeDooberingAgent*> self_;
};

}  // namespace hollin
