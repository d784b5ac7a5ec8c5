/*
 * Events travel from the touch library or the host into a private Handle method, which raises this
 * manager's own event for gestures and other subscribers. The manager owns the gestures, and the
 * raw pointers behind Pinch(), Pan() and WorldObjectInteraction() point into that list.
 * Subscribing and unsubscribing both go through SetSubscribed, and teardown through Dispose.
 */
#include "ui/input/input_manager.h"

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/touch/touch_library.h"
#include "ui/input/input_manager_config.h"
#include "ui/input/input_manager_host.h"
#include "ui/input/pan.h"
#include "ui/input/pinch.h"
#include "ui/input/world_object_interaction.h"

namespace hollin {

using platform::touch::Finger;
using platform::touch::TouchLibrary;

// The config is held by reference and must outlive the manager. ApplyConfig copies values once, so
// later edits to the config do not reach the library or the host.
InputManager::InputManager(const InputManagerConfig& config) : config_(config) {
  TouchLibrary* library = platform::Object::FindFirstObjectOfType<TouchLibrary>(true);
  if (library == nullptr)
    library = &platform::GameObject::Create("TouchLibrary").AddComponent<TouchLibrary>();
  // Keeps the whole tree, because a component found in the scene may sit below other objects.
  platform::Object::DontDestroyOnLoad(library->transform().root().gameObject());
  library_ = library;
  platform::GameObject& hostObject = platform::GameObject::Create("InputManager");
  platform::Object::DontDestroyOnLoad(hostObject);
  host_ = &hostObject.AddComponent<InputManagerHost>();
  ApplyConfig();
  SetSubscribed(true);
  pinch_ = AddHandler<hollin::Pinch>(*this);
  pan_ = AddHandler<hollin::Pan>(*this, config_.useInputHistoryForPanningEndImpulse);
  worldObjectInteraction_ = AddHandler<hollin::WorldObjectInteraction>(*this);
}

InputManager::~InputManager() {
  Dispose();
}

int InputManager::ActiveFingers() const {
  return static_cast<int>(TouchLibrary::Fingers().size());
}

// A second call, such as the destructor's after an explicit Dispose, finds the flag off, the list
// empty and the pointers cleared. The gesture getters dereference their pointers, so they must not
// be called after this.
void InputManager::Dispose() {
  // Comes first so that no input reaches gestures being torn down, and while host_ is still set,
  // since removing the scroll handler needs it.
  SetSubscribed(false);
  for (const auto& handler : handlers_) handler->Dispose();
  handlers_.clear();
  pinch_ = nullptr;
  pan_ = nullptr;
  worldObjectInteraction_ = nullptr;
  if (TouchLibrary* library = library_.get()) platform::Object::Destroy(&library->gameObject());
  if (InputManagerHost* host = host_.get()) platform::Object::Destroy(&host->gameObject());
  library_.reset();
  host_.reset();
}

template <class T, class... A>
T* InputManager::AddHandler(A&&... args) {
  auto handler = std::make_unique<T>(std::forward<A>(args)...);
  T* added = handler.get();
  handlers_.push_back(std::move(handler));
  // Subscribe is virtual and pure in the base, so it runs once the full object exists. The list
  // owns the handler; the returned pointer is valid until the list is cleared.
  added->Subscribe();
  return added;
}

void InputManager::ApplyConfig() {
  // library_ and host_ are dereferenced unchecked here, so both must be set before this runs.
  TouchLibrary& library = *library_;
  library.TapThreshold = config_.tapThreshold;
  library.SwipeThreshold = config_.swipeThreshold;
  library.ReferenceDpi = config_.referenceDpi;
  library.GuiLayers = config_.guiLayers;
  library.UseHover = config_.useMouseHover;
  library.RecordFingers = config_.recordFingers;
  library.RecordThreshold = config_.recordThreshold;
  library.RecordLimit = config_.recordTimeLimit;
  host_->MouseScrollSensitivity = config_.mouseScrollSensitivity;
}

void InputManager::SetSubscribed(bool subscribed) {
  // Subscribing twice would raise each event twice.
  if (subscribed == subscribed_) return;
  subscribed_ = subscribed;
  using FingerHandler = platform::Delegate<void(Finger&)>;
  // The delegates are built the same way for both directions, so a removal names the same object
  // and method as the addition did.
  const auto gesture =
      platform::Delegate<void(const std::vector<Finger*>&)>::From(this, &InputManager::HandleGesture);
  const auto down = FingerHandler::From(this, &InputManager::HandleFingerDown);
  const auto up = FingerHandler::From(this, &InputManager::HandleFingerUp);
  const auto swipe = FingerHandler::From(this, &InputManager::HandleFingerSwipe);
  const auto tap = FingerHandler::From(this, &InputManager::HandleFingerTap);
  const auto update = FingerHandler::From(this, &InputManager::HandleFingerUpdate);
  const auto scroll =
      platform::Delegate<void(platform::Vector2, float)>::From(this, &InputManager::HandleMouseScroll);
  if (subscribed) {
    TouchLibrary::OnGesture += gesture;
    TouchLibrary::OnFingerDown += down;
    TouchLibrary::OnFingerUp += up;
    TouchLibrary::OnFingerSwipe += swipe;
    TouchLibrary::OnFingerTap += tap;
    TouchLibrary::OnFingerUpdate += update;
    if (host_) host_->OnMouseScroll += scroll;
    return;
  }
  // These events are static and do not depend on the component being alive, so they are removed
  // even if it is gone; a handler left behind would call into a destroyed manager.
  TouchLibrary::OnGesture -= gesture;
  TouchLibrary::OnFingerDown -= down;
  TouchLibrary::OnFingerUp -= up;
  TouchLibrary::OnFingerSwipe -= swipe;
  TouchLibrary::OnFingerTap -= tap;
  TouchLibrary::OnFingerUpdate -= update;
  if (InputManagerHost* host = host_.get()) host->OnMouseScroll -= scroll;
}

void InputManager::HandleGesture(const std::vector<Finger*>& fingers) {
  OnGesture.Invoke(fingers);
}
void InputManager::HandleFingerDown(Finger& finger) {
  OnFingerDown.Invoke(finger);
}
void InputManager::HandleFingerUp(Finger& finger) {
  OnFingerUp.Invoke(finger);
}
void InputManager::HandleFingerSwipe(Finger& finger) {
  OnFingerSwipe.Invoke(finger);
}
void InputManager::HandleFingerTap(Finger& finger) {
  OnFingerTap.Invoke(finger);
}
void InputManager::HandleFingerUpdate(Finger& finger) {
  OnFingerUpdate.Invoke(finger);
}
void InputManager::HandleMouseScroll(platform::Vector2 center, float amount) {
  OnMouseScroll.Invoke(center, amount);
}

}  // namespace hollin
