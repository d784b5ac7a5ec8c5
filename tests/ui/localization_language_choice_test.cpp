// Which language the service starts in: the stored preference, else the device locale among the enabled
// options, else English; and what a language set does when its table does not load.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/time/countdown_label_config.h"
#include "frame/time/time_formatter_letters.h"
#include "frame/time/timespan_extensions.h"
#include "tests/ui/localization_fixture.h"
#include "ui/localization/update_language_command.h"

namespace hollin {
namespace {

using testing::Option;

// One start of the service: what is stored, where the device is and which options the setup holds,
// with the language that must come out.
struct ChoiceCase {
  const char* name;
  const char* stored;  // "" for none
  const char* locale;
  std::vector<LanguageOption> options;
  Languages expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct, so it must stay in the struct's namespace.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
  *out << c.name;
}

// Two pairs show the order of the rules. For pt_PT, an option with code "pt" and region BR is
// still chosen when it is the one match, but loses to a later option that lists PT. With two "pt"
// options listing no region, the first in the setup wins. A locale has to have exactly two parts:
// "de" and "de_DE_x" both give English although German is enabled.
const ChoiceCase CHOICE_CASES[] = {
    {"StoredNameWinsOverTheLocale", "German", "fr_FR", {Option(Languages::English, "en")}, Languages::German},
    {"LanguageCodeMatchesWhateverTheRegion",
     "",
     "pt_PT",
     {Option(Languages::English, "en"), Option(Languages::Portuguese_BR, "pt", {"BR"})},
     Languages::Portuguese_BR},
    {"AnOptionListingTheRegionComesFirst",
     "",
     "pt_PT",
     {Option(Languages::English, "en"), Option(Languages::Portuguese_BR, "pt", {"BR"}),
      Option(Languages::Spanish, "pt", {"AO", "PT"})},
     Languages::Spanish},
    {"EqualCandidatesKeepTheSetupOrder",
     "",
     "pt_PT",
     {Option(Languages::Italian, "pt"), Option(Languages::French, "pt")},
     Languages::Italian},
    {"ALocaleWithoutRegionIsEnglish", "", "de", {Option(Languages::German, "de")}, Languages::English},
    {"ALocaleOfThreePartsIsEnglish", "", "de_DE_x", {Option(Languages::German, "de")}, Languages::English},
    {"ADisabledOptionIsNotChosen",
     "",
     "de_DE",
     {Option(Languages::German, "de", {}, false)},
     Languages::English},
    {"TheLanguageCodeComparesCaseSensitively",
     "",
     "DE_DE",
     {Option(Languages::German, "de")},
     Languages::English},
    {"NoCandidateIsEnglish", "", "ko_KR", {Option(Languages::German, "de")}, Languages::English},
    {"AStoredTextNamingNoMemberLeavesItToTheLocale",
     "german",
     "de_AT",
     {Option(Languages::German, "de")},
     Languages::German},
    {"AStoredNumberIsNoMemberName", "8", "en_GB", {Option(Languages::English, "en")}, Languages::English},
};

class LanguageChoice : public testing::LocalizationFixture,
                       public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, PicksAndStoresTheLanguage) {
  const ChoiceCase& c = GetParam();
  // The setup and the locale replace the fixture's defaults and have to be in place before Start,
  // where the choice is made.
  WriteSetup(c.options);
  SetLocale(c.locale);
  // An empty string stands for no preference, so nothing is stored and the key stays absent.
  if (*c.stored) platform::PlayerPrefs::SetString(LocalizationService::LANGUAGE_SETTING_KEY, c.stored);

  LocalizationService& service = Start();

  EXPECT_EQ(service.SelectedLanguage(), c.expected);
  // The text shows that the chosen language's table is loaded, which the selected value alone
  // would not prove.
  EXPECT_EQ(service.GetLocalizedText("hello"), std::string(platform::EnumName(c.expected)) + " hello");
  // The choice is written back as the member's name even when it came from the locale, so "german"
  // with de_AT ends up stored as "German".
  EXPECT_EQ(platform::PlayerPrefs::GetString(LocalizationService::LANGUAGE_SETTING_KEY),
            platform::EnumName(c.expected));
  EXPECT_TRUE(service.IsInitialised());
  // True for "german", as member names compare by case, and for "8", as a number is no name. Those
  // two cases must log one error each; an absent or valid preference logs none.
  const bool storedNoMember = *c.stored && !platform::EnumParse<Languages>(c.stored);
  EXPECT_EQ(ErrorsContaining("names no language").size(), storedNoMember ? 1u : 0u);
}

// The case name becomes the end of the test's name, so it must be unique within the table and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice, ::testing::ValuesIn(CHOICE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// One way in which the German table can fail to load, with the text that the log must then
// contain.
struct BrokenTableCase {
  const char* name;
  std::optional<std::string> germanTable;  // none: no file
  const char* reason;                      // part of the extra error naming what is wrong; "" for none
};

void PrintTo(const BrokenTableCase& c, std::ostream* out) {
  *out << c.name;
}

// A missing file gives no extra reason. A value of 3 where text belongs is reported by its path,
// localization[0].value, and JSON that breaks off after the opening bracket is reported by its
// file name.
const BrokenTableCase BROKEN_TABLE_CASES[] = {
    {"Missing", std::nullopt, ""},
    {"ValueOfTheWrongType", R"({"localization": [{"key": "hello", "value": 3}]})", "localization[0].value"},
    {"NotJson", "{\"localization\": [", "German.json"},
};

class BrokenTable : public testing::LocalizationFixture,
                    public ::testing::WithParamInterface<BrokenTableCase> {};

TEST_P(BrokenTable, FallsBackToEnglishWithoutStoringTheFailingName) {
  const BrokenTableCase& c = GetParam();
  // The fixture wrote a good German table, so it is removed first; the Missing case then writes
  // nothing in its place.
  std::filesystem::remove(content_ / TablePath(Languages::German));
  if (c.germanTable) WriteFile(TablePath(Languages::German), *c.germanTable);
  // The stored name selects German directly, so the failing table is tried whatever the locale
  // says.
  platform::PlayerPrefs::SetString(LocalizationService::LANGUAGE_SETTING_KEY, "German");

  LocalizationService& service = Start();

  // Comparing the whole list also proves that the failure is logged once and not repeated by the
  // fallback.
  EXPECT_EQ(ErrorsContaining("Could not load config for German"),
            std::vector<std::string>{"Could not load config for German"});
  if (*c.reason) {
    EXPECT_EQ(ErrorsContaining(c.reason).size(), 1u) << c.reason;
  }
  EXPECT_EQ(service.SelectedLanguage(), Languages::English);
  EXPECT_EQ(service.GetLocalizedText("hello"), "English hello");
  // The name that failed is replaced by the fallback's, so the next start asks for English and
  // does not run into the broken table again.
  EXPECT_EQ(platform::PlayerPrefs::GetString(LocalizationService::LANGUAGE_SETTING_KEY), "English");
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenTable, ::testing::ValuesIn(BROKEN_TABLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A value of resourceSubFolder and whether the service may read its tables from there.
struct FolderCase {
  const char* name;
  const char* folder;
  bool used;
};

void PrintTo(const FolderCase& c, std::ostream* out) {
  *out << c.name;
}

// The rejected values are the empty string, absolute paths and paths that climb out.
// "Texts/../../Localization" looks harmless at its start, but the first ".." cancels Texts and the
// second leaves the resources. Backslash forms are rejected like slash forms, whatever separator
// the platform uses.
const FolderCase FOLDER_CASES[] = {
    {"ANestedFolder", "Texts/Current", true},       {"Empty", "", false},
    {"Parent", "../Localization", false},           {"ParentInside", "Texts/../../Localization", false},
    {"BackslashParent", "Texts\\..\\..\\x", false}, {"Root", "/Localization", false},
    {"BackslashRoot", "\\Localization", false},     {"Drive", "C:/Localization", false},
};

class TableFolder : public testing::LocalizationFixture, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(TableFolder, OnlyAFolderInsideTheResourcesIsUsed) {
  const FolderCase& c = GetParam();
  // The new folder gets a text of its own while the default folder keeps "English hello", so the
  // text below tells which of the two was read.
  if (c.used) {
    std::filesystem::create_directories(content_ / "resources" / c.folder);
    WriteFile(std::filesystem::path("resources") / c.folder / "English.json",
              R"({"localization": [{"key": "hello", "value": "moved hello"}]})");
  }
  // The folder goes through the JSON writer because some cases hold backslashes, which have to be
  // escaped in the file.
  platform::json::Value configuration;
  configuration["resourceSubFolder"] = c.folder;

  LocalizationService& service = Start(configuration.dump());

  EXPECT_EQ(service.GetLocalizedText("hello"), c.used ? "moved hello" : "English hello");
  EXPECT_EQ(service.SelectedLanguage(), Languages::English) << "the locale choice stands";
  const auto errors = ErrorsContaining("resourceSubFolder");
  if (c.used) {
    EXPECT_TRUE(errors.empty());
  } else {
    // The message quotes the rejected folder and names the one used instead. The full comparison
    // also makes sure it is logged once.
    EXPECT_EQ(errors, std::vector<std::string>{
                          "LocalizationConfiguration: resourceSubFolder \"" + std::string(c.folder) +
                          "\" is no folder inside the resources; the language tables are "
                          "read from \"Localization\""});
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TableFolder, ::testing::ValuesIn(FOLDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the German option is enabled, and the system language that the service must then report.
struct SystemLanguageCase {
  const char* name;
  bool germanEnabled;
  platform::SystemLanguage expected;
};

void PrintTo(const SystemLanguageCase& c, std::ostream* out) {
  *out << c.name;
}

const SystemLanguageCase SYSTEM_LANGUAGE_CASES[] = {
    {"AnEnabledOptionGivesItsOwn", true, platform::SystemLanguage::German},
    {"ADisabledOptionGivesEnglish", false, platform::SystemLanguage::English},
};

class SupportDeskLanguage : public testing::LocalizationFixture,
                            public ::testing::WithParamInterface<SystemLanguageCase> {};

TEST_P(SupportDeskLanguage, IsTheSelectedOptionsSystemLanguage) {
  const SystemLanguageCase& c = GetParam();
  LanguageOption german = Option(Languages::German, "de", {}, c.germanEnabled);
  // Set to German in both cases, so that an English answer for the disabled option can come just
  // from its being disabled.
  german.systemLanguage = platform::SystemLanguage::German;
  WriteSetup({Option(Languages::English, "en"), german});
  platform::PlayerPrefs::SetString(LocalizationService::LANGUAGE_SETTING_KEY, "German");

  LocalizationService& service = Start();

  EXPECT_EQ(service.SelectedLanguage(), Languages::German) << "a stored choice needs no enabled option";
  // The selected option is found whether or not it is enabled. Being disabled affects the system
  // language alone, which then falls back to English.
  ASSERT_NE(service.SelectedLanguageOption(), nullptr);
  EXPECT_EQ(service.SelectedLanguageOption()->language, Languages::German);
  EXPECT_EQ(service.GetSystemLanguage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SupportDeskLanguage, ::testing::ValuesIn(SYSTEM_LANGUAGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

class LanguageChange : public testing::LocalizationFixture {};

TEST_F(LanguageChange, OnlyLoadsAfterStartRaiseTheEvent) {
  int changes = 0;
  LocalizationService& service = Start("{}", [&](LocalizationService& starting) {
    // The listener is added between registering and starting the service; added after Start it
    // would miss an event raised by the first load and the check for 0 would prove nothing.
    starting.OnLanguageChanged += platform::Delegate<void()>::FromLambda([&] { ++changes; });
  });
  EXPECT_EQ(changes, 0) << "the first load is silent";

  // The command reaches the running service by itself, and its effects are checked without running
  // a frame in between.
  UpdateLanguageCommand(Languages::German).Execute();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(service.GetLocalizedText("hello"), "German hello");
  EXPECT_EQ(platform::PlayerPrefs::GetString(LocalizationService::LANGUAGE_SETTING_KEY), "German");

  // German is already loaded, so the count stays at 1 and listeners are not made to refresh their
  // texts for nothing.
  service.SetLanguage(Languages::German);
  EXPECT_EQ(changes, 1) << "the loaded language again reloads nothing";
}

TEST_F(LanguageChange, AFailedLoadAfterStartFallsBackAndTellsTheListeners) {
  // Korean is not in the setup either, but the log below shows that its table is still tried:
  // setting a language does not need an option.
  std::filesystem::remove(content_ / TablePath(Languages::Korean));
  LocalizationService& service = Start();
  int changes = 0;
  service.OnLanguageChanged += platform::Delegate<void()>::FromLambda([&] { ++changes; });
  UpdateLanguageCommand(Languages::German).Execute();

  UpdateLanguageCommand(Languages::Korean).Execute();

  EXPECT_EQ(ErrorsContaining("Could not load config for"),
            std::vector<std::string>{"Could not load config for Korean"});
  EXPECT_EQ(service.SelectedLanguage(), Languages::English);
  EXPECT_EQ(service.GetLocalizedText("hello"), "English hello");
  // One event for German and one for the fallback to English; the failed Korean load raises none
  // of its own.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(platform::PlayerPrefs::GetString(LocalizationService::LANGUAGE_SETTING_KEY), "English");
}

TEST_F(LanguageChange, EverySetInstallsTheUnitWords) {
  // Replaces the whole German table with unit words that differ from the English ones, so leftover
  // English words would show up in the results.
  WriteTable(Languages::German, {{"generic_time_unit_days", "T"},
                                 {"generic_time_unit_hours", "Std"},
                                 {"generic_time_unit_minutes", "Min"},
                                 {"generic_time_unit_seconds", "Sek"}});
  platform::PlayerPrefs::SetString(LocalizationService::LANGUAGE_SETTING_KEY, "German");
  LocalizationService& service = Start();
  // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4, so each of the four units has a different value and a
  // swapped word would be noticed.
  const platform::TimeSpan span = platform::TimeSpan::FromSeconds(93784);  // 1 d 2 h 3 m 4 s
  EXPECT_EQ(TimespanExtensions::ToFormattedShortString(span), "1T 2Std 3Min 4Sek");
  // Both formatters must get the new words: the static extension writes all four units here, while
  // the letters with a default label config stop after the two largest.
  EXPECT_EQ(TimeFormatterLetters::Current()->FormattedString(span, CountdownLabelConfig{}), "1T 2Std");
  EXPECT_EQ(service.TimeFormatterLetters()->Seconds, "Sek");

  // Empties the static words behind the service's back. No table is reloaded by the next call, so
  // "Min" can come back just from the installing step that runs on each set.
  TimespanExtensions::Units = {};
  service.SetLanguage(Languages::German);
  EXPECT_EQ(TimespanExtensions::Units.Minutes, "Min") << "the same language still installs the words";
}

}  // namespace
}  // namespace hollin
