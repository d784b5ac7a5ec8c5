#pragma once
// Owns touch input for the run: the input manager with its gestures, and the input locks.
//
// Start loads InputManagerConfig (values a remote override made unusable go back to the loaded ones,
// logged) and builds the InputManager on it, kept until the service is disposed. While started it is the
// frame's IInputHook, so the boot hands it the UI event system. The event system is enabled exactly
// when no lock is held; without a registered (live) one, locks change nothing on screen.
//
// Each LockInput is its own lock: two holders lock twice, and the event system comes back only when
// both released theirs. Development builds log a lock held for more than LONG_LOCK_SECONDS of real time.

#include <memory>
#include <string_view>

#include "frame/hooks/frame_hooks.h"
#include "frame/services/abstract_service.h"
#include "platform/engine/ptr.h"
#include "ui/input/input_lock.h"

namespace platform::ui {
class EventSystem;
}

namespace hollin {

class InputLockSet;
class InputManager;
class InputManagerConfig;

class InputService : public AbstractService<InputService>, public IInputHook {
 public:
  static constexpr double LONG_LOCK_SECONDS = 10;

  InputService();
  ~InputService() override;

  platform::async::Task<> Start() override;
  void Update() override;
  void Dispose() override;

  void RegisterEventSystem(platform::ui::EventSystem* eventSystem) override;

  // `holder` names the lock in the log of a lock held too long.
  [[nodiscard]] InputLock LockInput(std::string_view holder);
  void UnlockInput(InputLock& lock) { lock.Release(); }
  bool IsInputLocked() const;

  // Null before Start.
  InputManager* GetInputManager() const { return inputManager_.get(); }

 private:
  void UpdateEventSystem();

  std::shared_ptr<InputLockSet> locks_;
  platform::Ptr<platform::ui::EventSystem> eventSystem_;
  std::unique_ptr<InputManager> inputManager_;
};

}  // namespace hollin
