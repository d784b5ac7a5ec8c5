/*
 * Turns engine callbacks into static events and calls on the started services, made through
 * Services::ForEachStarted. The events go through Raise, which logs an exception instead of
 * passing it on. Pause reports are first compared with the last one, kept in paused_.
 */
#include "frame/services/application_lifecycle.h"

#include <exception>

#include "frame/services/services.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace hollin {
namespace {

// One failing handler must not keep the services from hearing of the change.
void Raise(const platform::Event<>& event) {
  try {
    event.Invoke();
  } catch (...) {
    platform::Debug::LogException(std::current_exception());
  }
}

}  // namespace

ApplicationLifecycle& ApplicationLifecycle::Create() {
  auto& object = platform::GameObject::Create("ApplicationLifecycle");
  platform::Object::DontDestroyOnLoad(object);
  return object.AddComponent<ApplicationLifecycle>();
}

void ApplicationLifecycle::Update() {
  Services::ForEachStarted([](IService& service) { service.Update(); });
}

void ApplicationLifecycle::OnApplicationPause(bool paused) {
  // The state starts as false, so a first report of false does nothing; true, true, false raises
  // one pause and one resume.
  if (paused == paused_) return;
  paused_ = paused;
  Raise(paused ? OnApplicationPaused : OnApplicationBecomesActive);
  Services::ForEachStarted([paused](IService& service) { service.OnApplicationPause(paused); });
}

void ApplicationLifecycle::OnApplicationQuit() {
  OnApplicationBecomesActive.Clear();
  // Raised without looking at paused_, so quitting while paused raises it again.
  Raise(OnApplicationPaused);
  OnApplicationPaused.Clear();
  Services::ForEachStarted([](IService& service) { service.OnApplicationQuit(); });
  TimeProviderStatic::Reset();
}

}  // namespace hollin
