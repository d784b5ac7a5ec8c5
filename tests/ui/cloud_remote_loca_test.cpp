// Corrections of the shipped texts read from the cloud: which document, when the read waits, every way
// it ends with nothing, what the localization service writes over its table, and the checks a cloud
// text passes first.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/signals/signal_bus_service.h"
#include "platform/async/cancellation.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_admin.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/database.h"
#include "platform/cloud/local_backend.h"
#include "platform/engine/json.h"
#include "save/firebase/firebase_service.h"
#include "tests/ui/localization_fixture.h"
#include "ui/localization/cloud_remote_loca.h"
#include "ui/localization/language_data.h"
#include "ui/localization/loca_diff_validation.h"

namespace hollin::testing {
namespace {

using platform::json::Value;
using Answer = platform::async::Task<std::optional<LanguageDiffData>>;

// Runs every test against a local cloud backend whose database, device folder and seed path lie
// under the test's own data directory. English and German tables are written first, so a
// correction always has shipped texts to replace.
class CloudRemoteLocaTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    platform::cloud::LocalBackend::Options options;
    options.databaseFile = dataDir() / "server" / "cloud.sqlite";
    options.clientFolder = dataDir() / "device";
    options.seedFile = dataDir() / "no-seed.json";
    backend = std::make_unique<platform::cloud::LocalBackend>(options);
    // The default is a plain pointer to the object this fixture owns. It is set here because the
    // test bodies start FirebaseService only after SetUp has returned.
    platform::cloud::Backend::SetDefault(backend.get());
    WriteTable(Languages::English, {{"hello", "Hello"}, {"greeting", "Hi {0}"}});
    WriteTable(Languages::German, {{"hello", "Hallo"}, {"greeting", "Hallo {0}"}});
  }
  void TearDown() override {
    // The base goes down first, while the default backend still exists. The pointer is then
    // cleared before reset() destroys the backend, so the default never points at a destroyed
    // object.
    LocalizationFixture::TearDown();
    platform::cloud::Backend::SetDefault(nullptr);
    backend.reset();
  }

  // The localization service with the cloud's corrections, FirebaseService signed in anonymously.
  LocalizationService& StartSignedIn() {
    // The order matters: the sign-in has to finish before Start() brings up localization, or the
    // service's own read of corrections would begin by waiting for a user.
    StartService<SignalBusService>();
    FirebaseService& firebase = StartService<FirebaseService>();
    auto signedIn = firebase.EnsureSignedIn();
    EXPECT_TRUE(RunUntil([&] { return signedIn.IsCompleted(); }));
    return Start();
  }

  // Writes with the admin side of the backend, because a client's write to this collection is
  // refused, as ClientsCannotWriteCorrections shows.
  void Put(const std::string& id, const Value& data) {
    backend->Admin().PutDocument(CloudRemoteLoca::REMOTE_LOCA_DIFFS_COLLECTION, id, data);
  }

  // A read that never ends also comes back as nullopt, the same value as a proper "none". The
  // expectation on completion is what tells the two apart, so it must stay.
  std::optional<LanguageDiffData> Await(const Answer& answer) {
    EXPECT_TRUE(RunUntil([&] { return answer.IsCompleted(); }, 1200)) << "no answer";
    return answer.IsCompleted() ? answer.GetResult() : std::nullopt;
  }

  std::unique_ptr<platform::cloud::LocalBackend> backend;
};

// The id starts with the third number of the version: 1.4.27 gives 27 and 3.1.5 gives 5. A version
// with no third number, or one that does not parse, gives -1 instead of failing.
TEST(CloudRemoteLocaDocument, IsNamedByBuildPlatformAndLanguage) {
  struct Case {
    const char* version;
    bool android;
    const char* iso;
    const char* id;
  } cases[] = {
      {"1.4.27", true, "de", "27_Android_de"},        {"2.0", true, "en", "-1_Android_en"},
      {"1.0.0", true, "en", "0_Android_en"},          {"3.1.5", false, "tr", "5_iOS_tr"},
      {"not a version", true, "en", "-1_Android_en"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CloudRemoteLoca::DocumentId(c.version, c.android, c.iso), c.id) << c.version;
  EXPECT_EQ(CloudRemoteLoca::REMOTE_LOCA_DIFFS_COLLECTION, "locaDiffs");
}

TEST_F(CloudRemoteLocaTest, CorrectionsReplaceAndAddTextsWhateverTheKeysCase) {
  // The id belongs to build 0 on Android in English, which is what the fixture runs as. HELLO has
  // to hit the shipped key hello, while brand_new has no shipped entry.
  Put("0_Android_en", Value{{"Changes", {{"HELLO", "Hello again"}, {"brand_new", "Fresh"}}}});
  LocalizationService& service = StartSignedIn();
  int changes = 0;
  // Attached after the start, so the count covers what the corrections raise: one language change
  // for the whole document, not one for each of its two texts.
  service.OnLanguageChanged += platform::Delegate<void()>::FromLambda([&] { ++changes; });
  ASSERT_TRUE(RunUntil([&] { return service.GetLocalizedText("hello") == "Hello again"; }, 1200));
  EXPECT_EQ(service.GetLocalizedText("brand_new"), "Fresh");
  EXPECT_EQ(service.GetLocalizedText("greeting", {"Ann"}), "Hi Ann") << "entries not named stay";
  EXPECT_EQ(changes, 1);
}

TEST_F(CloudRemoteLocaTest, ASecondRequestDuringAFetchIsAnsweredAtOnceWithNone) {
  StartSignedIn();
  CloudRemoteLoca source;
  platform::async::CancellationTokenSource life;
  // Slowed only after the sign-in is done. The delay keeps the first read open long enough for the
  // second request to fall inside it.
  backend->SetLatency(std::chrono::milliseconds(300));
  Answer first = source.GetRemoteLocaChanges(life.Token());
  EXPECT_TRUE(source.IsGettingChanges());
  Answer second = source.GetRemoteLocaChanges(life.Token());
  // No frame runs between the request and this check, so the refusal has to be complete when the
  // call returns.
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.GetResult(), std::nullopt);
  EXPECT_EQ(Await(first), std::nullopt) << "there is no document";
  EXPECT_FALSE(source.IsGettingChanges());
}

// FirebaseService runs here but nobody calls EnsureSignedIn, so the read has no user to go on
// with. Cancelling the token ends the wait with an ordinary "none", not an exception, and frees
// the source for another fetch.
TEST_F(CloudRemoteLocaTest, WithoutASignedInUserItWaitsUntilDisposal) {
  StartService<SignalBusService>();
  StartService<FirebaseService>();
  Start();
  CloudRemoteLoca source;
  platform::async::CancellationTokenSource life;
  Answer answer = source.GetRemoteLocaChanges(life.Token());
  Step(120);
  EXPECT_FALSE(answer.IsCompleted());
  life.Cancel();
  EXPECT_EQ(Await(answer), std::nullopt);
  EXPECT_FALSE(source.IsGettingChanges());
}

TEST_F(CloudRemoteLocaTest, EveryFailureAnswersNoneAndEndsTheFetch) {
  struct Case {
    std::string name;
    std::optional<Value> document;
    bool offline;
    std::string logged;
  };
  // The row without a document has to come first: the later rows write 0_Android_en and nothing
  // removes it again.
  const std::vector<Case> cases = {
      {"no document", std::nullopt, false, ""},
      {"Changes is no map of texts", Value{{"Changes", Value::array({1, 2})}}, false, "do not read"},
      {"a text that is no text", Value{{"Changes", {{"hello", 5}}}}, false, "do not read"},
  };
  StartSignedIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.document) Put("0_Android_en", *c.document);
    // Cleared for each row, so the last log entry checked below cannot come from the row before.
    ClearLogs();
    CloudRemoteLoca source;
    platform::async::CancellationTokenSource life;
    EXPECT_EQ(Await(source.GetRemoteLocaChanges(life.Token())), std::nullopt);
    EXPECT_FALSE(source.IsGettingChanges());
    if (!c.logged.empty()) {
      ASSERT_FALSE(logs().empty());
      EXPECT_NE(logs().back().message.find(c.logged), std::string::npos) << logs().back().message;
    }
  }
}

TEST_F(CloudRemoteLocaTest, ADatabaseErrorAnswersNone) {
  StartSignedIn();
  // Goes offline only after signing in, so it is the read of the document that fails and not the
  // wait for a user.
  backend->SetOffline(true);
  CloudRemoteLoca source;
  platform::async::CancellationTokenSource life;
  EXPECT_EQ(Await(source.GetRemoteLocaChanges(life.Token())), std::nullopt);
  EXPECT_FALSE(source.IsGettingChanges());
}

// The user is signed in but the localization service is never started, so no language is selected
// and no document id can be formed. The comparison with a one-element list also requires that the
// error is logged exactly once.
TEST_F(CloudRemoteLocaTest, WithoutASelectedLanguageItLogsAndAnswersNone) {
  StartService<SignalBusService>();
  FirebaseService& firebase = StartService<FirebaseService>();
  auto signedIn = firebase.EnsureSignedIn();
  ASSERT_TRUE(RunUntil([&] { return signedIn.IsCompleted(); }));
  CloudRemoteLoca source;
  platform::async::CancellationTokenSource life;
  EXPECT_EQ(Await(source.GetRemoteLocaChanges(life.Token())), std::nullopt);
  EXPECT_EQ(ErrorsContaining("selectedLanguageOption is null."),
            std::vector<std::string>{"selectedLanguageOption is null."});
  EXPECT_FALSE(source.IsGettingChanges());
}

// An answer fetched for the language the player just left must not land in the new table.
TEST_F(CloudRemoteLocaTest, AnAnswerForTheLanguageJustLeftIsDroppedAndTheNewOneIsFetched) {
  Put("0_Android_en", Value{{"Changes", {{"hello", "English fix"}}}});
  Put("0_Android_de", Value{{"Changes", {{"hello", "Deutsche Korrektur"}}}});
  // The delay keeps the English read open across the two steps and the language change below, so
  // its answer can only arrive once German is selected.
  backend->SetLatency(std::chrono::milliseconds(200));
  LocalizationService& service = StartSignedIn();
  Step(2);  // the English fetch runs
  service.SetLanguage(Languages::German);
  ASSERT_TRUE(RunUntil([&] { return service.GetLocalizedText("hello") == "Deutsche Korrektur"; }, 1200));
  // The German text alone proves little, as the English answer might still be on its way. These
  // extra steps give it time to land before the text is checked again.
  Step(60);
  EXPECT_EQ(service.GetLocalizedText("hello"), "Deutsche Korrektur");
}

TEST_F(CloudRemoteLocaTest, ClientsCannotWriteCorrections) {
  StartSignedIn();
  // Takes the client's path through database(), not Admin(). The refusal arrives as a finished
  // task whose GetResult() throws, and the admin read afterwards confirms that nothing was stored.
  auto write = backend->database()
                   .Collection(std::string(CloudRemoteLoca::REMOTE_LOCA_DIFFS_COLLECTION))
                   .Document("0_Android_en")
                   .SetAsync(Value{{"Changes", {{"hello", "forged"}}}});
  ASSERT_TRUE(RunUntil([&] { return write.IsCompleted(); }, 1200));
  EXPECT_THROW(write.GetResult(), platform::cloud::CloudException);
  EXPECT_FALSE(
      backend->Admin().GetDocument(CloudRemoteLoca::REMOTE_LOCA_DIFFS_COLLECTION, "0_Android_en").exists());
}

TEST(LocaDiffValidation, RefusesWhatCouldBreakATextAndKeepsTheRest) {
  LanguageData table;
  table.localization = {{"greeting", "Hi {0}"}, {"pair", "{0} and {1}"}, {"plain", "Plain"}};
  struct Case {
    const char* key;
    std::string text;
    bool applied;
  };
  // A correction may use only placeholders its shipped text has: greeting knows {0}, so {1} is
  // refused, and a new key has none to use. Order is free, a placeholder may be dropped, and
  // doubled braces count as literal text. A line break passes but a tab does not, and 4096
  // characters is the last accepted length.
  const Case cases[] = {
      {"greeting", "Hello {0}!", true},
      {"GREETING", "Hey {0}", true},
      {"pair", "{1} with {0}", true},
      {"greeting", "Hello {1}", false},
      {"plain", "Now {0}", false},
      {"new_key", "Fresh", true},
      {"new_key_2", "Fresh {0}", false},
      {"greeting", "Literal {{0}} braces", true},
      {"plain", "two\nlines", true},
      {"plain", "tab\there", false},
      {"plain", std::string(4096, 'a'), true},
      {"plain", std::string(4097, 'a'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + ": " + c.text.substr(0, 20));
    LanguageDiffData diff;
    // The second entry shows that a refusal concerns one key only. The count below looks up the
    // key as the row spells it, so GREETING must keep its capitals in the result.
    diff.Changes = {{c.key, c.text}, {"other", "Kept"}};
    const LanguageDiffData accepted = LocaDiffValidation::Validated(diff, table);
    EXPECT_EQ(accepted.Changes.count(c.key), c.applied ? 1u : 0u);
    EXPECT_EQ(accepted.Changes.count("other"), 1u) << "a refused entry leaves the others";
  }

  // The limit counts characters, not bytes.
  std::string umlauts;
  // Each ä takes two bytes in UTF-8, so this text is 8192 bytes long but exactly 4096 characters,
  // and has to pass.
  for (int i = 0; i < 4096; ++i) umlauts += "\xC3\xA4";
  LanguageDiffData wide;
  wide.Changes = {{"plain", umlauts}};
  EXPECT_EQ(LocaDiffValidation::Validated(wide, table).Changes.size(), 1u);

  LanguageDiffData huge;
  // The loop includes 5000 and so makes 5001 entries. Each would pass alone, but a diff of this
  // size is refused whole, not cut down to the limit.
  for (int i = 0; i <= 5000; ++i) huge.Changes.emplace("key_" + std::to_string(i), "x");
  EXPECT_TRUE(LocaDiffValidation::Validated(huge, table).Changes.empty());
}

}  // namespace
}  // namespace hollin::testing
