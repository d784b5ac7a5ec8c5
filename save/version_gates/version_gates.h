#pragma once
// The version and device rules, all driven by remote values so that a release can be gated without a new
// build. A blank value gates nothing, so a missing key never locks a player out:
//   - "min_client_version": a running version below it must be updated (the force-update screen);
//   - "latest_client_version": a running version below it may be updated (the soft-update popup);
//   - "min_supported_system_memory_mb": a device with less memory is told it is not supported, and may
//     play on.
// Patch notes follow the player-info "clientversion", the "major.minor" the player last ran.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/version.h"

namespace hollin {

// Analytics of the gates.
struct VersionGateEvents {
  static constexpr std::string_view START_CHECK_FORCE_UPDATE = "startcheckforceupdate";
  static constexpr std::string_view END_CHECK_FORCE_UPDATE = "endcheckforceupdate";
  static constexpr std::string_view IS_OUTDATED_VERSION = "isoutdatedversion";
  static constexpr std::string_view UPDATE_POPUP = "updatepopup";
  static constexpr std::string_view ACTION = "action";
  static constexpr std::string_view CLICKED_FORCE_UPDATE = "clickedforceupdate";
  static constexpr std::string_view CLICKED_SOFT_UPDATE = "clickedsoftupdate";
  static constexpr std::string_view CLOSED_SOFT_UPDATE = "closedsoftupdate";
  static constexpr std::string_view START_DEVICE_SUPPORT_CHECK = "startdevicesupportcheck";
  static constexpr std::string_view IS_DEVICE_SUPPORTED = "isdevicesupported";

  static void Track(std::string_view name);
  static void Track(std::string_view name, std::string_view parameter, std::string_view value);
  static void Track(std::string_view name, std::string_view parameter, bool value);
};

class VersionGates {
 public:
  static constexpr std::string_view MIN_CLIENT_VERSION_KEY = "min_client_version";
  static constexpr std::string_view LATEST_CLIENT_VERSION_KEY = "latest_client_version";
  static constexpr std::string_view MIN_SYSTEM_MEMORY_KEY = "min_supported_system_memory_mb";
  // An operator's store page for the running platform, in place of the configured one.
  static constexpr std::string_view STORE_URL_KEY = "store_url";
  static constexpr std::string_view CLIENT_VERSION_INFO_KEY = "clientversion";

  // The running application's version; 0.0 (with an error log) when it cannot be read.
  static platform::Version RunningVersion();
  // "1.42" of 1.42.7.
  static std::string MajorMinor(const platform::Version& version);
  // The remote text of `key` as a version; none when blank, or malformed (logged).
  static std::optional<platform::Version> RemoteVersion(std::string_view key);
  // Compared by major and minor, then by build and revision where both name them.
  static bool IsBelow(const platform::Version& running, const platform::Version& gate);

  static bool IsForceUpdateRequired();
  static bool IsSoftUpdateAvailable();
  static bool IsDeviceSupported();

  // Opens the game's store page of the running platform (IStorePageHook), none on other platforms.
  static void OpenStore();
};

}  // namespace hollin
