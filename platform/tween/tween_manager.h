#pragma once
// Inside the library: the list of running tweens per update phase, advanced from the engine's stages.
//
// It binds itself to the running engine when the first tween is made: one stage hook per phase. When that
// engine goes away its hooks go with it, and so does every tween (dropped, their awaiters with them).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace platform::tween::detail {

class TweenCore;

class TweenManager {
 public:
  static TweenManager& Get();

  // Throws std::logic_error without a running engine.
  void Add(std::shared_ptr<TweenCore> core);
  // Advances every playing tween of the phase, in creation order.
  void Update(UpdateType type);
  // A tween was killed, nested into a sequence or moved to another phase.
  void NoteChanged() { changed_ = true; }

  // Top-level live tweens matching `match`, in creation order.
  std::vector<std::shared_ptr<TweenCore>> Collect(const std::function<bool(const TweenCore&)>& match) const;

  // The engine went away.
  void Unbind();

 private:
  void Bind();
  void Tidy();

  std::array<std::vector<std::shared_ptr<TweenCore>>, 3> lists_;
  std::uint64_t nextSerial_ = 1;
  bool bound_ = false;
  bool unbinding_ = false;
  bool changed_ = false;
  int updating_ = 0;
};

}  // namespace platform::tween::detail
