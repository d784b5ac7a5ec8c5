/*
 * Plays tweens and callbacks on one shared timeline. The Sequence methods add parts to a
 * SequenceCore, which keeps them sorted by start and grows its duration to hold them; on a
 * sequence that is no longer live they do nothing. Parts may be added only before it starts.
 * Render then turns loop and time into a timeline position, and MoveTimeline passes that on to
 * each part as its own local time.
 */
#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/tween/tween_core.h"
#include "platform/tween/tween_manager.h"

namespace platform::tween {
namespace detail {

class SequenceCore final : public TweenCore {
 public:
  struct Part {
    double at = 0;
    double span = 0;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
    bool fired = false;  // the callback ran in this loop
  };

  void Add(double at, std::shared_ptr<TweenCore> tween) {
    // Check throws before anything changes, so a refused tween leaves the sequence as it was.
    const double span = Check(*tween);
    Attach(at, span, std::move(tween));
  }

  void AddCallback(double at, std::function<void()> callback) {
    CheckOpen();
    Place({std::max(0.0, at), 0, nullptr, std::move(callback), false});
  }

  void Prepend(std::shared_ptr<TweenCore> tween) {
    const double span = Check(*tween);
    // Shifting first opens a gap of exactly this span at 0 and already lengthens the duration by
    // it.
    ShiftAll(span);
    Attach(0, span, std::move(tween));
  }

  void PrependInterval(double seconds) {
    CheckOpen();
    ShiftAll(std::max(0.0, seconds));
  }

  void AppendInterval(double seconds) {
    CheckOpen();
    // A Join after the interval starts with the gap, not after it: from a duration of 2, an
    // interval of 1 lets Join start at 2 and Append at 3.
    lastAt_ = duration;
    duration = static_cast<float>(duration + std::max(0.0, seconds));
  }

  double end() const { return duration; }
  double lastAt() const { return lastAt_; }

  void CheckLoopType(LoopType type) const override {
    if (type == LoopType::Incremental)
      throw std::invalid_argument("A sequence loops by restart or yoyo only");
  }

 protected:
  void Render(int loop, double seconds, bool withCallbacks) override {
    // Going to an earlier loop rewinds everything and plays forward again from loop 0.
    if (loop < renderedLoop_) {
      RewindParts();
      renderedLoop_ = 0;
    }
    // Loops skipped by a long step are each run to their end, so their callbacks are not lost.
    while (loop > renderedLoop_) {
      // Finish the loop in its direction before the next one begins.
      MoveTimeline(Backwards(renderedLoop_) ? 0 : duration, withCallbacks);
      // A callback may have killed the sequence, and Release empties the parts.
      if (killed) return;
      ++renderedLoop_;
      for (Part& part : parts_) part.fired = false;
      // A yoyo stays where it is, since its next loop sets out from that end.
      if (loopType == LoopType::Restart) RewindParts();
    }
    const double at = Backwards(loop) ? duration - seconds : seconds;
    // The ease bends the timeline as a whole, on top of the ease of each part.
    MoveTimeline(duration > 0 ? duration * static_cast<double>(EaseAt(at)) : 0, withCallbacks);
  }

  void OnKilled() override {
    for (Part& part : parts_) {
      if (part.tween) part.tween->Drop(true);
    }
  }

  void Release() override {
    TweenCore::Release();
    parts_.clear();
  }

 private:
  bool Backwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

  // The part's span, once it is known to fit.
  double Check(const TweenCore& tween) const {
    CheckOpen();
    if (tween.killed) throw std::invalid_argument("Only a live tween can be added to a sequence");
    if (&tween == this) throw std::invalid_argument("A sequence cannot contain itself");
    if (tween.parent) throw std::logic_error("The tween is already part of a sequence");
    if (tween.started || tween.position > 0)
      throw std::logic_error("A tween that has started cannot join a sequence");
    const double span = tween.Span();
    // An endless part would leave no end to append after.
    if (!std::isfinite(span))
      throw std::invalid_argument("A tween that loops forever cannot join a sequence");
    return span;
  }

  void Attach(double at, double span, std::shared_ptr<TweenCore> tween) {
    // Marks the tween as taken, which makes Check refuse it for a second sequence.
    tween->parent = this;
    tween->playing = true;
    TweenManager::Get().NoteChanged();
    Place({std::max(0.0, at), span, std::move(tween), {}, false});
  }

  void CheckOpen() const {
    if (killed) throw std::logic_error("The sequence was killed");
    if (started || position > 0) throw std::logic_error("A sequence's parts are added before it starts");
  }

  // Keeps parts ordered by start, later additions after earlier ones at the same time.
  void Place(Part part) {
    // Callbacks count here as well, so a Join after a callback starts at the callback's time.
    lastAt_ = part.at;
    // A part inside the present length leaves the duration alone; one that reaches past it extends
    // it.
    duration = static_cast<float>(std::max(static_cast<double>(duration), part.at + part.span));
    // MoveTimeline stops at the first part that starts too late, so it depends on this order.
    auto place = std::upper_bound(parts_.begin(), parts_.end(), part.at,
                                  [](double at, const Part& other) { return at < other.at; });
    parts_.insert(place, std::move(part));
  }

  void ShiftAll(double seconds) {
    for (Part& part : parts_) part.at += seconds;
    duration = static_cast<float>(duration + seconds);
  }

  // Back to the start of the timeline: the earliest parts last, so their start values win.
  void RewindParts() {
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
      part->fired = false;
      // A part that has not started has changed nothing that needs taking back.
      if (part->tween && part->tween->started) part->tween->MoveTo(0, false);
    }
    renderedAt_ = 0;
  }

  void MoveTimeline(double to, bool withCallbacks) {
    const double from = renderedAt_;
    renderedAt_ = to;
    if (to >= from) {
      for (std::size_t i = 0; i < parts_.size(); ++i) {
        Part& part = parts_[i];
        if (part.at > to) break;
        if (part.tween) {
          // Keeps a finished part from writing over a later one on the same property. A part at 1
          // with span 2 still gets local time 3 on a move from 2.5 to 4, and is skipped on the
          // next.
          if (part.at + part.span < from) continue;  // already at its end
          part.tween->MoveTo(to - part.at, withCallbacks);
        } else if (!part.fired) {
          // Set before the call, and also when callbacks are off, so a callback passed silently
          // does not run later in the same loop.
          part.fired = true;
          if (withCallbacks && part.callback) CallGuarded(part.callback);
        }
        // After a kill the part list may be empty and the reference above no longer valid.
        if (killed) return;
      }
    } else {
      // Latest parts first, so where several change one property the earliest has the last word.
      // Callbacks do not run on the way back.
      for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
        if (!part->tween) {
          if (part->at >= to) part->fired = false;  // passed again when the timeline comes back
          continue;
        }
        if (part->at > from || part->at + part->span < to) continue;
        part->tween->MoveTo(to - part->at, withCallbacks);
        if (killed) return;
      }
    }
  }

  std::vector<Part> parts_;
  double lastAt_ = 0;
  double renderedAt_ = 0;
  int renderedLoop_ = 0;
};

namespace {

// The cast relies on NewSequence creating the core as a SequenceCore.
SequenceCore& CoreOf(const std::shared_ptr<TweenCore>& core) {
  return static_cast<SequenceCore&>(*core);
}

// Rejects an empty handle here, because Add and Prepend dereference the pointer at once.
std::shared_ptr<TweenCore> PartOf(const Tween& tween) {
  const auto& core = TweenAccess::CoreOf(tween);
  if (!core || core->killed) throw std::invalid_argument("Only a live tween can be added to a sequence");
  return core;
}

}  // namespace
}  // namespace detail

Sequence NewSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  // Linear keeps the parts at their own pace.
  core->ease = Ease::Linear;
  detail::TweenManager::Get().Add(core);
  return Sequence(std::move(core));
}

// Starts at the present end: after parts of 2 and 1 seconds, the next begins at 3.
Sequence& Sequence::Append(Tween tween) {
  if (LiveCore()) {
    auto& sequence = detail::CoreOf(core_);
    sequence.Add(sequence.end(), detail::PartOf(tween));
  }
  return *this;
}

// Starts together with the part added last, or at 0 in an empty sequence.
Sequence& Sequence::Join(Tween tween) {
  if (LiveCore()) {
    auto& sequence = detail::CoreOf(core_);
    sequence.Add(sequence.lastAt(), detail::PartOf(tween));
  }
  return *this;
}

// A negative time is raised to 0 when the part is attached.
Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  if (LiveCore()) detail::CoreOf(core_).Add(atSeconds, detail::PartOf(tween));
  return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
  if (LiveCore()) detail::CoreOf(core_).Prepend(detail::PartOf(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (LiveCore()) detail::CoreOf(core_).AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (LiveCore()) detail::CoreOf(core_).PrependInterval(seconds);
  return *this;
}

// The callback takes no time, so a tween appended next starts at the same moment but stands after
// it, and the callback runs first.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (LiveCore()) {
    auto& sequence = detail::CoreOf(core_);
    sequence.AddCallback(sequence.end(), std::move(callback));
  }
  return *this;
}

// A time past the end lengthens the sequence: with a duration of 2, a callback at 5 makes it 5.
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (LiveCore()) detail::CoreOf(core_).AddCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace platform::tween
