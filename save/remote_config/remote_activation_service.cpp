/*
 * Derives a set of switched-on keys from the merged remote values and answers IsActive from it.
 * The set is rebuilt as a whole at start and after each activation signal, and both building and
 * asking strip the prefix the same way, so either spelling finds the key.
 */
#include "save/remote_config/remote_activation_service.h"

#include "frame/signals/signal_bus_service.h"
#include "platform/engine/text/parse.h"
#include "platform/engine/text/strings.h"
#include "save/remote_config/remote_config_service.h"
#include "save/remote_config/remote_config_values_activated_signal.h"

namespace hollin {

namespace {

std::string_view WithoutPrefix(std::string_view key) {
  if (platform::StartsWith(key, RemoteActivationService::ACTIVATION_KEY_PREFIX)) {
    key.remove_prefix(RemoteActivationService::ACTIVATION_KEY_PREFIX.size());
  }
  return key;
}

}  // namespace

platform::async::Task<> RemoteActivationService::Start() {
  // Runs before subscribing so that values activated earlier, whose signal this service did not
  // receive, are in the set.
  Rebuild();
  if (auto* signals = SignalBusService::TryGet()) {
    signals->SignalBus().Subscribe(this, &RemoteActivationService::OnRemoteConfigValuesActivated,
                                   InvokeTime::Immediate);
  }
  return {};
}

void RemoteActivationService::Dispose() {
  if (auto* signals = SignalBusService::TryGet()) {
    signals->SignalBus().Unsubscribe(this, &RemoteActivationService::OnRemoteConfigValuesActivated,
                                     InvokeTime::Immediate);
  }
  AbstractService::Dispose();
}

bool RemoteActivationService::IsActive(std::string_view key) const {
  return active_.contains(WithoutPrefix(key));
}

void RemoteActivationService::OnRemoteConfigValuesActivated(const RemoteConfigValuesActivatedSignal&) {
  Rebuild();
}

void RemoteActivationService::Rebuild() {
  // Cleared first, so a key whose value is no longer 1 drops out, and without a
  // RemoteConfigService nothing is active.
  active_.clear();
  const RemoteConfigService* remote = RemoteConfigService::TryGet();
  if (remote == nullptr) return;
  for (const auto& [key, value] : remote->GetAllValues()) {
    // A value that does not parse gives an empty optional, which never equals 1.
    if (platform::TryParseInt(value) == 1) active_.emplace(WithoutPrefix(key));
  }
}

}  // namespace hollin
