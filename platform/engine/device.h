#pragma once
// What the game learns about the device it runs on. Headless runs and tests set it through the
// engine's DeviceProfile (or Device::Set); the desktop window reports the same profile.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/math/rect.h"

namespace platform {

// Member names are the engine's spellings ("Android", "IPhonePlayer", "tvOS", ...): EnumName(platform).
PLATFORM_ENUM(RuntimePlatform, int, Android, IPhonePlayer, tvOS, SamsungTVPlayer, LinuxPlayer, WindowsPlayer,
              OSXPlayer)

PLATFORM_ENUM(DeviceType, int, Unknown, Handheld, Console, Desktop)

PLATFORM_ENUM(NetworkReachability, int, NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork)

// Config assets store these numbers.
PLATFORM_ENUM(SystemLanguage, int, Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4,
              Catalan = 5, Chinese = 6, Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11,
              Faroese = 12, Finnish = 13, French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18,
              Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24,
              Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30,
              SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
              Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41,
              Unknown = 42)

struct DeviceProfile {
  RuntimePlatform platform = RuntimePlatform::Android;  // the game's Android branches run
  std::string deviceModel = "Hollin Desktop";
  DeviceType deviceType = DeviceType::Handheld;
  std::string operatingSystem = "Android OS 13 / API-33";
  int systemMemoryMB = 4096;
  int screenWidth = 1080;
  int screenHeight = 2340;
  float dpi = 420;
  Rect safeArea{};  // empty: the whole screen
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string localeIdentifier = "en_US";
  int utcOffsetSeconds = 0;
  std::string manufacturer = "Hollin";
  std::string appVersion = "1.0.0";
  NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
};

class Device {
 public:
  static const DeviceProfile& profile();
  // Tests change single fields: copy profile(), edit, Set.
  static void Set(DeviceProfile profile);
  // Whether HOLLIN_LOCALE / LANG override the profile's locale (desktop runs; tests turn it off).
  static void SetUseHostLocale(bool use);
  static bool useHostLocale();
  static void Reset();
};

struct SystemInfo {
  static std::string deviceModel();
  static DeviceType deviceType();
  static std::string operatingSystem();
  static int systemMemorySize();  // MB
  static SystemLanguage systemLanguage();
};

// Screen coordinates have their origin bottom-left, y up.
struct Screen {
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
};

struct QualitySettings {
  // "Very Low", "Low", "Medium", "High", "Very High", "Ultra"
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  // Clamped to the valid levels.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  static void Reset();
};

struct DeviceLocale {
  // Language code, underscore, region code ("pt_PT"): HOLLIN_LOCALE, else LANG without its encoding
  // ("de_DE.UTF-8" -> "de_DE"), else the profile.
  static std::string GetLocaleIdentifier();
};

struct TimeZoneInfoLocal {
  static int UtcOffsetSecondsAt(DateTime utc);
};

// Static string fields of the platform's native classes ("android.os.Build", "MANUFACTURER").
struct NativeBridge {
  static std::optional<std::string> GetStaticString(std::string_view className, std::string_view field);
};

}  // namespace platform
