#pragma once
// Per-phase work lists that the frame loop drains; the async library parks its awaiters here.
//
// A poller is called once per run of its phase, in registration order, until it returns true.
// A poller added while its own phase is running is first polled in the next run of that phase,
// so "wait for the next Update" never completes inside the Update that asked for it.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/timing.h"

namespace platform {

class PlayerLoop {
 public:
  using Poller = std::function<bool()>;

  static void Add(Timing timing, Poller poller);

  // Polls every poller of the phase registered before this call; exceptions are logged.
  static void Run(Timing timing);

  // The phase being run now, if any.
  static std::optional<Timing> CurrentPhase();

  // True when `timing` has not yet run in the current frame (or no frame is running).
  static bool IsAheadInFrame(Timing timing);

  // Marks the start of a new frame (called by the engine before Initialization).
  static void BeginFrame();

  // Read for every wait the async library starts, so it is a load, not a call.
  static std::size_t PendingCount(Timing timing) { return pending_[static_cast<int>(timing)]; }

  // Drops every poller; used when the engine shuts down.
  static void Clear();

 private:
  // The length of each phase's list, kept beside it.
  static inline std::array<std::size_t, TIMING_COUNT> pending_{};
};

}  // namespace platform
