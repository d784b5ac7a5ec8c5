/*
 * Each change to the lock set calls back into UpdateEventSystem, which derives the enabled state
 * from whether the set is empty. Lock handles reach the set through weak pointers, so the service
 * alone decides how long it lives. Update only watches for locks held too long.
 */
#include "ui/input/input_service.h"

#include <string>

#include "frame/configs/config_service.h"
#include "frame/log/log.h"
#include "platform/canvas/event_system.h"
#include "platform/engine/application.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/time.h"
#include "ui/input/input_lock_set.h"
#include "ui/input/input_manager.h"
#include "ui/input/input_manager_config.h"

namespace hollin {

InputService::InputService() : locks_(std::make_shared<InputLockSet>()) {
  locks_->onChanged = [this] { UpdateEventSystem(); };
}

InputService::~InputService() = default;

platform::async::Task<> InputService::Start() {
  InputManagerConfig& config = ConfigService::Get().Load<InputManagerConfig>();
  // The collection keeps the asset as loaded; the shared copy is what remote values overrode.
  if (const auto* loaded = platform::ConfigsCollection::Get().GetConfig<InputManagerConfig>()) {
    // Repairs the shared config in place, before the InputManager copies values out of it.
    config.RestoreInvalid(*loaded);
  }
  inputManager_ = std::make_unique<InputManager>(config);
  Hook<IInputHook>::Set(this);
  return {};
}

void InputService::Update() {
  if (!platform::Application::isDevelopmentBuild()) return;
  const double now = platform::Time::realtimeSinceStartup;
  for (auto& [id, entry] : locks_->Entries()) {
    // Exactly 10 seconds is not yet reported, and `reported` limits each lock to one warning.
    if (entry.reported || now - entry.since <= LONG_LOCK_SECONDS) continue;
    entry.reported = true;
    Log::Warning("Input lock of {0} is held for more than {1} s.", entry.holder, LONG_LOCK_SECONDS);
  }
}

void InputService::Dispose() {
  Hook<IInputHook>::ResetIf(this);
  inputManager_.reset();
  // Handles still held by others now release nothing.
  locks_->onChanged = nullptr;
  // Ids restart at 1 here, but old handles refer to the old set, so they cannot remove a new lock
  // with the same id.
  locks_ = std::make_shared<InputLockSet>();
  locks_->onChanged = [this] { UpdateEventSystem(); };
  eventSystem_.reset();
  AbstractService::Dispose();
}

void InputService::RegisterEventSystem(platform::ui::EventSystem* eventSystem) {
  eventSystem_ = eventSystem;
  // Applies locks taken before the event system was registered.
  UpdateEventSystem();
}

InputLock InputService::LockInput(std::string_view holder) {
  // Add runs the callback, so a registered event system is already off when the handle is
  // returned.
  const uint64_t id = locks_->Add(std::string(holder), platform::Time::realtimeSinceStartup);
  return InputLock(locks_, id);
}

bool InputService::IsInputLocked() const {
  return !locks_->Empty();
}

void InputService::UpdateEventSystem() {
  if (platform::ui::EventSystem* eventSystem = eventSystem_.get()) eventSystem->set_enabled(locks_->Empty());
}

}  // namespace hollin
