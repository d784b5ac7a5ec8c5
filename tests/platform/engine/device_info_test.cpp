/*
 * Checks the device, application, quality and locale values that game code reads, against the
 * profile and options set in Configure. Some tests change that state while running, through
 * Device::Set, SetUseHostLocale or the environment, and read the result through the same public
 * calls. Environment changes go through ScopedEnv, so they end with the scope that made them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

class DeviceInfoTest : public testing::EngineFixture {
 protected:
  // The tests read these values back. The screen size also decides the default safe area, so
  // changing it here means changing the expectations below.
  void Configure(EngineOptions& options) override {
    options.device.systemMemoryMB = 1024;
    options.device.screenWidth = 720;
    options.device.screenHeight = 1280;
    options.isDevelopmentBuild = true;
  }
};

TEST_F(DeviceInfoTest, ProfileAndOptionsAreWhatTheGameReads) {
  EXPECT_EQ(SystemInfo::systemMemorySize(), 1024);
  EXPECT_EQ(SystemInfo::deviceModel(), "Hollin Desktop");
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_EQ(Application::persistentDataPath(), dataDir());
  EXPECT_TRUE(Application::isPlaying());
  EXPECT_TRUE(Application::isDevelopmentBuild());
  EXPECT_FALSE(Application::isEditor());
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ViaLocalAreaNetwork);
  EXPECT_EQ(Application::targetFrameRate, -1);
  EXPECT_EQ(NativeBridge::GetStaticString("android.os.Build", "MANUFACTURER"),
            std::optional<std::string>("Hollin"));
  // An unknown field gives no value, which callers can tell from a field that holds an empty
  // string.
  EXPECT_EQ(NativeBridge::GetStaticString("android.os.Build", "NOPE"), std::nullopt);

  // An empty safe area is the whole screen.
  Rect full = Screen::safeArea();
  EXPECT_EQ(full.width, 720);
  EXPECT_EQ(full.height, 1280);
  // The profile is copied, edited and set as a whole, so the other fields keep their values. The
  // safe area height then reads 1200 in place of the full 1280.
  DeviceProfile notched = Device::profile();
  notched.safeArea = Rect(0, 0, 720, 1200);
  Device::Set(notched);
  EXPECT_EQ(Screen::safeArea().height, 1200);
}

TEST_F(DeviceInfoTest, EnumNamesAndNumbersAreTheStoredOnes) {
  EXPECT_EQ(QualitySettings::names(),
            (std::vector<std::string>{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}));
  QualitySettings::SetQualityLevel(1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  // Levels are indices into the six names, so 17 is clamped to the last one, 5.
  QualitySettings::SetQualityLevel(17);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);

  // Pins the numeric value of each listed member as well as its name. Inserting a member in the
  // middle of the enumeration would shift the numbers after it and fail here.
  struct LanguageCase {
    SystemLanguage language;
    int number;
    const char* name;
  };
  for (const auto& c : {LanguageCase{SystemLanguage::Afrikaans, 0, "Afrikaans"},
                        LanguageCase{SystemLanguage::English, 10, "English"},
                        LanguageCase{SystemLanguage::German, 15, "German"},
                        LanguageCase{SystemLanguage::SerboCroatian, 31, "SerboCroatian"},
                        LanguageCase{SystemLanguage::Vietnamese, 39, "Vietnamese"},
                        LanguageCase{SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
                        LanguageCase{SystemLanguage::Unknown, 42, "Unknown"}}) {
    EXPECT_EQ(static_cast<int>(c.language), c.number) << c.name;
    EXPECT_EQ(EnumName(c.language), c.name);
  }
  for (const char* name :
       {"SamsungTVPlayer", "tvOS", "Android", "IPhonePlayer", "LinuxPlayer", "WindowsPlayer", "OSXPlayer"}) {
    auto platform = EnumParse<RuntimePlatform>(name);
    // Stops the test on an unknown name, since the next line dereferences the optional.
    ASSERT_TRUE(platform.has_value()) << name;
    EXPECT_EQ(EnumName(*platform), name);
  }
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope. The old value is copied into a string because
  // the pointer from getenv may stop being valid once the environment changes.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that did not exist before is removed again, not set to an empty string.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // The pointer is kept, not the text, so the name must outlive the object. The callers here pass
  // string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(DeviceInfoTest, LocaleComesFromTheHostThenTheProfile) {
  struct LocaleCase {
    const char* hollinLocale;
    const char* lang;
    const char* expected;
  };
  // The first variable wins over LANG. The encoding and the modifier are cut off, so "sr_RS@latin"
  // gives "sr_RS". "C" names no language, so it falls back to the profile's en_US, as does having
  // neither variable.
  const LocaleCase cases[] = {
      {"pt_PT", "de_DE.UTF-8", "pt_PT"}, {nullptr, "de_DE.UTF-8", "de_DE"}, {nullptr, "sr_RS@latin", "sr_RS"},
      {nullptr, "C.UTF-8", "en_US"},     {nullptr, nullptr, "en_US"},
  };
  Device::SetUseHostLocale(true);
  for (const auto& c : cases) {
    // Both are restored at the end of each pass, so no case sees the variables of the one before.
    ScopedEnv locale("HOLLIN_LOCALE", c.hollinLocale);
    ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(DeviceLocale::GetLocaleIdentifier(), c.expected) << (c.lang ? c.lang : "(no LANG)");
  }
  // LANG is set on purpose: en_US now shows that the host's locale is ignored, not that it is
  // absent.
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  Device::SetUseHostLocale(false);
  EXPECT_EQ(DeviceLocale::GetLocaleIdentifier(), "en_US");
}

TEST_F(DeviceInfoTest, OpenUrlIsRecordedAndLoggedWithoutOpeningABrowser) {
  // Removed for this test so that a value in the environment of the test run cannot change what
  // OpenURL does.
  ScopedEnv open("HOLLIN_OPEN_URLS", nullptr);
  Application::OpenURL("https://example.org/help");
  EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"https://example.org/help"});
  ASSERT_FALSE(logs().empty());
  EXPECT_NE(logs().back().message.find("https://example.org/help"), std::string::npos);
  Application::set_clipboard("copied");
  EXPECT_EQ(Application::clipboard(), "copied");
}

}  // namespace
}  // namespace platform
