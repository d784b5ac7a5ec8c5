// What every server store promises, run against the SQLite file and a PostgreSQL database alike.
// The PostgreSQL cases need the server's programs (scripts/setup installs them) and are skipped,
// saying why, where they are missing.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/server_store.h"
#include "platform/cloud/token_crypto.h"
#include "tests/support/postgres_cluster.h"

namespace platform::cloud {
namespace {

using hollin::testing::PostgresCluster;

enum class Kind { Sqlite, Postgres };

std::string KindName(const ::testing::TestParamInfo<Kind>& info) {
  return info.param == Kind::Sqlite ? "Sqlite" : "Postgres";
}

using Change = std::function<std::optional<std::string>(const std::string*)>;

// The admin-command consume the backend's function makes: the uuid joins the consumed list once.
Change ConsumeOnce(const std::string& uuid, bool& consumed) {
  return [&consumed, uuid](const std::string* current) -> std::optional<std::string> {
    consumed = false;
    if (current == nullptr) throw CloudException(ErrorCode::NotFound, "no admin commands");
    if (current->find("[" + uuid + "]") != std::string::npos) return std::nullopt;
    consumed = true;
    return *current + "[" + uuid + "]";
  };
}

class ServerStoreContractTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("hollin-store-" + crypto::RandomAlphanumeric(12));
    std::filesystem::create_directories(folder_);
    options_.seedFile = folder_ / "seed.json";
    // Generous: the concurrent cases make SQLite connections wait on each other's write lock.
    options_.busyTimeout = std::chrono::seconds(30);
    if (GetParam() == Kind::Sqlite) {
      options_.file = folder_ / "cloud.sqlite";
      return;
    }
    std::string whyNot;
    cluster_ = PostgresCluster::Shared(&whyNot);
    if (!cluster_) GTEST_SKIP() << "PostgreSQL cases skipped: " << whyNot;
    options_.file = cluster_->CreateDatabase();
  }
  void TearDown() override {
    stores_.clear();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }

  // Another server (or instance) on the same database.
  ServerStore& Store() {
    stores_.push_back(MakeServerStore(options_));
    return *stores_.back();
  }
  void WriteSeed(const std::string& text) { std::ofstream(options_.seedFile) << text; }

  std::filesystem::path folder_;
  ServerStore::Options options_;
  std::shared_ptr<PostgresCluster> cluster_;
  std::vector<std::unique_ptr<ServerStore>> stores_;
};

std::optional<ErrorCode> FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const CloudException& error) {
    return error.code();
  }
  return std::nullopt;
}

TEST_P(ServerStoreContractTest, UsersSignInLinkAndEndWithTheirSessions) {
  auto& store = Store();
  const auto anonymous = store.CreateAnonymousUser(100);
  EXPECT_TRUE(anonymous.anonymous);
  EXPECT_EQ(anonymous.uid.size(), 28u);
  const auto google = store.SignInWithSubject(Provider::Google, "g-1", 200);
  EXPECT_FALSE(google.anonymous);
  // The same identity again is the same user, also through another server.
  EXPECT_EQ(Store().SignInWithSubject(Provider::Google, "g-1", 300).uid, google.uid);
  EXPECT_NE(store.SignInWithSubject(Provider::Apple, "g-1", 300).uid, google.uid);

  EXPECT_EQ(FailureOf([&] { store.LinkSubject(anonymous.uid, Provider::Google, "g-1"); }),
            ErrorCode::AlreadyExists);
  EXPECT_EQ(FailureOf([&] { store.LinkSubject(google.uid, Provider::Facebook, "f-1"); }),
            ErrorCode::AlreadyExists);
  EXPECT_EQ(FailureOf([&] { store.LinkSubject("nobody", Provider::Facebook, "f-1"); }), ErrorCode::NotFound);
  const auto linked = store.LinkSubject(anonymous.uid, Provider::Facebook, "f-1");
  EXPECT_FALSE(linked.anonymous);
  EXPECT_EQ(store.SignInWithSubject(Provider::Facebook, "f-1", 400).uid, anonymous.uid);
  const auto found = store.FindUser(anonymous.uid);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->provider, Provider::Facebook);
  EXPECT_EQ(found->providerSubject, "f-1");
  EXPECT_EQ(found->createdUnixSeconds, 100);

  const auto users = store.ListUsers();
  ASSERT_EQ(users.size(), 3u);
  EXPECT_EQ(users.front().uid, anonymous.uid);

  const std::string token = store.CreateSession(anonymous.uid, 1000);
  const std::string other = store.CreateSession(google.uid, 1000);
  EXPECT_EQ(Store().FindSessionUser(token), anonymous.uid);
  EXPECT_FALSE(store.FindSessionUser(""));
  EXPECT_FALSE(store.FindSessionUser(crypto::Sha256Hex(token))) << "the stored hash is no token";
  store.DeleteSession(token);
  EXPECT_FALSE(store.FindSessionUser(token));
  store.DeleteUser(google.uid);
  EXPECT_FALSE(store.FindUser(google.uid));
  EXPECT_FALSE(store.FindSessionUser(other)) << "the user's sessions go with it";
  EXPECT_EQ(FailureOf([&] { store.DeleteUser(google.uid); }), ErrorCode::NotFound);
}

TEST_P(ServerStoreContractTest, ProviderTokensHoldOnlyForTheirProviderAndTimeAndTheDatabasesKey) {
  auto& store = Store();
  const std::string token = store.IssueProviderToken(Provider::Apple, "a.b'c", 5000);
  EXPECT_EQ(Store().VerifyProviderToken(Provider::Apple, token, 4999), "a.b'c");
  EXPECT_FALSE(store.VerifyProviderToken(Provider::Google, token, 4999));
  EXPECT_FALSE(store.VerifyProviderToken(Provider::Apple, token, 5001));
  std::string tampered = token;
  tampered[0] = tampered[0] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(store.VerifyProviderToken(Provider::Apple, tampered, 4999));
  EXPECT_FALSE(store.VerifyProviderToken(Provider::Apple, "no-dots", 4999));
}

TEST_P(ServerStoreContractTest, DocumentsAreWrittenListedInByteOrderAndDeleted) {
  auto& store = Store();
  store.PutDocument("saves", "b", "{\"v\":1}", 10);
  store.PutDocument("saves", "B", "{\"v\":2}", 11);
  store.PutDocument("saves", "a", "{\"v\":3}", 12);
  store.PutDocument("admin", "z", "{}", 13);
  store.PutDocument("saves", "b", "{\"v\":4}", 14);

  const auto row = Store().GetDocument("saves", "b");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->json, "{\"v\":4}");
  EXPECT_EQ(row->updatedUnixMs, 14);
  EXPECT_FALSE(store.GetDocument("saves", "c"));

  std::vector<std::string> ids;
  for (const auto& listed : store.ListDocuments("saves")) ids.push_back(listed.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"B", "a", "b"}));
  ids.clear();
  for (const auto& listed : store.ListDocuments(std::nullopt))
    ids.push_back(listed.collection + "/" + listed.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"admin/z", "saves/B", "saves/a", "saves/b"}));

  EXPECT_TRUE(store.DeleteDocument("saves", "b"));
  EXPECT_FALSE(store.DeleteDocument("saves", "b"));
  EXPECT_FALSE(store.GetDocument("saves", "b"));
}

TEST_P(ServerStoreContractTest, AnotherServersDocumentWriteChangesTheDataVersion) {
  auto& watcher = Store();
  auto& writer = Store();
  const int64_t before = watcher.DataVersion();
  writer.PutDocument("saves", "u", "{}", 1);
  const int64_t afterPut = watcher.DataVersion();
  EXPECT_NE(afterPut, before);
  writer.DeleteDocument("saves", "u");
  EXPECT_NE(watcher.DataVersion(), afterPut);
}

TEST_P(ServerStoreContractTest, AChangeSeesTheStoredTextAndLeavesItWhenItDeclinesOrFails) {
  auto& store = Store();
  const auto append = [](const std::string* current) -> std::optional<std::string> {
    return current == nullptr ? std::string("1") : *current + "1";
  };
  store.ChangeDocument("counters", "c", append, 5);
  store.ChangeDocument("counters", "c", append, 6);
  EXPECT_EQ(store.GetDocument("counters", "c")->json, "11");
  store.ChangeDocument(
      "counters", "c", [](const std::string*) { return std::optional<std::string>(); }, 7);
  EXPECT_EQ(store.GetDocument("counters", "c")->updatedUnixMs, 6);
  EXPECT_THROW(store.ChangeDocument(
                   "counters", "c",
                   [](const std::string*) -> std::optional<std::string> {
                     throw CloudException(ErrorCode::NotFound, "declined");
                   },
                   8),
               CloudException);
  // The failed change left nothing open: the next one goes through.
  store.ChangeDocument("counters", "c", append, 9);
  EXPECT_EQ(store.GetDocument("counters", "c")->json, "111");
}

TEST_P(ServerStoreContractTest, ANewDatabaseTakesTheSeedAndKeepsRemoteValuesEventsAndInstallations) {
  WriteSeed(R"({"coins": 5, "name": "x", "on": true})");
  auto& store = Store();
  EXPECT_EQ(store.RemoteValues(),
            (std::map<std::string, std::string>{{"coins", "5"}, {"name", "x"}, {"on", "true"}}));
  store.SetRemoteValue("coins", "7");
  EXPECT_EQ(Store().RemoteValues().at("coins"), "7");
  EXPECT_TRUE(store.Check().empty());

  store.AddAnalyticsEvent({3, "i1", "second", "{}"});
  store.AddAnalyticsEvent({1, "i1", "first", "{\"a\":1}"});
  const auto events = store.AnalyticsEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "second") << "kept in the order sent";
  EXPECT_EQ(events[1].parametersJson, "{\"a\":1}");
  store.AddAttributionEvent({9, "i2", "install", "{}"});
  ASSERT_EQ(store.AttributionEvents().size(), 1u);
  EXPECT_EQ(store.AttributionEvents()[0].installId, "i2");

  store.SetUserProperty("i1", "level", std::string("4"));
  store.SetUserProperty("i1", "level", std::string("5"));
  store.SetUserProperty("i1", "gone", std::string("x"));
  store.SetUserProperty("i1", "gone", std::nullopt);
  EXPECT_EQ(store.UserProperties("i1"), (std::map<std::string, std::string>{{"level", "5"}}));
  EXPECT_TRUE(store.UserProperties("i2").empty());

  const ServerStore::CrashRow crash{7, true, "Abort", "boom", "at x", "i1", "u1", "{\"k\":1}", "log"};
  store.AddCrashReport(crash);
  const auto crashes = store.CrashReports();
  ASSERT_EQ(crashes.size(), 1u);
  EXPECT_TRUE(crashes[0].fatal);
  EXPECT_EQ(crashes[0].message, "boom");
  EXPECT_EQ(crashes[0].customKeysJson, "{\"k\":1}");
  EXPECT_EQ(crashes[0].log, "log");

  store.AddInstallation("i1", 1);
  store.AddInstallation("i1", 2);
  EXPECT_TRUE(store.HasInstallation("i1"));
  store.DeleteInstallation("i1");
  EXPECT_FALSE(store.HasInstallation("i1"));
}

// Texts an attacker controls: each must come back byte for byte and touch nothing else.
const std::string HOSTILE_TEXTS[] = {
    "'; DROP TABLE documents; --",
    "x' OR '1'='1",
    "\"); DELETE FROM users; --",
    "$1",
    "%",
    "_",
    "\\",
    "a/../b",
    "\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80",
};

TEST_P(ServerStoreContractTest, HostileTextInIdsKeysAndValuesIsStoredAsData) {
  auto& store = Store();
  store.PutDocument("saves", "plain", "{}", 1);
  const auto user = store.SignInWithSubject(Provider::Google, "plain", 1);
  for (const std::string& text : HOSTILE_TEXTS) {
    SCOPED_TRACE(text);
    store.PutDocument(text, text, text, 2);
    const auto row = store.GetDocument(text, text);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->json, text);
    store.SetRemoteValue(text, text);
    EXPECT_EQ(store.RemoteValues().at(text), text);
    EXPECT_EQ(store.SignInWithSubject(Provider::Apple, text, 3).providerSubject, text);
    EXPECT_EQ(
        store.VerifyProviderToken(Provider::Apple, store.IssueProviderToken(Provider::Apple, text, 9), 1),
        text);
    store.SetUserProperty(text, text, text);
    EXPECT_EQ(store.UserProperties(text).at(text), text);
    store.AddInstallation(text, 4);
    EXPECT_TRUE(store.HasInstallation(text));
    EXPECT_FALSE(store.FindUser(text));
    EXPECT_FALSE(store.FindSessionUser(text));
  }
  // Nothing ran as SQL: the rows made before are all there, and the wildcard ids matched only themselves.
  EXPECT_TRUE(store.GetDocument("saves", "plain"));
  EXPECT_TRUE(store.FindUser(user.uid));
  EXPECT_FALSE(store.GetDocument("%", "plain"));
  EXPECT_EQ(store.ListDocuments("%").size(), 1u);
  EXPECT_EQ(store.ListUsers().size(), 1u + std::size(HOSTILE_TEXTS));
}

TEST_P(ServerStoreContractTest, AnIdNeverReachesAnotherUsersDocument) {
  auto& store = Store();
  store.PutDocument("saves", "alice", "{\"owner\":\"alice\"}", 1);
  for (const std::string id : {"alice ", "Alice", "alic", "alice%", "alic_", "alice' OR '1'='1"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(store.GetDocument("saves", id));
    EXPECT_FALSE(store.DeleteDocument("saves", id));
  }
  // A NUL would end the id early in a C string: it is refused or kept whole, never cut to "alice".
  const std::string cut("alice\0bob", 9);
  std::optional<ServerStore::DocumentRow> row;
  const auto failure = FailureOf([&] { row = store.GetDocument("saves", cut); });
  EXPECT_TRUE(failure == ErrorCode::InvalidArgument || (!failure && !row));
  store.DeleteDocument("saves", "alice\0" + std::string("x"));
  EXPECT_TRUE(store.GetDocument("saves", "alice"));
}

TEST_P(ServerStoreContractTest, AReplayedAdminCommandIsConsumedOnce) {
  auto& store = Store();
  store.PutDocument("adminCommands", "u1", "commands:", 1);
  bool consumed = false;
  store.ChangeDocument("adminCommands", "u1", ConsumeOnce("c-1", consumed), 2);
  EXPECT_TRUE(consumed);
  Store().ChangeDocument("adminCommands", "u1", ConsumeOnce("c-1", consumed), 3);
  EXPECT_FALSE(consumed) << "the replay through another server";
  EXPECT_EQ(store.GetDocument("adminCommands", "u1")->json, "commands:[c-1]");
  EXPECT_EQ(FailureOf([&] { store.ChangeDocument("adminCommands", "u2", ConsumeOnce("c-1", consumed), 4); }),
            ErrorCode::NotFound);
}

// Two servers on a database neither has opened yet: both make the schema at once, then race.
TEST_P(ServerStoreContractTest, ConcurrentServersConsumeACommandOnceAndLoseNoChange) {
  constexpr int COMMANDS = 20;
  constexpr int INCREMENTS = 25;
  auto& first = Store();
  auto& second = Store();
  std::atomic<int> consumptions{0};
  std::atomic<int> failures{0};
  auto work = [&](ServerStore& store) {
    try {
      // Made by whichever server comes first: a change sees a document the other has just made.
      store.ChangeDocument(
          "adminCommands", "u1",
          [](const std::string* current) {
            return current == nullptr ? std::optional<std::string>("commands:") : std::nullopt;
          },
          1);
      for (int i = 0; i < COMMANDS; ++i) {
        bool consumed = false;
        store.ChangeDocument("adminCommands", "u1", ConsumeOnce("c-" + std::to_string(i), consumed), 2);
        if (consumed) ++consumptions;
      }
      for (int i = 0; i < INCREMENTS; ++i) {
        store.ChangeDocument(
            "counters", "shared",
            [](const std::string* current) -> std::optional<std::string> {
              return std::to_string(current == nullptr ? 1 : std::stoi(*current) + 1);
            },
            3);
      }
    } catch (const CloudException& error) {
      ADD_FAILURE() << error.what();
      ++failures;
    }
  };
  std::thread a(work, std::ref(first));
  std::thread b(work, std::ref(second));
  a.join();
  b.join();
  ASSERT_EQ(failures.load(), 0);
  EXPECT_EQ(consumptions.load(), COMMANDS) << "each command consumed by exactly one of the two";
  const std::string commands = first.GetDocument("adminCommands", "u1")->json;
  for (int i = 0; i < COMMANDS; ++i) {
    const std::string mark = "[c-" + std::to_string(i) + "]";
    const auto at = commands.find(mark);
    ASSERT_NE(at, std::string::npos) << mark;
    EXPECT_EQ(commands.find(mark, at + 1), std::string::npos) << mark << " consumed twice";
  }
  EXPECT_EQ(first.GetDocument("counters", "shared")->json, std::to_string(2 * INCREMENTS));
}

INSTANTIATE_TEST_SUITE_P(Stores, ServerStoreContractTest, ::testing::Values(Kind::Sqlite, Kind::Postgres),
                         KindName);

}  // namespace
}  // namespace platform::cloud

namespace platform::cloud {
namespace {

// What only the PostgreSQL store has: a server that goes away, and a schema read by version.
class PostgresServerStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    cluster_ = PostgresCluster::Shared(&whyNot);
    if (!cluster_) GTEST_SKIP() << "PostgreSQL cases skipped: " << whyNot;
    options_.file = cluster_->CreateDatabase();
  }

  std::shared_ptr<PostgresCluster> cluster_;
  ServerStore::Options options_;
};

TEST_F(PostgresServerStoreTest, ALostServerIsUnavailableAndNoAcknowledgedWriteIsLost) {
  options_.poolSize = 2;
  auto store = MakeServerStore(options_);
  for (int i = 0; i < 10; ++i) store->PutDocument("saves", "u" + std::to_string(i), "{}", i);
  cluster_->Crash();
  // Each pooled connection the crash cut fails once, as Unavailable; fresh ones take over.
  int unavailable = 0;
  std::optional<ServerStore::DocumentRow> row;
  while (!row && unavailable <= options_.poolSize) {
    try {
      row = store->GetDocument("saves", "u9");
    } catch (const CloudException& error) {
      EXPECT_EQ(error.code(), ErrorCode::Unavailable) << error.what();
      EXPECT_NE(std::string(error.what()).find("reading a document"), std::string::npos) << error.what();
      ++unavailable;
    }
  }
  ASSERT_TRUE(row) << "the store did not reconnect";
  EXPECT_EQ(store->ListDocuments("saves").size(), 10u);
}

TEST_F(PostgresServerStoreTest, EveryWriteAcknowledgedBeforeTheServerDiedIsThereAfterItsRestart) {
  auto store = MakeServerStore(options_);
  store->Open();
  std::atomic<int> acknowledged{0};
  std::atomic<bool> failed{false};
  std::thread writer([&] {
    try {
      for (int i = 0; i < 100000; ++i) {
        store->PutDocument("saves", "u" + std::to_string(i), "{\"n\":" + std::to_string(i) + "}", i);
        acknowledged = i + 1;
      }
    } catch (const CloudException& error) {
      EXPECT_EQ(error.code(), ErrorCode::Unavailable) << error.what();
      failed = true;
    }
  });
  // The kill lands in the middle of the burst, whatever the machine's speed.
  while (acknowledged < 20 && !failed) std::this_thread::yield();
  cluster_->Crash();
  writer.join();
  ASSERT_TRUE(failed) << "the burst ran to its end before the kill";
  const auto after = MakeServerStore(options_);
  const auto rows = after->ListDocuments("saves");
  // Every acknowledged write, and at most the one in flight when the server died.
  EXPECT_GE(static_cast<int>(rows.size()), acknowledged.load());
  EXPECT_LE(static_cast<int>(rows.size()), acknowledged.load() + 1);
  for (int i = 0; i < acknowledged; ++i) {
    const auto row = after->GetDocument("saves", "u" + std::to_string(i));
    ASSERT_TRUE(row) << "acknowledged write u" << i << " lost";
    EXPECT_EQ(row->json, "{\"n\":" + std::to_string(i) + "}");
  }
}

// More threads than connections: calls wait for a free one, none is lost, none interleaves a change.
TEST_F(PostgresServerStoreTest, OneStoreServesManyThreadsThroughItsSmallPool) {
  constexpr int THREADS = 6;
  constexpr int INCREMENTS = 15;
  options_.poolSize = 2;
  auto store = MakeServerStore(options_);
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      try {
        for (int i = 0; i < INCREMENTS; ++i) {
          store->ChangeDocument(
              "counters", "shared",
              [](const std::string* current) -> std::optional<std::string> {
                return std::to_string(current == nullptr ? 1 : std::stoi(*current) + 1);
              },
              i);
          store->AddAnalyticsEvent({i, "thread" + std::to_string(t), "tick", "{}"});
        }
      } catch (const CloudException& error) {
        ADD_FAILURE() << error.what();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(store->GetDocument("counters", "shared")->json, std::to_string(THREADS * INCREMENTS));
  EXPECT_EQ(store->AnalyticsEvents().size(), static_cast<std::size_t>(THREADS * INCREMENTS));
}

TEST_F(PostgresServerStoreTest, ADamagedSigningKeyIsDataLossToldOnce) {
  MakeServerStore(options_)->Open();
  cluster_->Query(options_.file, "UPDATE server_keys SET value = 'not hex'");
  std::vector<std::string> told;
  options_.onDataLoss = [&](const CloudException& error) { told.push_back(error.what()); };
  auto store = MakeServerStore(options_);
  EXPECT_EQ(FailureOf([&] { store->IssueProviderToken(Provider::Apple, "s", 1); }), ErrorCode::DataLoss);
  EXPECT_EQ(FailureOf([&] { store->Open(); }), ErrorCode::DataLoss);
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(PostgresServerStoreTest, AnUnreachableServerIsUnavailableWithoutItsPassword) {
  options_.file = "postgresql://hollin:s3cret-word@127.0.0.1:1/nothing?connect_timeout=5";
  auto store = MakeServerStore(options_);
  try {
    store->Open();
    FAIL() << "opened a database on port 1";
  } catch (const CloudException& error) {
    EXPECT_EQ(error.code(), ErrorCode::Unavailable);
    EXPECT_EQ(std::string(error.what()).find("s3cret"), std::string::npos) << error.what();
  }
  EXPECT_EQ(FailureOf([&] { store->Check(); }), ErrorCode::Unavailable);
}

TEST_F(PostgresServerStoreTest, TheSchemaIsReadByVersionAndOnlyTokenHashesAreKept) {
  auto store = MakeServerStore(options_);
  const auto user = store->CreateAnonymousUser(1);
  const std::string token = store->CreateSession(user.uid, 2);
  EXPECT_EQ(cluster_->Query(options_.file, "SELECT version FROM schema_version"), "1");
  EXPECT_EQ(cluster_->Query(options_.file, "SELECT token_hash FROM sessions"), crypto::Sha256Hex(token));

  // A database a newer build has migrated is left alone.
  cluster_->Query(options_.file, "UPDATE schema_version SET version = 99");
  EXPECT_EQ(MakeServerStore(options_)->Check(),
            std::vector<std::string>{"the schema (version 99) is newer than this build's"});
  EXPECT_EQ(FailureOf([&] { MakeServerStore(options_)->Open(); }), ErrorCode::Unavailable);
}

}  // namespace
}  // namespace platform::cloud

namespace platform::cloud {
namespace {

TEST(ServerStoreLocationTest, PicksTheStoreByTheLocationAndLogsNoPassword) {
  struct Case {
    std::string location;
    bool postgres;
    std::string described;
  };
  const Case cases[] = {
      {"/data/cloud.sqlite", false, "/data/cloud.sqlite"},
      {"postgres.sqlite", false, "postgres.sqlite"},
      {"postgresql://h/db", true, "postgresql://h/db"},
      {"postgresql://u@h:5432/db", true, "postgresql://u@h:5432/db"},
      {"postgres://u:p@ss:w@h:5432/db", true, "postgres://u:***@h:5432/db"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    EXPECT_EQ(IsPostgresLocation(c.location), c.postgres);
    EXPECT_EQ(DescribeLocation(c.location), c.described);
  }
}

}  // namespace
}  // namespace platform::cloud
