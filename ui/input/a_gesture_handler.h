#pragma once
// Base of the gestures the input manager builds: each subscribes to the manager's events when the
// manager adds it and unsubscribes when disposed.

namespace hollin {

class InputManager;

class AGestureHandler {
 public:
  explicit AGestureHandler(InputManager& inputManager) : inputManager_(inputManager) {}
  AGestureHandler(const AGestureHandler&) = delete;
  AGestureHandler& operator=(const AGestureHandler&) = delete;
  virtual ~AGestureHandler() = default;

  virtual void Dispose() { Unsubscribe(); }
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;

 protected:
  InputManager& Manager() const { return inputManager_; }

 private:
  InputManager& inputManager_;
};

}  // namespace hollin
