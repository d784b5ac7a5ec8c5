/*
 * Builds a throwaway content folder under the test's data directory and starts the localization
 * service on it. SetUp writes a table per language, a language setup and a locale; a test then
 * overwrites what it needs with the Write helpers or SetLocale and calls Start. Start writes the
 * configuration and collection files, points the content root at the folder, reloads the configs
 * and runs the service's start to its end. Changes to the setup, the locale or the stored
 * preference must therefore come before Start. TearDown undoes the static and process-wide state
 * so that the next test begins with the default content.
 */
#pragma once
// The localization service over a content folder of the test's own: a language setup, the localization
// configuration and language tables written per test. By default English and German are enabled and
// every language has a table holding "hello".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "conditions/conditions_types.h"
#include "economy/economy_types.h"
#include "frame/configs/config_service.h"
#include "frame/configs/frame_config_types.h"
#include "frame/time/time_formatter_letters.h"
#include "frame/time/timespan_extensions.h"
#include "merge_board/merge_board_types.h"
#include "missions/missions_types.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/device.h"
#include "platform/engine/json.h"
#include "platform/engine/player_prefs.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/game_types.h"
#include "ui/localization/language_option.h"
#include "ui/localization/localization_service.h"
#include "ui/ui_types.h"

namespace hollin::testing {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Leaves systemLanguage at its default; a test that checks it sets the field on the returned
// option.
inline LanguageOption Option(Languages language, std::string iso, std::vector<std::string> regions = {},
                             bool enabled = true) {
  LanguageOption option;
  option.language = language;
  option.languageIso = std::move(iso);
  option.regionIso = std::move(regions);
  option.isEnabled = enabled;
  return option;
}

class LocalizationFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    // All the game's types: teardown reloads the game's own collection.
    testing::RegisterAllGameTypes();
    // The base SetUp has to run first, as the content folder lies in its data directory. Both
    // subfolders must exist before the first WriteFile.
    content_ = dataDir() / "content";
    std::filesystem::create_directories(content_ / "configs");
    std::filesystem::create_directories(content_ / "resources" / "Localization");
    for (Languages language : platform::EnumValues<Languages>()) {
      const std::string name(platform::EnumName(language));
      // The text carries the language's own name, such as "German hello", so a test can tell from
      // one lookup which table was really loaded.
      WriteTable(language, {{"hello", name + " hello"}});
    }
    // These are defaults: a later WriteSetup or SetLocale in the test replaces them as long as
    // Start has not run.
    WriteSetup({Option(Languages::English, "en"), Option(Languages::German, "de")});
    SetLocale("en_US");
  }
  void TearDown() override {
    LocalizationService::SetRemoteLocaSource(nullptr);
    TimespanExtensions::Units = {};
    TimeFormatterLetters::SetCurrent(nullptr);
    GameServicesFixture::TearDown();
    // The root is reset after the base teardown and before the reload; a reload with the old root
    // would read the test's folder again.
    platform::ContentRoot::SetPath({});
    platform::ConfigsCollection::Reload();
  }

  // Overwrites an existing file but creates no folder, so the parent must exist. The temporary
  // stream closes at the end of the statement, so the file is complete on return.
  void WriteFile(const std::filesystem::path& relative, const std::string& text) {
    std::ofstream(content_ / relative) << text;
  }
  // Replaces the language's whole table, including the default "hello". Keys and values go through
  // the JSON writer, which escapes quotes and backslashes; no entries gives {"localization": []}.
  void WriteTable(Languages language, const Entries& entries) {
    std::string text = "{\"localization\": [";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      text += (i ? ", " : "") + std::string("{\"key\": ") + platform::json::Value(entries[i].first).dump() +
              ", \"value\": " + platform::json::Value(entries[i].second).dump() + "}";
    }
    WriteFile(TablePath(language), text + "]}");
  }
  // The file is named after the enum member: German gives resources/Localization/German.json.
  static std::filesystem::path TablePath(Languages language) {
    return std::filesystem::path("resources") / "Localization" /
           (std::string(platform::EnumName(language)) + ".json");
  }
  void WriteSetup(const std::vector<LanguageOption>& options) {
    platform::json::Value setup;
    setup["languages"] = platform::json::ToValue(options);
    WriteFile("configs/language_setup.json", setup.dump());
  }
  static void SetLocale(std::string locale) {
    // The current profile is read, changed in one field and set again, so the other device values
    // stay as they were.
    platform::DeviceProfile profile = platform::Device::profile();
    profile.localeIdentifier = std::move(locale);
    platform::Device::Set(profile);
  }

  // `beforeStart` sees the registered service before it starts, as a listener made earlier in the boot.
  LocalizationService& Start(const std::string& configuration = "{}",
                             const std::function<void(LocalizationService&)>& beforeStart = {}) {
    WriteFile("configs/localization_configuration.json", configuration);
    WriteFile("configs/collection.json",
              R"([{"type": "LocalizationConfiguration", "name": "LocalizationConfiguration",
                   "file": "localization_configuration.json"},
                  {"type": "LanguageSetup", "name": "LanguageSetup", "file": "language_setup.json"}])");
    platform::ContentRoot::SetPath(content_);
    // The files have to be written and the root set before this reload, and ConfigService starts
    // after it, so that the service reads this test's configs.
    platform::ConfigsCollection::Reload();
    StartService<ConfigService>();
    LocalizationService& service = Services::Register<LocalizationService>();
    if (beforeStart) beforeStart(service);
    auto started = Services::Start(service);
    // The start is asynchronous, so frames are run until it completes. If it does not, the
    // expectation fails, the result is left alone and the service is still returned.
    EXPECT_TRUE(RunUntil([&] { return started.IsCompleted(); })) << "the service did not start";
    if (started.IsCompleted()) started.GetResult();
    return service;
  }

  // Keeps the logged order and repeated messages, so callers can check how often an error was
  // logged as well as that it was.
  std::vector<std::string> ErrorsContaining(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& error : loggedErrors()) {
      if (error.find(part) != std::string::npos) found.push_back(error);
    }
    return found;
  }

  std::filesystem::path content_;
};

// Development builds log missing texts.
class DevelopmentLocalizationFixture : public LocalizationFixture {
 protected:
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }
};

}  // namespace hollin::testing
