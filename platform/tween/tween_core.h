#pragma once
// Inside the library: the state behind a Tween handle and the timeline every kind of tween shares.
//
// A tween's timeline runs from 0 to its span (delay + duration × loops). MoveTo places it anywhere on
// it: the kinds only say how to read their start (Startup) and what a point of a loop looks like
// (Render). Sequences move their parts' timelines from their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/async/task_completion_source.h"
#include "platform/engine/object.h"
#include "platform/engine/ptr.h"
#include "platform/tween/tween.h"

namespace platform::tween::detail {

class SequenceCore;

struct TweenCallbacks {
  std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
};

class TweenCore {
 public:
  TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore();

  // ---- settings ----
  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Normal;
  bool ignoreTimeScale = false;
  bool autoKill = true;
  bool relative = false;
  bool snapping = false;
  Ease ease;
  float overshoot = DEFAULT_OVERSHOOT;
  float period = 0;
  EaseCurve curve;
  std::string id;

  void SetTarget(const Object* object);
  const Object* target() const { return target_.get(); }
  // Bound to a target that is gone.
  bool TargetLost() const { return hasTarget_ && !target_.get(); }

  TweenCallbacks& callbacks();

  // ---- state ----
  std::uint64_t serial = 0;  // creation order
  UpdateType listedIn = UpdateType::Normal;
  SequenceCore* parent = nullptr;
  bool started = false;
  bool playing = true;
  bool complete = false;
  bool killed = false;
  int completedLoops = 0;
  double position = 0;  // seconds on the timeline, delay included

  double Span() const;
  // Progress (eased) at `seconds` into a loop.
  float EaseAt(double seconds) const;

  // Places the timeline at `to` (clamped to [0, Span]); the tween's callbacks run when withCallbacks.
  void MoveTo(double to, bool withCallbacks);
  // One update of a playing top-level tween.
  void Advance(float deltaSeconds);
  // What the handle's controls do to a top-level tween (parts of a sequence ignore them).
  void Play();
  void Pause();
  void Restart(bool includeDelay);
  void Rewind();
  void Goto(double seconds, bool andPlay);
  // The end state: all loops, or the end of the current loop of an endless tween.
  void CompleteNow(bool withCallbacks);
  // OnKill, then the task ends.
  void Kill();
  // Killed without callbacks; the task ends when endTask, else its awaiters are dropped (shutdown).
  void Drop(bool endTask);

  async::Task<> AsTask();

  // Sequences reject loop types they cannot run.
  virtual void CheckLoopType(LoopType type) const;

 protected:
  virtual void Startup() {}
  // The tween at `seconds` into loop `loop` (0-based).
  virtual void Render(int loop, double seconds, bool withCallbacks) = 0;
  // Drops what the kind holds (functions, parts); runs outside every call into the tween.
  virtual void Release();
  virtual void OnKilled() {}

  // Runs a user function so that a kill inside it cannot free it while it runs; exceptions are logged.
  void Call(std::function<void()> TweenCallbacks::*which);
  void CallGuarded(const std::function<void()>& function);

  class Busy {
   public:
    explicit Busy(TweenCore& core) : core_(core) { ++core_.busy_; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenCore& core_;
  };

 private:
  void MoveToUnguarded(double to, bool withCallbacks);
  void Finished();
  void EndTask();

  Ptr<const Object> target_;
  bool hasTarget_ = false;
  std::unique_ptr<TweenCallbacks> callbacks_;
  std::optional<async::TaskCompletionSource<>> completion_;
  int busy_ = 0;
  bool released_ = false;
};

// The library's door to a handle's core.
struct TweenAccess {
  static const std::shared_ptr<TweenCore>& CoreOf(const Tween& tween) { return tween.core_; }
  static Tween Make(std::shared_ptr<TweenCore> core) { return Tween(std::move(core)); }
};

// Registers a new tween with the manager (binding it to the running engine) and returns its handle.
Tween Launch(std::shared_ptr<TweenCore> core);

// A value tween whose end is worked out from the start value when it starts.
template <class V>
Tween ToComputed(std::function<V()> getter, std::function<void(V)> setter, std::function<V(V)> endFromStart,
                 float duration);

}  // namespace platform::tween::detail
