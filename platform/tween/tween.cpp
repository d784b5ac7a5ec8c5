/*
 * Implements the value, call and punch tweens, the Tween handle and the functions that act on many
 * tweens. A maker such as To checks its arguments, fills a TweenCore subclass and gives it to
 * Launch, which adds it to the TweenManager and returns a handle sharing the core. Startup reads
 * the start value and works out what Render needs; Render then turns a loop number and a time
 * within that loop into a setter call. The handle's setters write straight into the core and do
 * nothing once it is killed.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/math/mathf.h"
#include "platform/tween/tween_core.h"
#include "platform/tween/tween_manager.h"

namespace platform::tween {
namespace detail {
namespace {

// How each value type is blended, offset and rounded.
template <class V>
struct ValueMath;

// Snapping rounds halves to even, like the engine's rounding.
template <>
struct ValueMath<float> {
  // The blend is not clamped, because an ease may overshoot: from 0 to 10 with t at 1.1 gives 11.
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Offset(float start, float offset) { return start + offset; }
  static float Change(float from, float to) { return to - from; }
  // Start 2 with change 3 repeated twice gives 8.
  static float Repeat(float start, float change, int times) {
    return start + change * static_cast<float>(times);
  }
  // nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5
  // gives 4.
  static float Snap(float v) { return std::nearbyint(v); }
};

template <>
struct ValueMath<Vector2> {
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
  static Vector2 Offset(Vector2 start, Vector2 offset) { return start + offset; }
  static Vector2 Change(Vector2 from, Vector2 to) { return to - from; }
  static Vector2 Repeat(Vector2 start, Vector2 change, int times) {
    return start + change * static_cast<float>(times);
  }
  static Vector2 Snap(Vector2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }
};

template <>
struct ValueMath<Vector3> {
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
  static Vector3 Offset(Vector3 start, Vector3 offset) { return start + offset; }
  static Vector3 Change(Vector3 from, Vector3 to) { return to - from; }
  static Vector3 Repeat(Vector3 start, Vector3 change, int times) {
    return start + change * static_cast<float>(times);
  }
  static Vector3 Snap(Vector3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }
};

template <>
struct ValueMath<Color> {
  static Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }
  static Color Offset(Color start, Color offset) { return start + offset; }
  static Color Change(Color from, Color to) { return to - from; }
  static Color Repeat(Color start, Color change, int times) {
    return start + change * static_cast<float>(times);
  }
  // Each channel is rounded to a whole number, so a snapped 0.4 becomes 0 and 0.6 becomes 1.
  static Color Snap(Color c) {
    return {std::nearbyint(c.r), std::nearbyint(c.g), std::nearbyint(c.b), std::nearbyint(c.a)};
  }
};

// Rotations compose instead of adding: a relative end turns further from the start.
template <>
struct ValueMath<Quaternion> {
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
  // The offset is on the right, so it turns about the axes of the start rotation.
  static Quaternion Offset(Quaternion start, Quaternion offset) { return start * offset; }
  // The inverse goes on the left so that from * Change(from, to) gives `to`, matching the order
  // used by Offset and Repeat. With the order swapped, incremental loops would not join up.
  static Quaternion Change(Quaternion from, Quaternion to) { return Quaternion::Inverse(from) * to; }
  static Quaternion Repeat(Quaternion start, Quaternion change, int times) {
    // The change is applied once per loop, so the cost of a render grows with the loop number.
    // Zero times returns the start unchanged.
    for (int i = 0; i < times; ++i) start = start * change;
    return start;
  }
  static Quaternion Snap(Quaternion q) { return q; }
};

// Blends from the value read at startup to an end that is fixed, relative or computed. V needs a
// ValueMath specialization, which holds all the arithmetic that differs between types.
template <class V>
class ValueCore final : public TweenCore {
 public:
  using Math = ValueMath<V>;

  std::function<V()> getter;
  std::function<void(V)> setter;
  V endValue{};
  // When set, it decides the end by itself, and endValue and `relative` are ignored.
  std::function<V(V)> endFromStart;

 protected:
  // The start has to be read first, since a computed or relative end and the change per loop all
  // derive from it.
  void Startup() override {
    start_ = getter();
    if (endFromStart) {
      end_ = endFromStart(start_);
    } else {
      // A relative endValue of 3 from a start of 5 ends at 8; otherwise it ends at 3.
      end_ = relative ? Math::Offset(start_, endValue) : endValue;
    }
    change_ = Math::Change(start_, end_);
  }

  void Render(int loop, double seconds, bool) override {
    // Odd Yoyo loops run the clock backwards, so the ease is mirrored too: with a duration of 2,
    // half a second into loop 1 shows what loop 0 showed at 1.5 seconds.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float progress = EaseAt(backwards ? duration - seconds : seconds);
    V from = start_;
    V to = end_;
    // Each incremental loop begins where the last one ended: from 0 to 10, loop 2 runs from 20 to
    // 30. Loop 0 keeps the stored ends and so lands on end_ itself.
    if (loopType == LoopType::Incremental && loop > 0) {
      from = Math::Repeat(start_, change_, loop);
      to = Math::Repeat(start_, change_, loop + 1);
    }
    V value = Math::Lerp(from, to, progress);
    // Rounding comes after the blend, so the stored start and end stay exact and later steps do
    // not build up rounding error.
    if (snapping) value = Math::Snap(value);
    setter(value);
  }

  // Clearing the functions frees whatever they captured, even while a handle still keeps the core
  // itself alive.
  void Release() override {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
    endFromStart = nullptr;
  }

 private:
  V start_{};
  V end_{};
  V change_{};
};

// A timeline of `duration` seconds with one call at its end.
class CallCore final : public TweenCore {
 public:
  std::function<void()> action;

 protected:
  // The call needs both the end of the timeline and permission to run callbacks. With a duration
  // of 2, a render at 1.9 seconds does nothing and one at 2 calls the action; with a duration of
  // 0, the time 0 is already the end.
  void Render(int, double seconds, bool withCallbacks) override {
    if (withCallbacks && seconds >= duration && action) CallGuarded(action);
  }
  void Release() override {
    TweenCore::Release();
    action = nullptr;
  }
};

// Swings a vector out along `punch` and back around the start. Startup lays the swing sizes out as
// evenly spaced keys, and Render interpolates between neighbouring keys.
class PunchCore final : public TweenCore {
 public:
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  Vector3 punch;
  // Swings per second, turned into a whole count at startup.
  int vibrato = 10;
  // How far the backward swings go, from 0 (no further than the start) to 1 (full size).
  float elasticity = 1;

 protected:
  void Startup() override {
    start_ = getter();
    // The swing ends: out, back past the start, out again ..., each smaller, then the start.
    const int swings = std::max(2, Mathf::RoundToInt(static_cast<float>(vibrato) * duration));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    // assign empties the list first, so running Startup again does not add to old keys.
    keys_.assign(1, 0.0f);
    for (int i = 1; i <= swings; ++i) {
      const float size = static_cast<float>(swings + 1 - i) / static_cast<float>(swings);
      keys_.push_back(i % 2 == 1 ? size : -size * back);
    }
    keys_.push_back(0.0f);
  }

  void Render(int loop, double seconds, bool) override {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    // The progress is clamped, unlike that of ValueCore, because it selects a key: an overshooting
    // ease would otherwise index outside keys_.
    const float progress = std::clamp(EaseAt(backwards ? duration - seconds : seconds), 0.0f, 1.0f);
    const float segments = static_cast<float>(keys_.size() - 1);
    const float scaled = progress * segments;
    // The index stops at the last segment. With 6 keys, progress 1 scales to 5, which becomes
    // index 4 and a fraction of 1, so the value ends on the final 0 key. Progress 0.5 scales to
    // 2.5, halfway between -0.75 and 0.5, or -0.125. Startup must have filled keys_, or the
    // subtraction would wrap.
    const auto index = std::min(keys_.size() - 2, static_cast<std::size_t>(scaled));
    const float within = scaled - static_cast<float>(index);
    const float amount = keys_[index] + (keys_[index + 1] - keys_[index]) * within;
    Vector3 value = start_ + punch * amount;
    if (snapping) value = ValueMath<Vector3>::Snap(value);
    setter(value);
  }

  void Release() override {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
  }

 private:
  Vector3 start_;
  std::vector<float> keys_;
};

// Gives null for an empty handle as well as for a killed core, so one test in each handle method
// covers both.
TweenCore* Live(const std::shared_ptr<TweenCore>& core) {
  return core && !core->killed ? core.get() : nullptr;
}

// Rejects NaN and infinity only. Negative values pass, and the callers raise them to 0.
void CheckDuration(float duration) {
  if (!std::isfinite(duration)) throw std::invalid_argument("A tween's duration must be finite");
}

}  // namespace

// The manager is given the core before it is moved into the handle; swapping the two would
// register an empty pointer.
Tween Launch(std::shared_ptr<TweenCore> core) {
  TweenManager::Get().Add(core);
  return TweenAccess::Make(std::move(core));
}

// An empty endFromStart is allowed and means that endValue decides the end; To relies on this.
template <class V>
Tween ToComputed(std::function<V()> getter, std::function<void(V)> setter, std::function<V(V)> endFromStart,
                 float duration) {
  if (!getter || !setter) throw std::invalid_argument("A value tween needs a getter and a setter");
  CheckDuration(duration);
  auto core = std::make_shared<ValueCore<V>>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->endFromStart = std::move(endFromStart);
  core->duration = std::max(0.0f, duration);
  return Launch(std::move(core));
}

// The template body lives in this source file, so only the types instantiated here can be linked
// against. A new type needs a ValueMath specialization, a line here and one for To.
template Tween ToComputed<float>(std::function<float()>, std::function<void(float)>,
                                 std::function<float(float)>, float);
template Tween ToComputed<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>,
                                   std::function<Vector2(Vector2)>, float);
template Tween ToComputed<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>,
                                   std::function<Vector3(Vector3)>, float);
template Tween ToComputed<Color>(std::function<Color()>, std::function<void(Color)>,
                                 std::function<Color(Color)>, float);
template Tween ToComputed<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>,
                                      std::function<Quaternion(Quaternion)>, float);

}  // namespace detail

using detail::TweenCallbacks;
using detail::TweenCore;

// ---- the handle ----

TweenCore* Tween::LiveCore() const {
  return detail::Live(core_);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (TweenCore* core = LiveCore()) {
    core->ease = ease == Ease::Unset ? DefaultEase() : ease;
    core->overshoot = overshootOrAmplitude;
    core->period = period;
    // Dropping the curve lets the named ease take over from a custom one set earlier.
    core->curve = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
  if (TweenCore* core = LiveCore()) core->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetEase(const anim::AnimationCurve& curve) {
  // The lambda holds its own copy of the curve, so the caller's need not outlive the tween.
  return SetEase([curve](float t) { return curve.Evaluate(t); });
}

namespace {
// The sequence has placed the part on its timeline by its delay and loops, so changing them
// afterwards would no longer fit that layout.
void CheckTimingChangeable(const TweenCore& core) {
  if (core.parent) throw std::logic_error("A part of a sequence keeps the timing it had when it was added");
}
}  // namespace

Tween& Tween::SetDelay(float seconds) {
  if (TweenCore* core = LiveCore()) {
    CheckTimingChangeable(*core);
    // Checked only for a live tween: a handle to a killed one ignores even a bad value.
    if (!std::isfinite(seconds)) throw std::invalid_argument("A tween's delay must be finite");
    core->delay = std::max(0.0f, seconds);
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
  if (TweenCore* core = LiveCore()) {
    CheckTimingChangeable(*core);
    // The type is checked before anything is written, so a refused one leaves the old loop
    // settings whole.
    core->CheckLoopType(loopType);
    // Any negative count means endless and is stored as -1; 0 becomes 1.
    core->loops = loops < 0 ? -1 : std::max(1, loops);
    core->loopType = loopType;
  }
  return *this;
}

Tween& Tween::SetUpdate(UpdateType updateType, bool ignoreTimeScale) {
  if (TweenCore* core = LiveCore()) {
    core->updateType = updateType;
    core->ignoreTimeScale = ignoreTimeScale;
    // The manager is told only if the new type differs from the one the tween is listed under.
    // Changing ignoreTimeScale alone does not need it.
    if (core->listedIn != updateType) detail::TweenManager::Get().NoteChanged();
  }
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (TweenCore* core = LiveCore()) core->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (TweenCore* core = LiveCore()) core->SetTarget(target);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (TweenCore* core = LiveCore()) core->id = std::move(id);
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenCore* core = LiveCore()) core->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* core = LiveCore()) core->relative = relative;
  return *this;
}

Tween& Tween::SetOptions(bool snapping) {
  if (TweenCore* core = LiveCore()) core->snapping = snapping;
  return *this;
}

// There is one slot for each kind of callback, so setting it again replaces the earlier function.
Tween& Tween::OnStart(std::function<void()> callback) {
  if (TweenCore* core = LiveCore()) core->callbacks().onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnPlay(std::function<void()> callback) {
  if (TweenCore* core = LiveCore()) core->callbacks().onPlay = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenCore* core = LiveCore()) core->callbacks().onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (TweenCore* core = LiveCore()) core->callbacks().onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenCore* core = LiveCore()) core->callbacks().onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (TweenCore* core = LiveCore()) core->callbacks().onKill = std::move(callback);
  return *this;
}

void Tween::Play() {
  if (TweenCore* core = LiveCore()) core->Play();
}

void Tween::Pause() {
  if (TweenCore* core = LiveCore()) core->Pause();
}

void Tween::Restart(bool includeDelay) {
  if (TweenCore* core = LiveCore()) core->Restart(includeDelay);
}

void Tween::Rewind() {
  if (TweenCore* core = LiveCore()) core->Rewind();
}

void Tween::Goto(float seconds, bool andPlay) {
  if (TweenCore* core = LiveCore()) core->Goto(seconds, andPlay);
}

// Does nothing for a part of a sequence, which the sequence runs and ends. With `complete`, the
// tween first goes to its end with callbacks and is killed after that.
void Tween::Kill(bool complete) {
  TweenCore* core = LiveCore();
  if (!core || core->parent) return;
  auto keep = core_;  // a callback may drop the last other handle
  if (complete) core->CompleteNow(true);
  core->Kill();
}

void Tween::Complete(bool withCallbacks) {
  TweenCore* core = LiveCore();
  if (!core || core->parent) return;
  // Callbacks run inside CompleteNow, so the core is held here in case one of them drops the last
  // handle.
  auto keep = core_;
  core->CompleteNow(withCallbacks);
}

bool Tween::IsActive() const {
  return LiveCore() != nullptr;
}

bool Tween::IsPlaying() const {
  const TweenCore* core = LiveCore();
  return core && core->playing && !core->complete;
}

// Reads the core without the killed test, so a tween that finished and was then killed still
// counts as complete, while IsPlaying gives false.
bool Tween::IsComplete() const {
  return core_ && core_->complete;
}

// The delay is not counted. A duration of 2 with 3 loops gives 6, and endless loops give infinity,
// except that a zero duration stays 0. A killed tween still answers.
float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  if (!includeLoops) return core_->duration;
  if (core_->loops < 0 && core_->duration > 0) return std::numeric_limits<float>::infinity();
  return core_->duration * static_cast<float>(std::max(1, core_->loops));
}

float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  // The position includes the delay, so it is taken off, and the wait itself counts as 0. With
  // delay 1, duration 2, position 4.5 and one loop done, this is 3.5, and the time within the loop
  // is 1.5.
  const double local = std::max(0.0, core_->position - core_->delay);
  if (includeLoops || core_->duration <= 0) return static_cast<float>(local);
  // A finished tween reports the full duration rather than whatever the subtraction below would
  // leave.
  if (core_->complete) return core_->duration;
  return static_cast<float>(local - static_cast<double>(core_->duration) * core_->completedLoops);
}

async::Task<> Tween::AsTask() const {
  // An empty handle gives a task that is already done, so awaiting it does not hang.
  if (!core_) return async::Task<>::CompletedTask();
  return core_->AsTask();
}

// ---- making tweens ----

template <class V>
Tween To(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
  Tween tween = detail::ToComputed<V>(std::move(getter), std::move(setter), {}, duration);
  // The cast holds because ToComputed<V> has just made a ValueCore<V>. The end may be set after
  // launch because it is not read until Startup, and keeping it in endValue is what lets
  // SetRelative work.
  static_cast<detail::ValueCore<V>&>(*detail::TweenAccess::CoreOf(tween)).endValue = end;
  return tween;
}

template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion,
                              float);

Tween VirtualFloat(float from, float to, float duration, std::function<void(float)> onUpdate) {
  if (!onUpdate) throw std::invalid_argument("A virtual tween needs its update function");
  // The getter returns the fixed `from`, so the tween needs no outside state to read.
  return To<float>([from] { return from; }, std::move(onUpdate), to, duration);
}

// The wait is the duration of the timeline, not a tween delay, so Duration and Elapsed report it.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  detail::CheckDuration(delay);
  auto core = std::make_shared<detail::CallCore>();
  core->action = std::move(callback);
  core->duration = std::max(0.0f, delay);
  core->ease = Ease::Linear;
  core->ignoreTimeScale = ignoreTimeScale;
  return detail::Launch(std::move(core));
}

Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato, float elasticity) {
  if (!getter || !setter) throw std::invalid_argument("A punch needs a getter and a setter");
  detail::CheckDuration(duration);
  auto core = std::make_shared<detail::PunchCore>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->punch = punch;
  core->vibrato = vibrato;
  core->elasticity = elasticity;
  core->duration = std::max(0.0f, duration);
  return detail::Launch(std::move(core));
}

// ---- acting on many ----

namespace {

// The list shares ownership of the cores, so they outlive any callback run here. The result counts
// only tweens killed by this loop, not those that a callback killed first.
int KillEach(const std::vector<std::shared_ptr<TweenCore>>& found, bool complete) {
  int count = 0;
  for (const auto& core : found) {
    if (core->killed) continue;  // went with an earlier one
    if (complete) core->CompleteNow(true);
    core->Kill();
    ++count;
  }
  return count;
}

}  // namespace

int KillAll(bool complete) {
  return KillEach(detail::TweenManager::Get().Collect([](const TweenCore&) { return true; }), complete);
}

int Kill(const Object* target, bool complete) {
  // A null target would otherwise match tweens that have no target at all.
  if (!target) return 0;
  return KillEach(detail::TweenManager::Get().Collect(
                      [target](const TweenCore& core) { return core.target() == target; }),
                  complete);
}

int Kill(std::string_view id, bool complete) {
  // An empty id matches nothing, so the call returns 0.
  return KillEach(detail::TweenManager::Get().Collect(
                      [id](const TweenCore& core) { return !id.empty() && core.id == id; }),
                  complete);
}

int Complete(const Object* target) {
  if (!target) return 0;
  auto found = detail::TweenManager::Get().Collect(
      [target](const TweenCore& core) { return core.target() == target && !core.complete; });
  int count = 0;
  for (const auto& core : found) {
    // The test is repeated because a callback of an earlier tween may have killed or completed
    // this one since the list was collected.
    if (core->killed || core->complete) continue;
    core->CompleteNow(true);
    ++count;
  }
  return count;
}

}  // namespace platform::tween
