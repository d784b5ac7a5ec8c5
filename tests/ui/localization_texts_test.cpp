// Texts by key: case, line breaks, fallbacks and their development log, formatting and bad patterns,
// the hooks the game reads texts through, remote corrections and the export of every language.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "platform/async/awaiters.h"
#include "platform/async/task_completion_source.h"
#include "tests/ui/localization_fixture.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/localization/localized_stream_data.h"

namespace hollin {
namespace {

// Holds the awkward entries on purpose: a key in mixed case, an empty value, a number format and
// an unclosed placeholder. In "two_lines" the doubled backslash puts a backslash and an "n" into
// the table, not a line break.
const testing::Entries ENGLISH = {
    {"Greeting_Title", "Hello"}, {"two_lines", "first\\nsecond"}, {"empty_value", ""},
    {"count", "{0} of {1}"},     {"money", "{0:N2} coins"},       {"too_many", "{0} and {1}"},
    {"unclosed", "{0 left"},
};

// The exact log line for the key "nothing_here"; a change to the service's wording has to be
// repeated here.
const char* const MISSING_LOG =
    "Could not get localization for <b>\"nothing_here\"</b> in language: <b>English</b>";

// Swaps in the ENGLISH table before a test calls Start. "hello" is then gone from English but
// still in the other languages.
class LocalizationTexts : public testing::LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    WriteTable(Languages::English, ENGLISH);
  }
};

// The same table in a development build, where a missing text is logged; the release fixture above
// has to stay silent for the same lookup.
class LocalizationTextsInDevelopment : public testing::DevelopmentLocalizationFixture {
 protected:
  void SetUp() override {
    DevelopmentLocalizationFixture::SetUp();
    WriteTable(Languages::English, ENGLISH);
  }
};

TEST_F(LocalizationTexts, KeysMatchWhateverTheirCaseAndBackslashNBreaksTheLine) {
  LocalizationService& service = Start();
  EXPECT_EQ(service.GetLocalizedText("greeting_title"), "Hello");
  EXPECT_EQ(service.GetLocalizedText("GREETING_TITLE"), "Hello");
  // The two characters backslash and "n" from the table come out as one line break.
  EXPECT_EQ(service.GetLocalizedText("two_lines"), "first\nsecond");
}

TEST_F(LocalizationTexts, AMissingKeyOrEmptyValueShowsTheKey) {
  LocalizationService& service = Start();
  EXPECT_EQ(service.GetLocalizedText("nothing_here"), "nothing_here");
  // An empty value is shown as its key, although HasLocaKey still reports it: having an entry and
  // having a text to show are separate questions.
  EXPECT_EQ(service.GetLocalizedText("empty_value"), "empty_value");
  EXPECT_TRUE(service.HasLocaKey("empty_value")) << "an empty value is still an entry";
  EXPECT_TRUE(service.HasLocaKey("Greeting_TITLE"));
  EXPECT_FALSE(service.HasLocaKey("nothing_here"));
  EXPECT_TRUE(loggedErrors().empty()) << "release builds log no missing text: " << loggedErrors().front();
}

TEST_F(LocalizationTextsInDevelopment, AMissingKeyIsLogged) {
  LocalizationService& service = Start();
  // Starting may log as well, so the logs are emptied to make the comparison below cover this one
  // lookup.
  ClearLogs();
  EXPECT_EQ(service.GetLocalizedText("nothing_here"), "nothing_here");
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{MISSING_LOG});
}

// A key with the values for its placeholders and the text that must come back.
struct FormatCase {
  const char* name;
  const char* key;
  std::vector<std::string> values;
  const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << c.name;
}

// Values are put in as text: "{0:N2}" with "1234.5" gives "1234.5", not a number with two
// decimals. With no values nothing is formatted, so the braces stay. A missing key is itself the
// pattern, so "missing {0}" with "x" gives "missing x". If formatting fails, as with one value for
// {0} and {1}, the whole raw text is returned and not a half-filled one.
const FormatCase FORMAT_CASES[] = {
    {"ValuesFillThePlaceholders", "count", {"3", "7"}, "3 of 7"},
    {"NoValuesIsThePlainText", "count", {}, "{0} of {1}"},
    {"TheFallbackKeyIsFormattedToo", "missing {0}", {"x"}, "missing x"},
    {"ValuesAreTextSoANumberFormatIsIgnored", "money", {"1234.5"}, "1234.5 coins"},
    {"TooFewValuesGiveTheRawText", "too_many", {"a"}, "{0} and {1}"},
    {"AnUnclosedPlaceholderGivesTheRawText", "unclosed", {"a"}, "{0 left"},
};

class LocalizationFormats : public LocalizationTexts, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(LocalizationFormats, FormatsOrFallsBackWithoutThrowing) {
  const FormatCase& c = GetParam();
  LocalizationService& service = Start();
  // Declared outside the macro, since EXPECT_NO_THROW runs its statement in a scope of its own.
  std::string text;
  EXPECT_NO_THROW(text = service.GetLocalizedText(c.key, c.values));
  EXPECT_EQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalizationFormats, ::testing::ValuesIn(FORMAT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTexts, ABadPatternIsLoggedOncePerKeyNamingTableAndKey) {
  LocalizationService& service = Start();
  // Nine calls use two bad patterns. "too_many" and "TOO_MANY" count as one key, so two errors
  // remain, in the order of first use. Labels that refresh often would otherwise fill the log.
  for (int i = 0; i < 3; ++i) {
    service.GetLocalizedText("too_many", {"a"});
    service.GetLocalizedText("TOO_MANY", {"b"});
    service.GetLocalizedText("unclosed", {"a"});
  }
  const auto errors = loggedErrors();
  // Stops the test if the count is wrong, since the lines below index both entries.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Localization/English"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("\"too_many\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("\"unclosed\""), std::string::npos) << errors[1];
}

TEST_F(LocalizationTexts, TheServiceIsTheGamesTextHooksWhileItRuns) {
  // Checked before Start, so that the hooks found later are known to come from this service and
  // not from an earlier test.
  EXPECT_FALSE(Hook<ILocalizedTextProvider>::IsSet());
  EXPECT_FALSE(Hook<ILocalizationHook>::IsSet());
  LocalizationService& service = Start();

  EXPECT_EQ(Hook<ILocalizedTextProvider>::Get().GetLocalizedText("count", {"1", "2"}), "1 of 2");
  EXPECT_EQ(Hook<ILocalizationHook>::Get().Translate("greeting_title"), "Hello");
  EXPECT_EQ(Hook<ILocalizationHook>::Get().Translate("two_lines"), "first\nsecond");

  service.Dispose();
  EXPECT_FALSE(Hook<ILocalizedTextProvider>::IsSet());
  EXPECT_FALSE(Hook<ILocalizationHook>::IsSet());
  // An unset hook still answers and gives the key back, so code that translates after the service
  // is gone gets a readable text.
  EXPECT_EQ(Hook<ILocalizationHook>::Get().Translate("greeting_title"), "greeting_title");
}

TEST_F(LocalizationTexts, TwoKeysDifferingInCaseKeepTheFirstAndAreLogged) {
  // "dup" has index 1 and "DUP" index 2. The error is placed at the later entry,
  // localization[2].key, and points back to localization[1], whose text is kept.
  WriteTable(Languages::English, {{"other", "x"}, {"dup", "first"}, {"DUP", "second"}});
  LocalizationService& service = Start();
  EXPECT_EQ(service.GetLocalizedText("Dup"), "first");
  EXPECT_EQ(service.GetLocalizedText("other"), "x");
  const auto errors = ErrorsContaining("localization[2].key");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("is the key of localization[1]"), std::string::npos) << errors[0];
}

// Answers each request by hand, as the cloud would later.
class ScriptedRemoteLoca final : public IRemoteLoca {
 public:
  platform::async::Task<std::optional<LanguageDiffData>> GetRemoteLocaChanges(
      platform::async::CancellationToken /*token*/) override {
    // Each request adds a source that stays open until the test completes it, so pending[i] is the
    // i-th request and the size tells how often the service asked.
    pending.emplace_back();
    return pending.back().task();
  }
  std::vector<platform::async::TaskCompletionSource<std::optional<LanguageDiffData>>> pending;
};

TEST_F(LocalizationTexts, RemoteCorrectionsOverwriteTheTableAndTellTheListeners) {
  auto remote = std::make_shared<ScriptedRemoteLoca>();
  // Set before Start because the first request follows the first load. The test keeps its own
  // pointer so that it can answer later; the fixture's TearDown removes the source.
  LocalizationService::SetRemoteLocaSource(remote);
  LocalizationService& service = Start();
  int changes = 0;
  service.OnLanguageChanged += platform::Delegate<void()>::FromLambda([&] { ++changes; });
  ASSERT_EQ(remote->pending.size(), 1u) << "asked after the first load";

  // The correction takes effect inside this call, with no frame run before the checks.
  // "GREETING_title" matches the existing key whatever its case and replaces its text, while
  // "brand_new" is added. Two entries still raise one event.
  remote->pending[0].TrySetResult(LanguageDiffData{{{"GREETING_title", "Hi"}, {"brand_new", "New"}}});
  EXPECT_EQ(service.GetLocalizedText("greeting_title"), "Hi");
  EXPECT_EQ(service.GetLocalizedText("brand_new"), "New");
  EXPECT_EQ(service.GetLocalizedText("count", {"1", "2"}), "1 of 2") << "entries not named stay";
  EXPECT_EQ(changes, 1);

  service.OnApplicationPause(true);
  EXPECT_EQ(remote->pending.size(), 1u) << "going to the background asks nothing";
  // Coming back from the background asks again, which makes the second request.
  service.OnApplicationPause(false);
  ASSERT_EQ(remote->pending.size(), 2u);
  // An empty answer leaves the table alone and raises no event, so listeners do not refresh
  // without a reason.
  remote->pending[1].TrySetResult(std::nullopt);
  EXPECT_EQ(changes, 1) << "no answer changes nothing";
}

TEST_F(LocalizationTexts, CorrectionsArrivingAfterDisposeAreDropped) {
  auto remote = std::make_shared<ScriptedRemoteLoca>();
  LocalizationService::SetRemoteLocaSource(remote);
  LocalizationService& service = Start();
  // The first request is still open at this point. Its answer arrives at a disposed service and
  // must not be merged; the table stays readable and keeps "Hello".
  service.Dispose();
  remote->pending[0].TrySetResult(LanguageDiffData{{{"greeting_title", "Hi"}}});
  EXPECT_EQ(service.GetLocalizedText("greeting_title"), "Hello");
}

TEST_F(LocalizationTexts, TheStreamHoldsEveryLanguageThatLoadsInValueOrder) {
  // Eight of the ten tables are removed, leaving English and German. A language without a table is
  // left out of the stream and does not appear as an empty set.
  for (Languages language :
       {Languages::Italian, Languages::French, Languages::Spanish, Languages::Portuguese_BR,
        Languages::Turkish, Languages::Russian, Languages::Korean, Languages::Japanese})
    std::filesystem::remove(content_ / TablePath(language));
  WriteTable(Languages::German, {{"greeting_title", "Hallo\\n!"}});
  // The stream is built by a static function, but it needs the content root and the configs that
  // Start puts in place.
  Start();

  const std::string stream = LocalizationService::GetLocalizedStream({"Greeting_Title", "nope"});

  // Keys are written as they were asked for. A key without an entry gets an empty value, not the
  // key as on screen, and the German line break stays a backslash and "n", which JSON writes with
  // a doubled backslash.
  EXPECT_EQ(
      stream,
      R"({"streamSets":[{"languageKey":"English","entries":[{"locaKey":"Greeting_Title","locaVal":"Hello"},)"
      R"({"locaKey":"nope","locaVal":""}]},{"languageKey":"German","entries":[{"locaKey":"Greeting_Title",)"
      R"("locaVal":"Hallo\\n!"},{"locaKey":"nope","locaVal":""}]}]})");
  const auto data = platform::json::FromJson<LocalizedStreamData>(stream);
  EXPECT_EQ(data.GetLocalized("Greeting_Title", Languages::German), "Hallo\\n!");
  // The parsed stream is stricter than the service: a key in another case throws, and so does a
  // language that has no set, as Korean below.
  EXPECT_THROW(data.GetLocalized("greeting_title", Languages::German), std::out_of_range)
      << "keys compare exactly";
  EXPECT_THROW(data.GetLocalized("nope", Languages::Korean), std::out_of_range);
}

TEST_F(LocalizationTexts, EveryLoadableLanguageGivesOneSetOfEveryKey) {
  Start();
  const std::string stream = LocalizationService::GetLocalizedStream({"hello", "missing"});
  const auto data = platform::json::FromJson<LocalizedStreamData>(stream);
  // One set for each member of Languages. The check stops the test on a mismatch, because the loop
  // uses the same index for the sets and the enum values.
  ASSERT_EQ(data.streamSets.size(), 10u);
  for (std::size_t i = 0; i < data.streamSets.size(); ++i) {
    const Languages language = platform::EnumValues<Languages>()[i];
    EXPECT_EQ(data.streamSets[i].languageKey, platform::EnumName(language));
    ASSERT_EQ(data.streamSets[i].entries.size(), 2u);
    // The entry exists with an empty text, so this lookup returns "" where a key that was not
    // asked for would throw.
    EXPECT_EQ(data.GetLocalized("missing", language), "");
  }
  // The fixture wrote each table with its own language's name, so the last language shows that the
  // texts are not all taken from the selected one.
  EXPECT_EQ(data.GetLocalized("hello", Languages::Japanese), "Japanese hello");
}

}  // namespace
}  // namespace hollin
