#pragma once
// Brings the ads SDK's callbacks, which arrive on any thread, to the main thread: Enqueue takes a lock
// and queues the action; each frame's Update runs the queued actions in arrival order until the queue is
// empty. It sits on an object of its own that survives scene loads (a reload removes it) and forwards
// the engine's pause callback as OnAppPause.
//
// The queue outlives the component: whoever enqueues from another thread holds it, and once the
// component is destroyed the queue is closed, so an action queued after that never runs. The ads
// provider uses this relay rather than the engine's dispatcher because it destroys the relay with
// itself, and callbacks that arrive after the provider is gone must not run.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/engine/event.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class MainThreadRelay final : public platform::SceneComponent {
 public:
  class Queue {
   public:
    // Any thread; dropped once the queue is closed.
    void Enqueue(std::function<void()> action);
    // Main thread: runs the actions queued so far and those they queue, in order.
    void Drain();
    void Close();

   private:
    std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
    bool closed_ = false;
  };

  // A new object "MainThreadRelay" kept across scene loads, draining `queue`.
  static MainThreadRelay& Create(std::shared_ptr<Queue> queue);

  void Enqueue(std::function<void()> action) { queue_->Enqueue(std::move(action)); }
  const std::shared_ptr<Queue>& SharedQueue() const { return queue_; }

  platform::Event<bool> OnAppPause;

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace hollin
