/*
 * Runs the command-line tool inside the test process and compares its exit code, output and error
 * text with what a game device then sees. Most tests give the tool the database file that the
 * devices share; one starts a server first and sends both the tool and the device through it. The
 * tool finishes within its call, whereas the device's calls need Await to step frames. Exit code 0
 * means done, 1 that the command was refused or found damage, and 2 that the command line or a
 * file it names is unusable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cloud/database.h"
#include "platform/cloud/document_rules.h"
#include "platform/cloud/functions.h"
#include "platform/cloud/remote_config.h"
#include "platform/engine/json.h"
#include "tests/platform/cloud/cloud_fixture.h"
#include "tools/hollin_cloud/hollin_cloud_tool.h"

namespace platform::cloud {
namespace {

using json::Value;

class HollinCloudToolTest : public testing::CloudFixture {
 protected:
  struct Result {
    int code;
    std::string out;
    std::string err;
  };

  // Puts the option for the fixture's database in front. The arguments are taken by value, so the
  // insertion leaves the caller's list, such as a row of a case table, unchanged.
  Result Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--cloud", DatabaseFile().string()});
    return RunAsGiven(args);
  }
  // Adds nothing to the arguments, for calls that name a server in place of the file.
  Result RunAsGiven(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = hollin::tools::RunHollinCloud(args, out, err);
    return {code, out.str(), err.str()};
  }

  // Parsing throws on a line that is not complete JSON, so a value that spilled over a line break
  // fails the test here. The final line break adds no empty entry.
  std::vector<Value> Lines(const std::string& text) {
    std::vector<Value> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(Value::parse(line));
    return lines;
  }
};

TEST_F(HollinCloudToolTest, RemoteValuesItSetsReachTheGamesNextFetch) {
  auto& phone = Device("phone");
  // Used both as key and as value, so both must reach the database as data and come back
  // unchanged.
  const std::string injection = "x'); DROP TABLE remote_config; --";
  ASSERT_EQ(Run({"set-remote", "initial_extra_inventory_suffix", "spring"}).code, 0);
  ASSERT_EQ(Run({"set-remote", injection, injection}).code, 0);
  Await(phone.remoteConfig().FetchAsync(std::chrono::seconds(0)));
  Await(phone.remoteConfig().ActivateAsync());
  EXPECT_EQ(phone.remoteConfig().GetValue("initial_extra_inventory_suffix").StringValue, "spring");
  EXPECT_EQ(phone.remoteConfig().GetValue(injection).StringValue, injection);
}

TEST_F(HollinCloudToolTest, ItListsUsersAndDocumentsOneEscapedJsonObjectALine) {
  auto& phone = Device("phone");
  const std::string uid = SignInWith(phone, Provider::Google)->uid();
  Await(phone.database().Collection("users").Document(uid).SetAsync(Value{{"save", "{}"}}));
  // The line break in this id would split the listing into two lines if it were printed unescaped.
  Await(phone.database().Collection("debug_snapshots").Document("a\nfake line").SetAsync(Value{{"n", 1}}));

  const auto users = Run({"users"});
  ASSERT_EQ(users.code, 0) << users.err;
  const auto userLines = Lines(users.out);
  ASSERT_EQ(userLines.size(), 1u);
  EXPECT_EQ(userLines[0]["uid"], uid);
  EXPECT_EQ(userLines[0]["provider"], "Google");
  EXPECT_EQ(userLines[0]["anonymous"], false);

  const auto documents = Run({"documents"});
  ASSERT_EQ(documents.code, 0) << documents.err;
  const auto documentLines = Lines(documents.out);
  ASSERT_EQ(documentLines.size(), 2u) << "an id holding a line break stays on its line";
  // The listing puts debug_snapshots before users although the users document was written first.
  EXPECT_EQ(documentLines[0]["id"], "a\nfake line");
  EXPECT_EQ(documentLines[1]["collection"], "users");
  // The size is that of the compact JSON, {"save":"{}"}, which is 13 bytes; the id is not part of
  // it.
  EXPECT_EQ(documentLines[1]["bytes"], std::string(R"({"save":"{}"})").size());
  EXPECT_EQ(Lines(Run({"documents", "users"}).out).size(), 1u);
}

TEST_F(HollinCloudToolTest, AnAdminCommandItWritesIsReadAndConsumedByThePlayer) {
  auto& phone = Device("phone");
  const std::string uid = SignInAnonymously(phone)->uid();
  // The stream is a temporary and closes with the statement, so the tool finds the whole text in
  // the file.
  std::ofstream(dataDir() / "override.json") << R"({"version":10})";
  const auto written =
      Run({"admin-command", uid, "--message", "Sorry!", "--rewards-json", R"([{"id":"coins","amount":50}])",
           "--save-override", (dataDir() / "override.json").string()});
  ASSERT_EQ(written.code, 0) << written.err;
  // The first line of the output is the new command's uuid, which the player needs to consume it.
  const std::string uuid = written.out.substr(0, written.out.find('\n'));

  const auto document = Await(phone.database().Collection("adminCommands").Document(uid).GetAsync());
  ASSERT_TRUE(document.exists());
  const auto& command = document.data()["commands"][0];
  EXPECT_EQ(command["uuid"], uuid);
  EXPECT_EQ(command["message"], "Sorry!");
  // The rewards are checked as JSON by the tool but stored as the text given, so the comparison is
  // with a string and not with an array.
  EXPECT_EQ(command["rewardsJson"], R"([{"id":"coins","amount":50}])");
  // The document holds the content of the override file, not its path.
  EXPECT_EQ(command["saveDataOverride"], R"({"version":10})");
  // The devices run on the fixture's fake clock, so the time is compared with the real one, with
  // 60 s of room for a slow run.
  EXPECT_NEAR(command["createdAt"].get<double>(),
              static_cast<double>(SystemClock().UtcNow().ToUnixTimeSeconds()), 60)
      << "the tool runs on the machine's clock";
  EXPECT_EQ(document.data()["deleted"], Value::array());

  const auto consumed = Await(phone.functions().Call(std::string(Functions::CONSUME_ADMIN_COMMAND),
                                                     Value{{"userId", uid}, {"commandUuid", uuid}}));
  EXPECT_EQ(consumed["consumed"], true);
}

TEST_F(HollinCloudToolTest, ThroughAServerItDoesWhatItDoesOnTheFileWithTheOperatorKeyOnly) {
  // Must come before the device is made: a device picks the server's address or the database file
  // at that moment and keeps it.
  ServeOverNetwork();
  auto& phone = Device("phone");
  const std::string uid = SignInWith(phone, Provider::Google)->uid();
  const std::string keyFile = (server()->folder() / "operator.key").string();
  // The key file is a parameter, so that the same command can be sent with the right key and with
  // a wrong one.
  auto run = [&](std::vector<std::string> args, const std::string& key) {
    args.insert(args.begin(), {"--server", server()->url(), "--operator-key-file", key});
    return RunAsGiven(args);
  };

  ASSERT_EQ(run({"set-remote", "initial_extra_inventory_suffix", "spring"}, keyFile).code, 0);
  Await(phone.remoteConfig().FetchAsync(std::chrono::seconds(0)));
  Await(phone.remoteConfig().ActivateAsync());
  EXPECT_EQ(phone.remoteConfig().GetValue("initial_extra_inventory_suffix").StringValue, "spring");

  const auto users = Lines(run({"users"}, keyFile).out);
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0]["uid"], uid);
  const auto written = run({"admin-command", uid, "--message", "Sorry!"}, keyFile);
  ASSERT_EQ(written.code, 0) << written.err;
  const std::string uuid = written.out.substr(0, written.out.find('\n'));
  EXPECT_EQ(Lines(run({"documents", "adminCommands"}, keyFile).out).size(), 1u);
  const auto consumed = Await(phone.functions().Call(std::string(Functions::CONSUME_ADMIN_COMMAND),
                                                     Value{{"userId", uid}, {"commandUuid", uuid}}));
  EXPECT_EQ(consumed["consumed"], true);
  EXPECT_EQ(run({"check"}, keyFile).out, "ok\n");

  std::ofstream(dataDir() / "wrong.key") << "guessed";
  // A wrong key is refused by the server with code 1, while leaving the option out is a mistake on
  // the command line with code 2.
  const auto refused = run({"users"}, (dataDir() / "wrong.key").string());
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("Unauthenticated: the operator key is wrong"), std::string::npos) << refused.err;
  const auto noKey = RunAsGiven({"--server", server()->url(), "users"});
  EXPECT_EQ(noKey.code, 2);
  EXPECT_NE(noKey.err.find("--server needs --operator-key-file"), std::string::npos) << noKey.err;
  // Looked at last, when requests with the right and the wrong key have gone through, so the log
  // covers both.
  EXPECT_EQ(server()->log().find(testing::ServerProcess::OPERATOR_KEY), std::string::npos);
}

TEST_F(HollinCloudToolTest, PutDocumentWritesTheFilesObjectForTheGameToReadAndRefusesTheRest) {
  auto& phone = Device("phone");
  Await(phone.auth().SignInAnonymouslyAsync());
  // Returns the path it wrote, so a case below can make its file in the middle of its argument
  // list. Binary mode keeps the bytes as given on every platform.
  const auto write = [&](const std::string& name, const std::string& text) {
    const std::string file = (dataDir() / name).string();
    std::ofstream(file, std::ios::binary) << text;
    return file;
  };
  const std::string fix = write("fix.json", R"({"Changes": {"settings_tab_general": "Allgemeines"}})");
  const auto put = Run({"put-document", "locaDiffs", "0_Android_de", fix});
  ASSERT_EQ(put.code, 0) << put.err;
  const DocumentSnapshot read =
      Await(phone.database().Collection("locaDiffs").Document("0_Android_de").GetAsync(Source::Default));
  ASSERT_TRUE(read.exists());
  EXPECT_EQ(read.data()["Changes"]["settings_tab_general"], "Allgemeines");
  EXPECT_EQ(Lines(Run({"documents", "locaDiffs"}).out).size(), 1u);

  struct Case {
    std::string name;
    std::vector<std::string> args;
    int code;
    std::string error;
  };
  // A broken file fails in the tool with code 2. An array is valid JSON and gets past that, to be
  // refused as a document with code 1. In the large file the text alone has MAX_DOCUMENT_BYTES, so
  // the braces and keys around it push it over the limit.
  const std::vector<Case> cases = {
      {"not JSON",
       {"put-document", "locaDiffs", "0_Android_en", write("broken.json", "{\"Changes\": ")},
       2,
       "does not hold JSON"},
      {"an array",
       {"put-document", "locaDiffs", "0_Android_en", write("array.json", "[1, 2]")},
       1,
       "a document must be a JSON object"},
      {"too large",
       {"put-document", "locaDiffs", "0_Android_en",
        write("large.json", "{\"Changes\": {\"k\": \"" + std::string(MAX_DOCUMENT_BYTES, 'a') + "\"}}")},
       1,
       "TooLarge"},
      {"a bad id", {"put-document", "locaDiffs", "a/b", fix}, 1, "InvalidArgument"},
      {"no file", {"put-document", "locaDiffs", "0_Android_en"}, 2, "the file is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = Run(c.args);
    EXPECT_EQ(result.code, c.code) << result.err;
    EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
  }
  // The one document is the one put first; the refused cases add nothing under their own ids.
  EXPECT_EQ(Lines(Run({"documents", "locaDiffs"}).out).size(), 1u) << "nothing else was written";
}

TEST_F(HollinCloudToolTest, BadCommandLinesAndRefusalsGiveAReasonAndAnExitCode) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string error;
  };
  // The rows with a bad option name a user that does not exist and still give 2, not NotFound, so
  // options are checked before the database is asked. The last two rows are well formed and reach
  // the database, which refuses them.
  const std::vector<Case> cases = {
      {{}, 2, "a command is missing"},
      {{"launch"}, 2, "unknown command 'launch'"},
      {{"set-remote", "key"}, 2, "the value is missing"},
      {{"users", "extra"}, 2, "unexpected argument 'extra'"},
      {{"admin-command", "uid", "--rewards-json", "{not json"}, 2, "--rewards-json needs JSON"},
      {{"admin-command", "uid", "--save-override", "/no/such/file"}, 2, "cannot read '/no/such/file'"},
      {{"admin-command", "nobody", "--message", "hi"}, 1, "NotFound: no such user"},
      {{"set-remote", "", "v"}, 1, "InvalidArgument: the remote key is empty"},
  };
  for (const auto& c : cases) {
    const auto result = Run(c.args);
    EXPECT_EQ(result.code, c.code) << result.err;
    // The prefix and the closing line break pin the whole reason line, so extra words in it would
    // fail. Other text, such as the usage, may stand around it.
    EXPECT_NE(result.err.find("hollin-cloud: " + c.error + "\n"), std::string::npos) << result.err;
  }
}

TEST_F(HollinCloudToolTest, CheckSaysOkForASoundDatabaseAndWhatIsDamagedOtherwise) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int code;
    // Compared over its own length only, so an empty text accepts any output.
    std::string out;     // the start of the output
    // An empty text is found in any string, so the sound database asks for no detail.
    std::string detail;  // in the output or the error
  };
  const std::vector<Case> cases = {
      {"a sound database", [] {}, 0, "ok\n", ""},
      {"a damaged page", [this] { DamageRootPageOf("documents"); }, 1,
       "damaged: " + DatabaseFile().string() + "\n  ", "Page"},
      {"a file that is no database",
       [this] { std::ofstream(DatabaseFile(), std::ios::binary) << std::string(8192, 'x'); }, 1,
       "damaged: ", "not a database"},
      {"no file", [this] { std::filesystem::remove(DatabaseFile()); }, 1, "",
       "hollin-cloud: NotFound: there is no database at"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new, sound database, which set-remote creates along with its folder
    // and tables. Without this, damage from one case would carry over into the next.
    std::filesystem::remove_all(DatabaseFile().parent_path());
    ASSERT_EQ(Run({"set-remote", "k", "v"}).code, 0);
    c.prepare();
    const auto result = Run({"check"});
    EXPECT_EQ(result.code, c.code) << result.err;
    EXPECT_EQ(result.out.substr(0, c.out.size()), c.out);
    EXPECT_NE((result.out + result.err).find(c.detail), std::string::npos) << result.out << result.err;
  }
  // Relies on the case without a file being the last in the list: the file was removed before that
  // check and must still be absent after it.
  EXPECT_FALSE(std::filesystem::exists(DatabaseFile())) << "check makes no file";
  EXPECT_NE(Run({"no-such-command"}).err.find("\n  check "), std::string::npos) << "the usage names it";
}

TEST_F(HollinCloudToolTest, TheOtherCommandsRefuseADamagedDatabase) {
  ASSERT_EQ(Run({"set-remote", "k", "v"}).code, 0);
  // The damage sits in the users table while the command sets a remote value, so a write elsewhere
  // in the file must be refused as well.
  DamageRootPageOf("users");
  const auto result = Run({"set-remote", "k", "w"});
  EXPECT_EQ(result.code, 1);
  EXPECT_NE(result.err.find("hollin-cloud: DataLoss: the cloud database file is damaged"), std::string::npos)
      << result.err;
}

}  // namespace
}  // namespace platform::cloud
