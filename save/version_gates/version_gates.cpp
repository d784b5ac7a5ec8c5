/*
 * Compares the running version and the device's memory with remote values, and passes the gates'
 * events and the store request on to hooks. Both version checks take the same path: remote text is
 * parsed into an optional version, and an absent one answers false before the running version is
 * read. No result is cached here, so a changed remote value counts from the next call.
 */
#include "save/version_gates/version_gates.h"

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "save/remote_config/remote_config_service.h"
#include "save/version_gates/store_page_hook.h"

namespace hollin {
namespace {

std::string RemoteText(std::string_view key) {
  const RemoteConfigService* remote = RemoteConfigService::TryGet();
  return remote != nullptr ? remote->GetStringValue(key) : std::string();
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void VersionGateEvents::Track(std::string_view name) {
  Hook<ITrackingHook>::Get().TrackEvent(name, {});
}

void VersionGateEvents::Track(std::string_view name, std::string_view parameter, std::string_view value) {
  Hook<ITrackingHook>::Get().TrackEvent(name, {{std::string(parameter), std::string(value)}});
}

void VersionGateEvents::Track(std::string_view name, std::string_view parameter, bool value) {
  // The explicit string_view matters: a plain literal converts to bool in preference to
  // string_view, so this overload would call itself without end.
  Track(name, parameter, value ? std::string_view("True") : std::string_view("False"));
}

platform::Version VersionGates::RunningVersion() {
  const std::string text = platform::Application::version();
  if (const auto version = platform::Version::TryParse(text)) return *version;
  Log::Error("The application version '{0}' cannot be read as a version", text);
  // 0.0 sorts below a gate such as 1.4, so an unreadable version counts as outdated once such a
  // gate is set.
  return {};
}

std::string VersionGates::MajorMinor(const platform::Version& version) {
  return platform::Version{version.major, version.minor}.ToString();
}

std::optional<platform::Version> VersionGates::RemoteVersion(std::string_view key) {
  const std::string text = RemoteText(key);
  if (IsBlank(text)) return std::nullopt;
  const auto version = platform::Version::TryParse(text);
  if (!version) Log::Error("The remote value {0} = '{1}' is not a version; it gates nothing", key, text);
  return version;
}

bool VersionGates::IsBelow(const platform::Version& running, const platform::Version& gate) {
  // "1.4" gates every 1.3.x but no 1.4.x; a number it does not name (-1) would otherwise sort below 0.
  platform::Version compared = running;
  if (gate.build < 0) compared.build = -1;
  if (gate.revision < 0) compared.revision = -1;
  return compared < gate;
}

bool VersionGates::IsForceUpdateRequired() {
  const auto gate = RemoteVersion(MIN_CLIENT_VERSION_KEY);
  return gate && IsBelow(RunningVersion(), *gate);
}

bool VersionGates::IsSoftUpdateAvailable() {
  const auto gate = RemoteVersion(LATEST_CLIENT_VERSION_KEY);
  return gate && IsBelow(RunningVersion(), *gate);
}

bool VersionGates::IsDeviceSupported() {
  const RemoteConfigService* remote = RemoteConfigService::TryGet();
  const int minimum = remote != nullptr ? remote->GetIntValue(MIN_SYSTEM_MEMORY_KEY, 0) : 0;
  return platform::SystemInfo::systemMemorySize() >= minimum;
}

void VersionGates::OpenStore() {
  Hook<IStorePageHook>::Get().OpenStorePage();
}

}  // namespace hollin
