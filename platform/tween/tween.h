#pragma once
// Tweens: values driven from their current state to an end over time, on the engine's frames.
//
// A tween starts playing when it is made and is first advanced in the next tween update of its phase
// (Normal: the Update stage, Late: the LateUpdate stage, Fixed: every fixed step), by that phase's scaled
// delta or, with ignoreTimeScale, its unscaled one. Within one update tweens advance in creation order.
// Its start value is read when it starts, after its delay. Its end is reached exactly; every loop ends
// with an OnStepComplete, the last with OnComplete; an auto-killed tween (the default) is then killed.
//
// Kill stops a tween where it is: OnKill runs, OnComplete does not. Complete jumps to the end state (all
// loops, or the end of the current loop of an infinite one) and runs OnComplete. OnKill also runs after an
// auto-kill. AsTask ends at completion or kill, whichever comes first, after those callbacks.
//
// A tween bound to a target (SetTarget; every shortcut binds its component) is dropped at its next update
// (or the next call on it) once the target is destroyed, without touching it: no setter and no callback
// runs, only AsTask ends.
// Kill(target), Complete(target), Kill(id) and KillAll act on tweens that are not parts of a sequence.
//
// Tween is a handle: copies share the tween, and every call on an empty or killed handle does nothing.
// Callbacks run on the main thread; an exception from one is logged and the tween goes on; an exception
// from a getter or setter kills the tween (logged). Tweens need a running engine; they are dropped,
// without callbacks, when it shuts down.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/task.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/tween/ease.h"

namespace platform {
class Object;
}

namespace platform::anim {
class AnimationCurve;
}

namespace platform::tween {

namespace detail {
class TweenCore;
struct TweenAccess;
}  // namespace detail

enum class LoopType {
  Restart,      // every loop runs from the start again
  Yoyo,         // every other loop runs backwards
  Incremental,  // every loop goes on from where the last ended by the same change
};

enum class UpdateType { Normal, Late, Fixed };

class Tween {
 public:
  Tween() = default;

  // Overshoot and period as in Evaluate.
  Tween& SetEase(Ease ease, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = 0);
  Tween& SetEase(EaseCurve curve);
  // The curve read from 0 to 1 over the tween (a copy is kept).
  Tween& SetEase(const anim::AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // -1 loops forever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  Tween& SetUpdate(UpdateType updateType, bool ignoreTimeScale = false);
  Tween& SetUpdate(bool ignoreTimeScale);
  Tween& SetTarget(const Object* target);
  Tween& SetId(std::string id);
  Tween& SetAutoKill(bool autoKill);
  // The end value is read as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Rounds every written component to a whole number (halves to even).
  Tween& SetOptions(bool snapping);

  // OnStart: once, when it first starts (after the delay). OnPlay: at that start and whenever Play resumes
  // it. OnUpdate: after every advance. OnStepComplete: at the end of every loop.
  Tween& OnStart(std::function<void()> callback);
  Tween& OnPlay(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // The parts of a sequence are run by it: these six do nothing on them.
  void Play();
  void Pause();
  // Back to the start values, playing; the delay is waited again when includeDelay.
  void Restart(bool includeDelay = true);
  // Back to the start values, paused.
  void Rewind();
  // To `seconds` after the delay (loops included), without callbacks; paused unless andPlay.
  void Goto(float seconds, bool andPlay = false);
  void Kill(bool complete = false);
  // withCallbacks false: no OnComplete, no callbacks of a sequence's parts (OnKill still runs).
  void Complete(bool withCallbacks = true);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Without the delay; infinite for endless loops.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;

  // Ends (succeeds) at completion or kill; already ended for an empty, killed or completed tween.
  async::Task<> AsTask() const;

  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& other) const { return core_ == other.core_; }

 protected:
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  detail::TweenCore* LiveCore() const;

  std::shared_ptr<detail::TweenCore> core_;

 private:
  friend struct detail::TweenAccess;
};

// A value tween from the getter's value (read at the start) to `end`. V is float, Vector2, Vector3, Color
// or Quaternion (the shortest turn).
template <class V>
Tween To(std::function<V()> getter, std::function<void(V)> setter, V end, float duration);

// Calls onUpdate with a value going from `from` to `to`.
Tween VirtualFloat(float from, float to, float duration, std::function<void(float)> onUpdate);

// Calls `callback` once `delay` seconds have passed (unscaled by default).
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

// Swings the value from its start towards start + punch and back and forth past the start, each swing
// smaller than the last, ending exactly on the start. `vibrato`: swings per second of duration (at
// least two in all); `elasticity` (0..1): how far the back swings reach past the start, relative to the
// forward ones.
Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato = 10, float elasticity = 1);

// Count of tweens acted on. With complete, each is completed before it is killed.
int KillAll(bool complete = false);
int Kill(const Object* target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int Complete(const Object* target);

}  // namespace platform::tween
