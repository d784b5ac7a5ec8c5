#pragma once
// Interval callbacks on the scaled game clock and late-update ticks.
//
// An interval callback first runs one interval after it was registered, then each time another
// interval has passed, at most once per frame: after a long frame it runs once and the missed
// intervals are dropped, not caught up. A callback is identified by receiver and method, so
// registering it again while registered does nothing, and unregister + register re-arms it.
// Intervals run in the Update phase, ticks in the LateUpdate phase, both from the frame the service
// was made; an exception of one callback is logged and the others still run.

#include <memory>
#include <vector>

#include "frame/services/abstract_service.h"
#include "platform/engine/delegate.h"

namespace hollin {

class TimeService : public AbstractService<TimeService> {
 public:
  using Callback = platform::Delegate<void()>;

  TimeService();
  ~TimeService() override;

  void RegisterInterval(Callback callback, float seconds);
  void UnregisterInterval(const Callback& callback);

  void RegisterLateUpdateTick(Callback action);
  void UnregisterLateUpdateTick(const Callback& action);

  void Dispose() override;

 private:
  struct Interval {
    Callback callback;
    double seconds = 0;
    double elapsed = 0;
    int armedFrame = 0;
    bool active = true;
  };
  struct Tick {
    Callback action;
    bool active = true;
  };
  struct Loop;

  void RunIntervals();
  void RunLateTicks();

  std::vector<std::shared_ptr<Interval>> intervals_;
  std::vector<std::shared_ptr<Tick>> ticks_;
  std::shared_ptr<Loop> loop_;
};

}  // namespace hollin
