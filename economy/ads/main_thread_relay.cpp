/*
 * Hands callbacks over between threads through a queue whose mutex guards both the list and the
 * closed flag. Update drains it once per frame, and OnDestroy closes it and drops what still
 * waits. Closing is final: nothing here opens a queue again.
 */
#include "economy/ads/main_thread_relay.h"

#include <utility>

#include "frame/boot/reference_service.h"
#include "platform/engine/game_object.h"

namespace hollin {

void MainThreadRelay::Queue::Enqueue(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  if (!closed_ && action) actions_.push_back(std::move(action));
}

void MainThreadRelay::Queue::Drain() {
  // The lock and the closed check are taken anew for each action, so an action that closes the
  // queue stops the ones behind it.
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      if (closed_ || actions_.empty()) return;
      action = std::move(actions_.front());
      actions_.pop_front();
    }
    // Outside the lock: an action may queue another.
    action();
  }
}

void MainThreadRelay::Queue::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  actions_.clear();
}

MainThreadRelay& MainThreadRelay::Create(std::shared_ptr<Queue> queue) {
  auto& object = platform::GameObject::Create("MainThreadRelay");
  platform::Object::DontDestroyOnLoad(object);
  if (ReferenceService* references = ReferenceService::TryGet()) references->RegisterPersistent(object);
  auto& relay = object.AddComponent<MainThreadRelay>();
  // With a null queue the relay keeps the one it made itself.
  if (queue) relay.queue_ = std::move(queue);
  return relay;
}

void MainThreadRelay::Update() {
  queue_->Drain();
}

void MainThreadRelay::OnApplicationPause(bool paused) {
  OnAppPause.Invoke(paused);
}

void MainThreadRelay::OnDestroy() {
  queue_->Close();
}

}  // namespace hollin
