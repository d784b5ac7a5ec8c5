/*
 * Runs reads, writes, deletes and listeners from a signed-in device against the backend database,
 * covering the access rules, name and size limits and the offline cache. SetUp signs in one
 * anonymous user, whose uid the rule checks build their document ids from. Players' calls go
 * through the rules, while Admin() writes around them and around the device's cache, which lets a
 * test set up documents the player may not write or has not yet seen. Reads go to the server by
 * default and fall back to the cache when the device is offline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cloud/database.h"
#include "platform/cloud/document_rules.h"
#include "platform/engine/json.h"
#include "tests/platform/cloud/cloud_fixture.h"

namespace platform::cloud {
namespace {

using json::Value;

// The macro ties each field to its JSON key, so ConvertTo fills title from "Title" and pages from
// "Pages".
struct Note {
  std::string title;
  int pages = 0;
  PLATFORM_RECORD_KEYS(Note, (title, "Title"), (pages, "Pages"))
};

class DocumentsTest : public testing::CloudFixture {
 protected:
  // The base must come first, because making a device needs the engine's data folder.
  void SetUp() override {
    CloudFixture::SetUp();
    device = &Device("phone");
    uid = SignInAnonymously(*device)->uid();
  }

  DocumentReference Doc(const std::string& collection, const std::string& id) {
    return device->database().Collection(collection).Document(id);
  }

  // Points into the fixture, which owns each device through its own unique_ptr, so the pointer
  // stays valid when a test makes more devices.
  LocalBackend* device = nullptr;
  std::string uid;
};

TEST_F(DocumentsTest, SetReplacesUpdateMergesDeleteRemovesAndReadsConvertToRecords) {
  auto note = Doc("notes", "n1");
  // Reading a missing document is a success whose snapshot says it does not exist; only an update
  // of one fails with NotFound.
  EXPECT_FALSE(Await(note.GetAsync()).exists());

  Await(note.SetAsync(Value{{"Title", "first"}, {"Pages", 3}, {"draft", true}}));
  Await(note.SetAsync(Value{{"Title", "second"}, {"Pages", 4}}));
  auto read = Await(note.GetAsync());
  ASSERT_TRUE(read.exists());
  EXPECT_EQ(read.id(), "n1");
  EXPECT_FALSE(read.data().contains("draft")) << "a set replaces the whole document";
  const auto record = read.ConvertTo<Note>();
  EXPECT_EQ(record.title, "second");
  EXPECT_EQ(record.pages, 4);

  Await(note.UpdateAsync(Value{{"Pages", 5}, {"stamp", ServerTimestamp()}}));
  // Taken before the next Await steps a frame, since frames move the fake clock and the values
  // would no longer match.
  const int64_t updatedAt = device->ServerUnixMilliseconds();
  read = Await(note.GetAsync());
  EXPECT_EQ(read.data()["Title"], "second");
  EXPECT_EQ(read.data()["Pages"], 5);
  EXPECT_EQ(read.data()["stamp"], updatedAt) << "written with the server clock";

  Await(note.DeleteAsync());
  EXPECT_FALSE(Await(note.GetAsync()).exists());
  EXPECT_EQ(FailureOf(note.UpdateAsync(Value{{"Pages", 1}})), ErrorCode::NotFound);
  Await(note.DeleteAsync());  // deleting a missing document is no error
}

TEST_F(DocumentsTest, TheRulesGuardPerUserCollectionsAdminCommandsAndTexts) {
  const std::string other = "someoneElse";
  // Written through Admin because players may not set these collections. The documents exist, so a
  // refused read below is the rules at work and not a missing document.
  device->Admin().PutDocument(ADMIN_COMMANDS_COLLECTION, uid, Value{{"commands", Value::array()}});
  device->Admin().PutDocument(ADMIN_COMMANDS_COLLECTION, other, Value{{"commands", Value::array()}});
  device->Admin().PutDocument(LOCA_DIFFS_COLLECTION, "en_1", Value{{"texts", Value::object()}});

  enum class Op { Get, Set };
  struct Case {
    bool signedIn;
    std::string collection;
    std::string id;
    Op op;
    // No value means that the rules let the operation through.
    std::optional<ErrorCode> expected;
  };
  // An id belongs to a user when it is the uid itself or the uid followed by an underscore. So uid
  // + "_slot1" passes, while uid + "x" is refused although it starts with the same characters.
  const std::vector<Case> cases = {
      {true, "users", uid, Op::Set, std::nullopt},
      {true, "users", uid + "_slot1", Op::Set, std::nullopt},
      {true, "users", uid + "x", Op::Get, ErrorCode::PermissionDenied},
      {true, "users", other, Op::Get, ErrorCode::PermissionDenied},
      {true, "users_snapshots", uid + "_1700000000", Op::Set, std::nullopt},
      {true, "users_snapshots", other + "_1700000000", Op::Get, ErrorCode::PermissionDenied},
      {true, "adminCommands", uid, Op::Get, std::nullopt},
      {true, "adminCommands", uid, Op::Set, ErrorCode::PermissionDenied},
      {true, "adminCommands", other, Op::Get, ErrorCode::PermissionDenied},
      {true, "locaDiffs", "en_1", Op::Set, ErrorCode::PermissionDenied},
      {false, "locaDiffs", "en_1", Op::Get, std::nullopt},
      {false, "users", uid, Op::Get, ErrorCode::Unauthenticated},
      {false, "adminCommands", uid, Op::Get, ErrorCode::Unauthenticated},
      {false, "debug_snapshots", "s", Op::Set, ErrorCode::Unauthenticated},
  };
  // This device never signs in, so its refusals are Unauthenticated where a signed-in stranger
  // gets PermissionDenied.
  auto& signedOut = Device("signed-out");
  for (const auto& c : cases) {
    auto& who = c.signedIn ? *device : signedOut;
    auto doc = who.database().Collection(c.collection).Document(c.id);
    auto result = c.op == Op::Get ? FailureOf(doc.GetAsync()) : FailureOf(doc.SetAsync(Value{{"a", 1}}));
    EXPECT_EQ(result, c.expected) << c.collection << "/" << c.id << (c.op == Op::Get ? " get" : " set")
                                  << (c.signedIn ? "" : " signed out");
  }

  std::optional<ErrorCode> stopped;
  // Per-user rules cannot hold for a listener on the whole collection, so it is refused outright,
  // through the error callback and without a first snapshot.
  auto listening = device->database().Collection("users").Listen(
      [](const QuerySnapshot&) { ADD_FAILURE() << "nobody may list every user's save"; },
      [&](const CloudException& error) { stopped = error.code(); });
  Step(2);
  EXPECT_EQ(stopped, ErrorCode::PermissionDenied);
}

TEST_F(DocumentsTest, SqlInIdsCollectionsAndValuesIsStoredAsData) {
  // Quotes, semicolons and spaces are allowed in names, so these paths must come back unchanged
  // and not be rejected.
  const std::vector<std::pair<std::string, std::string>> paths = {
      {"notes", "x'); DROP TABLE documents; --"},
      {"notes\"; DELETE FROM users; --", "plain"},
      {"notes", "' OR '1'='1"},
      {"notes", "Robert'); UPDATE sessions SET uid = 'x"},
  };
  for (const auto& [collection, id] : paths) {
    Await(device->database()
              .Collection(collection)
              .Document(id)
              .SetAsync(Value{{"text", "'; DROP TABLE users; --"}}));
  }
  // Read in a second loop, after all the writes, so that damage done by a later path to an earlier
  // document would show.
  for (const auto& [collection, id] : paths) {
    const auto read = Await(device->database().Collection(collection).Document(id).GetAsync());
    ASSERT_TRUE(read.exists()) << collection << "/" << id;
    EXPECT_EQ(read.data()["text"], "'; DROP TABLE users; --");
  }
  // Pasted into a query, this id would make the condition true for every row; as data it matches
  // none.
  EXPECT_FALSE(Await(Doc("notes", "anything' OR '1'='1").GetAsync()).exists());
  // Four paths give four documents and SetUp gives the one user. The counts must be taken before
  // the save below adds a fifth document.
  EXPECT_EQ(device->Admin().ListDocuments().size(), paths.size());
  EXPECT_EQ(device->Admin().ListUsers().size(), 1u);
  // The session still holds: the user can go on writing its own save.
  Await(Doc("users", uid).SetAsync(Value{{"save", "{}"}}));
}

TEST_F(DocumentsTest, MalformedNamesAndOversizedDocumentsAreRefused) {
  // The explicit length of 6 keeps the zero byte and the "id" after it. Without it the string
  // would end at "nul", which is an ordinary name.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"notes", ""},
      {"", "id"},
      {"notes", "a/b"},
      {"notes", "."},
      {"notes", ".."},
      {"notes", std::string("nul\0id", 6)},
      {"notes", std::string(MAX_NAME_BYTES + 1, 'x')},
  };
  for (const auto& [collection, id] : bad) {
    EXPECT_EQ(FailureOf(device->database().Collection(collection).Document(id).SetAsync(Value{{"a", 1}})),
              ErrorCode::InvalidArgument)
        << "'" << collection << "'/'" << id << "'";
  }
  EXPECT_EQ(FailureOf(Doc("notes", "array").SetAsync(Value::array())), ErrorCode::InvalidArgument);
  // The bytes 0xff and 0xfe never occur in UTF-8, so this text cannot be stored as JSON.
  EXPECT_EQ(FailureOf(Doc("notes", "utf8").SetAsync(Value{{"t", std::string("\xff\xfe")}})),
            ErrorCode::InvalidArgument);

  // {"s":"..."} is 8 bytes besides the text; the id counts too.
  const std::string id = "big";
  // With the 3 bytes of "big" the text may be MAX_DOCUMENT_BYTES - 11 bytes long. That length is
  // accepted, and one byte more is TooLarge.
  const std::size_t fits = MAX_DOCUMENT_BYTES - 8 - id.size();
  Await(Doc("notes", id).SetAsync(Value{{"s", std::string(fits, 'a')}}));
  EXPECT_EQ(FailureOf(Doc("notes", id).SetAsync(Value{{"s", std::string(fits + 1, 'a')}})),
            ErrorCode::TooLarge);
  EXPECT_EQ(Await(Doc("notes", id).GetAsync()).data()["s"].get_ref<const std::string&>().size(), fits)
      << "a refused write leaves the document as it was";
}

TEST_F(DocumentsTest, OfflineReadsComeFromTheCacheOfWhatThisDeviceSawLast) {
  Await(Doc("notes", "seen").SetAsync(Value{{"v", 1}}));
  // Admin writes do not pass through this device's cache, so the document exists on the server but
  // is unknown here once offline.
  device->Admin().PutDocument("notes", "never-read", Value{{"v", 2}});

  device->SetOffline(true);
  EXPECT_EQ(Await(Doc("notes", "seen").GetAsync()).data()["v"], 1);
  // Asking for the server rules out the fallback, even though the cache holds the document.
  EXPECT_EQ(FailureOf(Doc("notes", "seen").GetAsync(Source::Server)), ErrorCode::Unavailable);
  EXPECT_EQ(FailureOf(Doc("notes", "never-read").GetAsync()), ErrorCode::Unavailable);
  // An offline write fails and is not kept for later: the cache still gives 1 below, not 3.
  EXPECT_EQ(FailureOf(Doc("notes", "seen").SetAsync(Value{{"v", 3}})), ErrorCode::Unavailable);

  device->SetOffline(false);
  device->Admin().PutDocument("notes", "seen", Value{{"v", 4}});
  // The order matters. The cache still has 1 after the change on the server, the default read
  // fetches 4 and stores it, and only then does the cache give 4.
  EXPECT_EQ(Await(Doc("notes", "seen").GetAsync(Source::Cache)).data()["v"], 1);
  EXPECT_EQ(Await(Doc("notes", "seen").GetAsync()).data()["v"], 4);
  EXPECT_EQ(Await(Doc("notes", "seen").GetAsync(Source::Cache)).data()["v"], 4);

  // A document seen missing is cached as missing, and the cache stays on for the documents after it.
  EXPECT_FALSE(Await(Doc("notes", "absent").GetAsync()).exists());
  Await(Doc("notes", "later").SetAsync(Value{{"v", 5}}));
  device->SetOffline(true);
  EXPECT_FALSE(Await(Doc("notes", "absent").GetAsync()).exists());
  EXPECT_EQ(Await(Doc("notes", "later").GetAsync()).data()["v"], 5);
  device->SetOffline(false);

  // Another player on this device does not read the last one's documents from the cache.
  device->auth().SignOut();
  SignInAnonymously(*device);
  // The device is online here; the cache alone is asked, and it has nothing for the new user.
  EXPECT_EQ(FailureOf(Doc("notes", "seen").GetAsync(Source::Cache)), ErrorCode::Unavailable);
}

}  // namespace
}  // namespace platform::cloud
