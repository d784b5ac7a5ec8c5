#pragma once
// A sequence: tweens, intervals and callbacks laid out on one timeline and run as one tween.
//
// Parts are added before the sequence starts (before its first update), each a live tween that has not
// started, is in no other sequence and does not loop forever; it then belongs to the sequence, which runs
// it by its own timeline (a part's delay counts as part of its span). A part reads its start values when
// the timeline reaches it, so parts appended one after another on the same value chain from each other.
// Callbacks run when the timeline passes them going forward. Parts die with the sequence without their
// OnKill. Its own ease (Linear unless set) bends the whole timeline. Incremental loops are refused.

#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/tween.h"

namespace platform::tween {

class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the timeline.
  Sequence& Append(Tween tween);
  // At the start of the last tween, interval or callback added.
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  // At the start, after pushing everything back by its span.
  Sequence& Prepend(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  friend Sequence NewSequence();
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

Sequence NewSequence();

}  // namespace platform::tween
