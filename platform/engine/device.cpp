#include "platform/engine/device.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

struct DeviceState {
  DeviceProfile profile;
  bool useHostLocale = true;
  int qualityLevel = 5;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

const DeviceProfile& Device::profile() {
  return State().profile;
}
void Device::Set(DeviceProfile profile) {
  State().profile = std::move(profile);
}
void Device::SetUseHostLocale(bool use) {
  State().useHostLocale = use;
}
bool Device::useHostLocale() {
  return State().useHostLocale;
}
void Device::Reset() {
  State().profile = DeviceProfile{};
  State().useHostLocale = true;
}

std::string SystemInfo::deviceModel() {
  return Device::profile().deviceModel;
}
DeviceType SystemInfo::deviceType() {
  return Device::profile().deviceType;
}
std::string SystemInfo::operatingSystem() {
  return Device::profile().operatingSystem;
}
int SystemInfo::systemMemorySize() {
  return Device::profile().systemMemoryMB;
}
SystemLanguage SystemInfo::systemLanguage() {
  return Device::profile().systemLanguage;
}

int Screen::width() {
  return Device::profile().screenWidth;
}
int Screen::height() {
  return Device::profile().screenHeight;
}
float Screen::dpi() {
  return Device::profile().dpi;
}

Rect Screen::safeArea() {
  const Rect& area = Device::profile().safeArea;
  if (area.width <= 0 || area.height <= 0) {
    return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
  }
  return area;
}

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> NAMES = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return NAMES;
}

int QualitySettings::GetQualityLevel() {
  return State().qualityLevel;
}

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
  State().qualityLevel = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
}

void QualitySettings::Reset() {
  State().qualityLevel = static_cast<int>(names().size()) - 1;
}

std::string DeviceLocale::GetLocaleIdentifier() {
  if (Device::useHostLocale()) {
    if (std::string_view locale = Env("HOLLIN_LOCALE"); !locale.empty()) return std::string(locale);
    std::string_view lang = Env("LANG");
    lang = lang.substr(0, lang.find_first_of(".@"));
    // "C" and "POSIX" name no language and region.
    if (lang.find('_') != std::string_view::npos) return std::string(lang);
  }
  return Device::profile().localeIdentifier;
}

int TimeZoneInfoLocal::UtcOffsetSecondsAt(DateTime /*utc*/) {
  return Device::profile().utcOffsetSeconds;
}

std::optional<std::string> NativeBridge::GetStaticString(std::string_view className, std::string_view field) {
  const DeviceProfile& profile = Device::profile();
  if (profile.platform == RuntimePlatform::Android && className == "android.os.Build") {
    if (field == "MANUFACTURER") return profile.manufacturer;
    if (field == "MODEL") return profile.deviceModel;
  }
  return std::nullopt;
}

}  // namespace platform
