/*
 * Merges three layers of text values into one map and answers the getters from it. Start reads the
 * local file, gives the backend a limited time, and then activates whatever has arrived; Fetch
 * fills the backend layer and activates again by itself only if Start has already done so.
 * Activate rebuilds the merged map from all layers and fires the signal. Both coroutines check the
 * lifetime token after waiting, because the service may be gone by then.
 */
#include "save/remote_config/remote_config_service.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <sstream>
#include <utility>

#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/async/awaiters.h"
#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "platform/engine/text/parse.h"
#include "platform/engine/text/strings.h"
#include "save/remote_config/remote_config_defaults.h"
#include "save/remote_config/remote_config_values_activated_signal.h"

namespace hollin {

namespace async = platform::async;

namespace {

// Static rather than a member, so a source can be set before a service exists and stays set after
// one is destroyed.
std::shared_ptr<IRemoteConfigSource>& SourceSlot() {
  static std::shared_ptr<IRemoteConfigSource> source;
  return source;
}

}  // namespace

void RemoteConfigService::SetSource(std::shared_ptr<IRemoteConfigSource> source) {
  SourceSlot() = std::move(source);
}

std::shared_ptr<IRemoteConfigSource> RemoteConfigService::Source() {
  return SourceSlot();
}

// Starting from the defaults lets the getters answer before Start has run.
RemoteConfigService::RemoteConfigService() : merged_(RemoteConfigDefaults::Values()) {
  isHighEndDevice_ = GetIntValue(HIGH_END_DEVICE_KEY, 0) == 1;
  Hook<IRemoteValuesHook>::Set(this);
}

RemoteConfigService::~RemoteConfigService() {
  Hook<IRemoteValuesHook>::ResetIf(this);
}

async::Task<> RemoteConfigService::Start() {
  local_ = ReadLocalValues();
  if (auto source = Source()) {
    const auto token = LifetimeToken();
    co_await async::WaitAtMost(Fetch(std::move(source)), std::chrono::milliseconds(FETCH_TIMEOUT_MS),
                               async::DelayType::Realtime, platform::Timing::Update, token);
    // Once cancelled, no member may be touched, so this check has to stay ahead of the writes
    // below.
    if (token.IsCancellationRequested()) co_return;
  }
  // Set only now, so a fetch that finished within the wait left its values in remote_ without
  // firing, and subscribers get one signal instead of two.
  started_ = true;
  Activate();
}

// Takes the source by value, so the coroutine keeps it alive even if SetSource replaces it during
// the wait.
async::Task<> RemoteConfigService::Fetch(std::shared_ptr<IRemoteConfigSource> source) {
  // The token outlives the service: it tells whether `this` is still there after the wait.
  const auto token = LifetimeToken();
  Values values;
  try {
    values = co_await source->FetchAndActivate(token);
  } catch (const async::OperationCanceledException&) {
    co_return;
  } catch (const std::exception& error) {
    if (!token.IsCancellationRequested()) {
      Log::Error(std::string("Remote configuration fetch failed: ") + error.what());
    }
    co_return;
  }
  if (token.IsCancellationRequested()) co_return;
  // Replaces the whole layer: a key the backend no longer sends falls back to its default at the
  // next activation. A failed fetch returns earlier and leaves the layer as it was.
  remote_ = std::move(values);
  // Before the end of Start the values go into its one activation.
  if (started_) Activate();
}

void RemoteConfigService::Activate() {
  // Later layers overwrite earlier ones. With "0.1" as the default, "0.2" from the backend and
  // "0.3" in the local file, the key reads "0.3".
  merged_ = RemoteConfigDefaults::Values();
  for (const auto& [key, value] : remote_) merged_.insert_or_assign(key, value);
  for (const auto& [key, value] : local_) merged_.insert_or_assign(key, value);
  // Updated before the signal fires, so subscribers see the flag and the map in agreement.
  isHighEndDevice_ = GetIntValue(HIGH_END_DEVICE_KEY, 0) == 1;
  if (auto* signals = SignalBusService::TryGet())
    signals->SignalBus().Fire(RemoteConfigValuesActivatedSignal{});
}

RemoteConfigService::Values RemoteConfigService::ReadLocalValues() {
  const auto path = platform::Application::persistentDataPath() / LOCAL_VALUES_FILE;
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened, such as an absent one, is a normal case and is not logged.
  if (!file) return {};
  std::stringstream text;
  text << file.rdbuf();

  const auto document = platform::json::detail::ParseTextOrDiscarded(text.str());
  if (document.is_discarded() || !document.is_object()) {
    Log::Error("Could not read " + std::string(LOCAL_VALUES_FILE) +
               ": it is not a JSON object; its values are ignored.");
    return {};
  }
  Values values;
  for (const auto& [key, value] : document.items()) {
    // A string loses its JSON quotes, while 5 becomes "5" and true becomes "true", so the getters
    // parse them like backend values.
    values.insert_or_assign(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return values;
}

std::string RemoteConfigService::GetStringValue(std::string_view key) const {
  auto found = merged_.find(key);
  return found == merged_.end() ? std::string() : found->second;
}

int32_t RemoteConfigService::GetIntValue(std::string_view key, int32_t defaultValue) const {
  auto found = merged_.find(key);
  if (found == merged_.end()) return defaultValue;
  // Text that is no integer gives the default, just as a missing key does.
  return platform::TryParseInt(found->second).value_or(defaultValue);
}

float RemoteConfigService::GetFloatValue(std::string_view key, float defaultValue) const {
  auto found = merged_.find(key);
  if (found == merged_.end()) return defaultValue;
  return platform::TryParseFloat(found->second).value_or(defaultValue);
}

bool RemoteConfigService::GetBooleanValue(std::string_view key, bool defaultValue) const {
  auto found = merged_.find(key);
  if (found == merged_.end()) return defaultValue;
  // Unlike the number getters, a present value that does not parse gives false, even when the
  // caller's default is true.
  return platform::TryParseBool(found->second).value_or(false);
}

bool RemoteConfigService::HasKey(std::string_view key) const {
  return merged_.find(key) != merged_.end();
}

std::vector<std::string> RemoteConfigService::GetKeysByPrefix(std::string_view prefix) const {
  std::vector<std::string> keys;
  // The map is sorted, so the matching keys stand together: the search starts at the first
  // candidate and stops at the first key without the prefix.
  for (auto it = merged_.lower_bound(prefix); it != merged_.end() && platform::StartsWith(it->first, prefix);
       ++it) {
    keys.push_back(it->first);
  }
  return keys;
}

}  // namespace hollin
