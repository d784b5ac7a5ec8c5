#pragma once
// The game's touch input: the touch library's finger events passed on unchanged (each raised only
// with subscribers), the mouse wheel from the host, and the gestures built on them.
//
// Construction, in this order: keeps the config; finds the touch library's component or makes an
// object for it, kept across scene loads; makes the persistent object "InputManager" with its host;
// copies the config into both; subscribes to the library and the host; then adds Pinch, Pan (with a
// position history when the config asks for one) and WorldObjectInteraction, each subscribing as it is
// added. So in every frame the pinch sees the fingers before the pan does. Dispose undoes it all and
// destroys both objects when they still exist.

#include <memory>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/ptr.h"
#include "platform/touch/finger.h"

namespace platform::touch {
class TouchLibrary;
}

namespace hollin {

class AGestureHandler;
class InputManagerConfig;
class InputManagerHost;
class Pan;
class Pinch;
class WorldObjectInteraction;

class InputManager {
 public:
  explicit InputManager(const InputManagerConfig& config);
  InputManager(const InputManager&) = delete;
  InputManager& operator=(const InputManager&) = delete;
  ~InputManager();

  platform::Event<const std::vector<platform::touch::Finger*>&> OnGesture;
  platform::Event<platform::touch::Finger&> OnFingerDown;
  platform::Event<platform::touch::Finger&> OnFingerUp;
  platform::Event<platform::touch::Finger&> OnFingerSwipe;
  platform::Event<platform::touch::Finger&> OnFingerTap;
  platform::Event<platform::touch::Finger&> OnFingerUpdate;
  platform::Event<platform::Vector2, float> OnMouseScroll;

  hollin::Pinch& Pinch() const { return *pinch_; }
  hollin::Pan& Pan() const { return *pan_; }
  hollin::WorldObjectInteraction& WorldObjectInteraction() const { return *worldObjectInteraction_; }
  const InputManagerConfig& Config() const { return config_; }
  // The fingers the touch library tracks this frame.
  int ActiveFingers() const;

  void Dispose();

 private:
  template <class T, class... A>
  T* AddHandler(A&&... args);
  void ApplyConfig();
  void HandleGesture(const std::vector<platform::touch::Finger*>& fingers);
  void HandleFingerDown(platform::touch::Finger& finger);
  void HandleFingerUp(platform::touch::Finger& finger);
  void HandleFingerSwipe(platform::touch::Finger& finger);
  void HandleFingerTap(platform::touch::Finger& finger);
  void HandleFingerUpdate(platform::touch::Finger& finger);
  void HandleMouseScroll(platform::Vector2 center, float amount);
  void SetSubscribed(bool subscribed);

  const InputManagerConfig& config_;
  std::vector<std::unique_ptr<AGestureHandler>> handlers_;
  platform::Ptr<platform::touch::TouchLibrary> library_;
  platform::Ptr<InputManagerHost> host_;
  hollin::Pinch* pinch_ = nullptr;
  hollin::Pan* pan_ = nullptr;
  hollin::WorldObjectInteraction* worldObjectInteraction_ = nullptr;
  bool subscribed_ = false;
};

}  // namespace hollin
