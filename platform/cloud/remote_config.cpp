/*
 * Serves string settings from two layers: activated remote values first, then built-in defaults. A
 * fetch only fills a holding map and sets a pending flag; readers see nothing new until activation
 * copies that map over the active one. Reads are synchronous, while the calls that replace a map
 * are coroutines.
 */
#include "platform/cloud/remote_config.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "platform/async/awaiters.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_api.h"
#include "platform/engine/text/parse.h"
#include "platform/engine/time.h"

namespace platform::cloud {

bool ConfigValue::BooleanValue() const {
  std::string text;
  // Whitespace is dropped wherever it stands, so " Y es" becomes "yes" and is true. The unsigned
  // char casts matter because a negative char is undefined behaviour for isspace and tolower.
  for (char c : StringValue) {
    if (!std::isspace(static_cast<unsigned char>(c)))
      text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" || text == "on";
}

int64_t ConfigValue::LongValue() const {
  return TryParseInt64(StringValue).value_or(0);
}

double ConfigValue::DoubleValue() const {
  return TryParseDouble(StringValue).value_or(0.0);
}

RemoteConfig& RemoteConfig::Default() {
  return Backend::Default().remoteConfig();
}

async::Task<> RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
  co_await async::NextFrame(Timing::Update, backend_.LifetimeToken());
  // Replaces the whole set: a default missing from the new map is gone. Entries are moved one by
  // one because the member map has a different comparator type.
  defaults_.clear();
  for (auto& [key, value] : defaults) defaults_.emplace(key, std::move(value));
}

async::Task<> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
  const double age = Time::realtimeSinceStartup - lastFetchRealtime_;
  // With an expiration of 60, a success at 100 s is reused at 159 s and refetched at 160 s. After
  // a failure the age is ignored, so the next call fetches at once.
  if (info_.lastFetchStatus == LastFetchStatus::Success &&
      age < static_cast<double>(cacheExpiration.count())) {
    co_await async::NextFrame(Timing::Update, backend_.LifetimeToken());
    co_return;
  }
  try {
    LocalBackend::Work<std::map<std::string, std::string>> fetch = [](ServerApi& api, const std::string&) {
      return api.RemoteValues();
    };
    auto values = co_await backend_.Call(std::move(fetch));
    fetched_.clear();
    for (auto& [key, value] : values) fetched_.emplace(key, std::move(value));
  } catch (const async::OperationCanceledException&) {
    // Cancellation leaves the previous status in place, so it doesn't count as a failure.
    throw;
  } catch (...) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    throw;
  }
  fetchedPending_ = true;
  lastFetchRealtime_ = Time::realtimeSinceStartup;
  info_.lastFetchStatus = LastFetchStatus::Success;
  info_.fetchTimeUnixMs = backend_.ServerUnixMilliseconds();
}

async::Task<bool> RemoteConfig::ActivateAsync() {
  co_await async::NextFrame(Timing::Update, backend_.LifetimeToken());
  if (!fetchedPending_) co_return false;
  fetchedPending_ = false;
  // A full copy, not a merge: a key the last fetch lacked falls back to its default.
  active_ = fetched_;
  co_return true;
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
  if (auto found = active_.find(key); found != active_.end())
    return {found->second, ValueSource::RemoteValue};
  if (auto found = defaults_.find(key); found != defaults_.end())
    return {found->second, ValueSource::DefaultValue};
  return {};
}

std::vector<std::string> RemoteConfig::Keys() const {
  std::set<std::string> keys;
  for (const auto& [key, value] : defaults_) keys.insert(key);
  for (const auto& [key, value] : active_) keys.insert(key);
  return {keys.begin(), keys.end()};
}

std::map<std::string, ConfigValue> RemoteConfig::AllValues() const {
  std::map<std::string, ConfigValue> values;
  for (const auto& key : Keys()) values.emplace(key, GetValue(key));
  return values;
}

}  // namespace platform::cloud
