/*
 * Runs the real server as a separate process and talks to it over HTTP, once for each kind of
 * store. A case may adjust the server's configuration, then calls Start, signs users up and sends
 * requests with their tokens; refusals arrive as CloudException and are compared by code. Raw HTTP
 * clients are used where a request must be malformed or the status itself matters. Some cases go
 * round the client to the store, the process or its log, to check expiry, survival of a kill and
 * what gets logged.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/http_client.h"
#include "platform/cloud/http_wire.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/json.h"
#include "tests/support/postgres_cluster.h"
#include "tests/support/server_process.h"

namespace platform::cloud {
namespace {

using json::Value;
namespace route = wire::route;

// The process id keeps test runs going on at the same time apart. Only the path is returned:
// whatever an earlier run left there is removed, and the folder is not created again here.
std::filesystem::path TestFolder(const std::string& name) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("hollin-wire-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

// Each case runs on the SQLite store and on PostgreSQL (skipped where PostgreSQL cannot run).
class ServerOverTheWireTest : public ::testing::TestWithParam<std::string> {
 protected:
  // A parameterised test's name contains a slash, as in "SomeCase/SQLite", which would make a
  // nested folder, so it becomes "SomeCase-SQLite". The server object is made before the possible
  // skip because TearDown runs after a skip too and uses it.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    std::replace(name.begin(), name.end(), '/', '-');
    server = std::make_unique<testing::ServerProcess>(TestFolder(name));
    // Kept for cases that open the store themselves. For SQLite it is the file in the server's
    // folder; for PostgreSQL it is replaced by a database created for this test, and the server is
    // configured with the same location.
    storeLocation = (server->folder() / "cloud.sqlite").string();
    if (GetParam() == "PostgreSQL") {
      std::string whyNot;
      cluster = hollin::testing::PostgresCluster::Shared(&whyNot);
      if (!cluster) GTEST_SKIP() << "PostgreSQL cannot run here: " << whyNot;
      storeLocation = cluster->CreateDatabase();
      server->config()["store"] = storeLocation;
    }
  }
  // The path is copied first because the server object that supplies it goes away, and the object
  // goes before the folder its process works in.
  void TearDown() override {
    const auto folder = server->folder();
    server.reset();
    std::filesystem::remove_all(folder);
  }

  // Not part of SetUp, so that a case can still change the configuration before the process
  // starts.
  void Start() {
    ASSERT_TRUE(server->Start()) << server->log();
    client = std::make_unique<HttpClient>(server->url(), HttpClient::Options{});
  }

  struct Device {
    std::string uid;
    std::string token;
  };
  // Each call creates a new anonymous user, so two calls in one test give two unrelated users.
  Device SignUp() {
    const Value answer = client->Post(route::SIGN_UP_ANONYMOUSLY, Value::object(), {}, false);
    return {answer["user"]["uid"], answer["token"]};
  }
  // Takes two steps, as a real sign-in does: the provider route issues a credential for the
  // subject, and the sign-in route exchanges it for a session.
  Device SignInWithProvider(const std::string& subject) {
    const Value credential =
        client->Post(route::PROVIDER_TOKEN, {{"provider", "Google"}, {"subject", subject}}, {}, false);
    const Value answer = client->Post(
        route::SIGN_IN, {{"provider", "Google"}, {"credential", credential["credential"]}}, {}, false);
    return {answer["user"]["uid"], answer["token"]};
  }
  // A refusal leaves this as a CloudException, so a call that should have worked fails the test at
  // once. Calls expected to fail go through Refusal.
  Value Post(const char* path, const Value& body, const std::string& token = {}) {
    return client->Post(path, body, token, false);
  }
  // The code the server refused the call with; none when it answered.
  std::optional<ErrorCode> Refusal(const char* path, const Value& body, const std::string& token = {},
                                   const std::string& operatorKey = {}) {
    // Only CloudException is turned into a code; anything else still escapes. An empty result
    // means the call was accepted, which is why EXPECT_FALSE(Refusal(...)) checks for success.
    try {
      client->Post(path, body, token, false, operatorKey);
    } catch (const CloudException& error) {
      return error.code();
    }
    return std::nullopt;
  }
  // The document comes back as JSON text inside the answer, so callers parse it once more. A
  // missing document gives an empty optional, while a refused read throws.
  std::optional<std::string> Read(const Device& device, const std::string& collection,
                                  const std::string& id) {
    const Value answer = Post(route::GET_DOCUMENT, {{"collection", collection}, {"id", id}}, device.token);
    if (!answer["exists"].get<bool>()) return std::nullopt;
    return answer["json"].get<std::string>();
  }

  std::shared_ptr<hollin::testing::PostgresCluster> cluster;
  std::string storeLocation;
  std::unique_ptr<testing::ServerProcess> server;
  std::unique_ptr<HttpClient> client;
};

// The parameter doubles as the test's name suffix and as the value SetUp compares to choose the
// store.
INSTANTIATE_TEST_SUITE_P(Stores, ServerOverTheWireTest, ::testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& info) { return info.param; });

TEST_P(ServerOverTheWireTest, InjectionTextInIdsKeysAndValuesIsStoredAsData) {
  Start();
  const Device player = SignUp();
  const std::vector<std::string> hostile = {"x'); DROP TABLE documents; --",
                                            "\" OR 1=1 --",
                                            "'; DELETE FROM sessions; SELECT '",
                                            "%' OR '%'='",
                                            "\\x00\\'; --",
                                            "\xF0\x9F\x98\x80 ' OR ''='"};
  // Written before the hostile texts, so that a statement breaking out of its value would have a
  // document to destroy. It is read back at the end.
  Post(route::SET_DOCUMENT, {{"collection", "notes"}, {"id", "control"}, {"data", {{"v", "kept"}}}},
       player.token);
  for (const auto& text : hostile) {
    SCOPED_TRACE(text);
    Post(route::SET_DOCUMENT, {{"collection", "notes"}, {"id", text}, {"data", {{"v", text}}}}, player.token);
    // Here the text serves as collection name and as field name, places that a store may handle
    // differently from ids and values.
    Post(route::SET_DOCUMENT, {{"collection", text}, {"id", "doc"}, {"data", {{text, 1}}}}, player.token);
    client->Post(route::OPERATOR_SET_REMOTE, {{"key", text}, {"value", text}}, {}, false,
                 testing::ServerProcess::OPERATOR_KEY);
  }

  const Value values = Post(route::REMOTE_VALUES, Value::object())["values"];
  for (const auto& text : hostile) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Value::parse(*Read(player, "notes", text))["v"], text);
    EXPECT_EQ(Value::parse(*Read(player, text, "doc"))[text], 1);
    // An absent key falls back to the empty string, which equals none of the texts, so a lost
    // value fails the check.
    EXPECT_EQ(values.value(text, std::string()), text);
  }
  EXPECT_EQ(Value::parse(*Read(player, "notes", "control"))["v"], "kept");
  EXPECT_EQ(Post(route::CURRENT_USER, Value::object(), player.token)["user"]["uid"], player.uid)
      << "the sessions table is whole";
}

TEST_P(ServerOverTheWireTest, MalformedOversizedAndUnroutedRequestsGetClearAnswersAndTheServerServesOn) {
  // Has to precede Start. The limit is 65536 bytes, and the oversized case below sends 65 * 1024 =
  // 66560.
  server->config()["maxBodyBytes"] = 64 * 1024;
  Start();
  struct Case {
    const char* name;
    const char* path;
    std::string body;
    int status;
    const char* code;
  };
  // None of these requests carries a token, yet the malformed ones expect 400 and not 401: the
  // body is judged before the session.
  const std::vector<Case> cases = {
      {"truncated JSON", route::GET_DOCUMENT, R"({"collection": "notes", "id")", 400, "InvalidArgument"},
      {"not an object", route::GET_DOCUMENT, "[1, 2, 3]", 400, "InvalidArgument"},
      {"a member of the wrong type", route::GET_DOCUMENT, R"({"collection": 7, "id": "a"})", 400,
       "InvalidArgument"},
      {"text that is not UTF-8", route::SET_DOCUMENT,
       "{\"collection\":\"n\",\"id\":\"\xff\xfe\",\"data\":{}}", 400, "InvalidArgument"},
      {"a body over the limit", route::SET_DOCUMENT, std::string(65 * 1024, ' '), 413, "TooLarge"},
      {"an unknown route", "/v1/documents/drop", "{}", 404, "NotFound"},
      {"a path outside the routes", "/../../etc/passwd", "{}", 404, "NotFound"},
  };
  // A plain client sends these bytes and paths as given and exposes the status, where HttpClient
  // would turn a refusal into an exception.
  httplib::Client raw(server->url());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto answer = raw.Post(c.path, c.body, "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    EXPECT_EQ(Value::parse(answer->body)["error"]["code"], c.code) << answer->body;
  }
  auto get = raw.Get(route::SIGN_UP_ANONYMOUSLY);
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 404) << "routes take POST only";
  EXPECT_FALSE(SignUp().token.empty()) << "the server still serves";
}

TEST_P(ServerOverTheWireTest, MissingWrongEndedAndExpiredTokensAreRefused) {
  Start();
  const Device player = SignUp();
  // The player may read this document, so each refusal of it below comes from the token alone.
  const Value ownSave = {{"collection", "users"}, {"id", player.uid}};
  const Value signedIn = {{"collection", "notes"}, {"id", "n"}};

  EXPECT_EQ(Refusal(route::GET_DOCUMENT, ownSave), ErrorCode::Unauthenticated) << "no token";
  EXPECT_EQ(Refusal(route::GET_DOCUMENT, signedIn, player.token + "x"), ErrorCode::Unauthenticated)
      << "a forged one";
  EXPECT_EQ(Refusal(route::LINK, {{"provider", "Google"}, {"credential", "c"}}), ErrorCode::Unauthenticated);
  httplib::Client raw(server->url());
  // The token itself is valid; only the scheme in front of it is wrong.
  auto notBearer = raw.Post(route::GET_DOCUMENT, {{"Authorization", "Basic " + player.token}}, ownSave.dump(),
                            "application/json");
  ASSERT_TRUE(notBearer);
  EXPECT_EQ(notBearer->status, 401);

  // Refreshing rotates the token: the old one stops working.
  const std::string fresh = Post(route::REFRESH, Value::object(), player.token)["token"];
  EXPECT_EQ(Refusal(route::GET_DOCUMENT, ownSave, player.token), ErrorCode::Unauthenticated);
  // No save was ever written, so this also shows that reading an absent document is an answer and
  // not a refusal.
  EXPECT_FALSE(Refusal(route::GET_DOCUMENT, ownSave, fresh));
  Post(route::SIGN_OUT, Value::object(), fresh);
  EXPECT_EQ(Refusal(route::GET_DOCUMENT, ownSave, fresh), ErrorCode::Unauthenticated) << "signed out";

  // A provider credential past its lifetime, and one for another provider, sign nobody in.
  std::string expired;
  std::string forApple;
  {
    // Opens the running server's own store to issue credentials with chosen expiry times. One
    // expired a second ago; the other is valid for ten more minutes, so only its provider can be
    // the reason for its refusal. The handle closes with this block, before the sign-ins.
    ServerStore::Options options;
    options.file = storeLocation;
    auto store = MakeServerStore(options);
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    expired = store->IssueProviderToken(Provider::Google, "google:late", now - 1);
    forApple = store->IssueProviderToken(Provider::Apple, "apple:someone", now + 600);
  }
  EXPECT_EQ(Refusal(route::SIGN_IN, {{"provider", "Google"}, {"credential", expired}}),
            ErrorCode::InvalidArgument);
  EXPECT_EQ(Refusal(route::SIGN_IN, {{"provider", "Google"}, {"credential", forApple}}),
            ErrorCode::InvalidArgument);
  EXPECT_EQ(Refusal(route::SIGN_IN, {{"provider", "Anonymous"}, {"credential", forApple}}),
            ErrorCode::InvalidArgument);
}

TEST_P(ServerOverTheWireTest, TheRulesHoldOnTheServerForAnotherUsersDocuments) {
  Start();
  const Device owner = SignInWithProvider("google:owner");
  const Device other = SignUp();
  Post(route::SET_DOCUMENT, {{"collection", "users"}, {"id", owner.uid}, {"data", {{"save", "mine"}}}},
       owner.token);
  // Snapshot ids are the user's id, an underscore and a suffix, and ownership is read from that
  // form.
  Post(route::SET_DOCUMENT,
       {{"collection", "users_snapshots"}, {"id", owner.uid + "_1"}, {"data", Value::object()}}, owner.token);

  struct Case {
    const char* name;
    const char* path;
    Value body;
  };
  // Every request is sent by a signed-in user, so the expected code is PermissionDenied and not
  // Unauthenticated. Two entries concern more than another's data: admin commands cannot be
  // written even under the sender's own id, and a whole collection of saves cannot be listened to.
  const std::vector<Case> refused = {
      {"read another's save", route::GET_DOCUMENT, {{"collection", "users"}, {"id", owner.uid}}},
      {"overwrite it",
       route::SET_DOCUMENT,
       {{"collection", "users"}, {"id", owner.uid}, {"data", {{"save", "x"}}}}},
      {"merge into it",
       route::UPDATE_DOCUMENT,
       {{"collection", "users"}, {"id", owner.uid}, {"fields", {{"save", "x"}}}}},
      {"delete it", route::DELETE_DOCUMENT, {{"collection", "users"}, {"id", owner.uid}}},
      {"a snapshot under the other's id",
       route::GET_DOCUMENT,
       {{"collection", "users_snapshots"}, {"id", owner.uid + "_1"}}},
      {"an id that only starts like it",
       route::SET_DOCUMENT,
       {{"collection", "users"}, {"id", owner.uid + "x"}, {"data", Value::object()}}},
      {"another's admin commands", route::GET_DOCUMENT, {{"collection", "adminCommands"}, {"id", owner.uid}}},
      {"write admin commands",
       route::SET_DOCUMENT,
       {{"collection", "adminCommands"}, {"id", other.uid}, {"data", Value::object()}}},
      {"listen to every save", route::LISTEN, {{"collection", "users"}}},
      {"write text corrections",
       route::SET_DOCUMENT,
       {{"collection", "locaDiffs"}, {"id", "en"}, {"data", Value::object()}}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Refusal(c.path, c.body, other.token), ErrorCode::PermissionDenied);
  }
  EXPECT_EQ(Value::parse(*Read(owner, "users", owner.uid))["save"], "mine") << "nothing of it changed";
}

TEST_P(ServerOverTheWireTest, AnAdminCommandIsConsumedOnceAndOnlyByItsOwnUser) {
  Start();
  const Device player = SignUp();
  const Device other = SignUp();
  const std::string uuid =
      client->Post(route::OPERATOR_ADMIN_COMMAND, {{"uid", player.uid}, {"message", "gift"}}, {}, false,
                   testing::ServerProcess::OPERATOR_KEY)["uuid"];
  const Value call = {{"name", "consumeAdminCommand"},
                      {"args", {{"userId", player.uid}, {"commandUuid", uuid}}}};

  // Both refusals come before the race. Had either consumed the command after all, none of the
  // replays could, and the count below would be 0.
  EXPECT_EQ(Refusal(route::CALL_FUNCTION, call, other.token), ErrorCode::PermissionDenied);
  EXPECT_EQ(Refusal(route::CALL_FUNCTION, call), ErrorCode::Unauthenticated);
  // Replays race each other: exactly one of them consumes it.
  std::vector<std::future<bool>> replays;
  for (int i = 0; i < 8; ++i) {
    // Each thread has its own client, so the eight calls can reach the server together and are not
    // tied to one connection.
    replays.push_back(std::async(std::launch::async, [&] {
      HttpClient own(server->url(), HttpClient::Options{});
      return own.Post(route::CALL_FUNCTION, call, player.token, false)["result"]["consumed"].get<bool>();
    }));
  }
  int consumed = 0;
  // Each reply says whether that call did the consuming: one true and seven false add up to 1. A
  // refused replay would rethrow its exception here.
  for (auto& replay : replays) consumed += replay.get() ? 1 : 0;
  EXPECT_EQ(consumed, 1);
  const Value commands = Value::parse(*Read(player, "adminCommands", player.uid));
  // The command is recorded once as well, so the repeated calls left no duplicates in the
  // document.
  EXPECT_EQ(commands["consumed"], Value::array({uuid}));

  EXPECT_EQ(Refusal(route::OPERATOR_USERS, Value::object(), {}, "wrong"), ErrorCode::Unauthenticated);
  EXPECT_EQ(Refusal(route::OPERATOR_USERS, Value::object()), ErrorCode::Unauthenticated);
  EXPECT_EQ(Refusal(route::OPERATOR_ADMIN_COMMAND, {{"uid", player.uid}}, player.token),
            ErrorCode::Unauthenticated)
      << "a player's session is no operator key";
}

TEST_P(ServerOverTheWireTest, AListenerHearsAnotherDevicesWriteWithoutPollingItself) {
  Start();
  const Device reader = SignUp();
  const Device writer = SignUp();
  // Without a version the listener gets the present state at once, here no documents, along with
  // the version to wait from.
  const Value first = Post(route::LISTEN, {{"collection", "debug_snapshots"}}, reader.token);
  EXPECT_TRUE(first["documents"].empty());

  // The call is held open until the collection moves past the given version or 15 seconds pass.
  // Naming the version makes the order of the two requests unimportant: if the write lands first,
  // the listener is already behind and is told so. No sleep is needed before the write.
  auto heard = std::async(std::launch::async, [&] {
    HttpClient own(server->url(), HttpClient::Options{});
    return own.Post(route::LISTEN,
                    {{"collection", "debug_snapshots"}, {"version", first["version"]}, {"waitMs", 15000}},
                    reader.token, false);
  });
  Post(route::SET_DOCUMENT, {{"collection", "debug_snapshots"}, {"id", "s1"}, {"data", {{"n", 1}}}},
       writer.token);
  const Value update = heard.get();
  // A wait that merely ran out would bring no new version, so this tells a heard write from a
  // timeout.
  EXPECT_NE(update["version"], first["version"]);
  ASSERT_EQ(update["documents"].size(), 1u);
  EXPECT_EQ(update["documents"][0]["id"], "s1");
}

TEST_P(ServerOverTheWireTest, TheLogNamesRoutesAndCodesButNoTokenIdKeyOrContent) {
  Start();
  const Device player = SignUp();
  const std::string secret = "the-players-private-words";
  Post(route::SET_DOCUMENT, {{"collection", "users"}, {"id", player.uid}, {"data", {{"save", secret}}}},
       player.token);
  // The next four requests fail in different ways, each carrying something private: an altered
  // token, a user's id with content, a guessed operator key, and a body cut off right after the
  // id. The last one checks that a parse error does not copy its input into the log.
  Refusal(route::GET_DOCUMENT, {{"collection", "users"}, {"id", player.uid}}, player.token + "wrong");
  Refusal(route::SET_DOCUMENT,
          {{"collection", "users"}, {"id", player.uid + "_other"}, {"data", {{"s", secret}}}});
  Refusal(route::OPERATOR_USERS, Value::object(), {}, "guessed-operator-key");
  httplib::Client raw(server->url());
  raw.Post(route::SET_DOCUMENT, "{\"collection\":\"users\",\"id\":\"" + player.uid + "\",",
           "application/json");

  const std::string log = server->log();
  EXPECT_NE(log.find("POST /v1/documents/get 401 Unauthenticated"), std::string::npos) << log;
  EXPECT_NE(log.find("POST /v1/documents/set 400 InvalidArgument"), std::string::npos) << log;
  // The real operator key is in the list too, although no request here sends it, since the server
  // is set up with it.
  for (const std::string& leak : {player.uid, player.token, secret, std::string("guessed-operator-key"),
                                  std::string(testing::ServerProcess::OPERATOR_KEY)}) {
    EXPECT_EQ(log.find(leak), std::string::npos) << "the log holds " << leak;
  }
}

TEST_P(ServerOverTheWireTest, NoAcknowledgedWriteIsLostWhenTheServerIsKilledDuringABurst) {
  Start();
  const Device player = SignUp();
  std::atomic<bool> stop = false;
  std::mutex mutex;
  std::condition_variable progressed;
  std::size_t total = 0;
  std::vector<std::vector<int>> acknowledged(4);
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      // A client per writer, with time limits of its own, so that a thread ends soon after the
      // server is gone.
      HttpClient own(server->url(), {std::chrono::milliseconds(2000), std::chrono::milliseconds(5000), 0});
      for (int i = 0; !stop; ++i) {
        // Every write has its own id, such as the user's id followed by "_2_17", so none
        // overwrites another and each can be looked up later. The leading user id is what permits
        // the write.
        const std::string id = player.uid + "_" + std::to_string(w) + "_" + std::to_string(i);
        try {
          own.Post(route::SET_DOCUMENT, {{"collection", "users_snapshots"}, {"id", id}, {"data", {{"i", i}}}},
                   player.token, false);
          // Reached only after the server has answered, so the list holds acknowledged writes and
          // nothing else. The lock covers the list and the total that the main thread waits on.
          std::lock_guard lock(mutex);
          acknowledged[w].push_back(i);
          ++total;
          progressed.notify_all();
        } catch (const CloudException&) {
          return;  // the server is gone: this write was never acknowledged
        }
      }
    });
  }
  {
    // Killed once the burst is well under way; the bound only ends a hang.
    std::unique_lock lock(mutex);
    // Waiting releases the lock, so the writers can go on recording until 200 writes are in.
    EXPECT_TRUE(progressed.wait_for(lock, std::chrono::seconds(120), [&] { return total >= 200; }));
  }
  // The kill comes before the stop flag on purpose: the writers are still sending when the process
  // dies, so it is hit in the middle of its work.
  server->Kill();
  stop = true;
  // After the joins no thread touches the lists, so they are read below without the lock.
  for (auto& writer : writers) writer.join();

  // Starts again on the same store. The player's old token is used for the reads, so the session
  // has to survive the kill as well.
  ASSERT_TRUE(server->Start()) << server->log();
  client = std::make_unique<HttpClient>(server->url(), HttpClient::Options{});
  std::size_t checked = 0;
  for (int w = 0; w < 4; ++w) {
    // A write that was under way at the kill may or may not have been stored; it was never
    // promised, so it is not checked.
    for (int i : acknowledged[w]) {
      const auto text =
          Read(player, "users_snapshots", player.uid + "_" + std::to_string(w) + "_" + std::to_string(i));
      ASSERT_TRUE(text) << "acknowledged write " << w << "/" << i << " was lost";
      EXPECT_EQ(Value::parse(*text)["i"], i);
      ++checked;
    }
  }
  // Keeps the case from passing with empty lists, when the loop above would have checked nothing.
  EXPECT_GT(checked, 0u);
}

TEST_P(ServerOverTheWireTest, WithoutACertificateItServesOnlyLoopbackUnlessToldTheLinkIsUnencrypted) {
  server->config()["host"] = "0.0.0.0";
  // Calls the process directly, because the fixture's Start treats a failed start as a test
  // failure. The server must exit by itself with code 2 and name the option that would allow this
  // host.
  EXPECT_FALSE(server->Start());
  EXPECT_EQ(server->Wait(), 2);
  EXPECT_NE(server->log().find("--unencrypted-network"), std::string::npos) << server->log();

  // The host is unchanged, so the option alone makes the difference. The log still has to say that
  // the link is not encrypted.
  ASSERT_TRUE(server->Start({"--unencrypted-network"})) << server->log();
  EXPECT_NE(server->log().find("NOT encrypted"), std::string::npos);
}

}  // namespace
}  // namespace platform::cloud
