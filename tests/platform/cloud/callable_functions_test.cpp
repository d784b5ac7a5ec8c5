/*
 * Calls server functions through a device's backend and checks their results and error codes.
 * Consume wraps the one call that takes a user and a command, and the fixture steps frames until
 * the returned task completes. Admin() writes commands past the player's rules, and devices in one
 * test share a database file, so one device can inspect what another did.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cloud/database.h"
#include "platform/cloud/document_rules.h"
#include "platform/cloud/functions.h"
#include "platform/engine/json.h"
#include "tests/platform/cloud/cloud_fixture.h"

namespace platform::cloud {
namespace {

using json::Value;

class FunctionsTest : public testing::CloudFixture {
 protected:
  Value Consume(LocalBackend& device, const std::string& userId, const std::string& commandUuid) {
    return Await(device.functions().Call(std::string(Functions::CONSUME_ADMIN_COMMAND),
                                         Value{{"userId", userId}, {"commandUuid", commandUuid}}));
  }
};

TEST_F(FunctionsTest, TimestampIsTheServerClockInUnixSecondsWithoutASignIn) {
  auto& device = Device("phone");
  const auto timestamp = [&] {
    return Await(device.functions().Call(std::string(Functions::TIMESTAMP), Value::object()));
  };
  // The call lands on the next frame, 1/60 s after the fake clock's 2026-01-01 00:00:00.
  EXPECT_EQ(timestamp(), 1'767'225'600);
  clock().Advance(TimeSpan::FromHours(2));
  EXPECT_EQ(timestamp(), 1'767'225'600 + 7200);
  // The offset adds to the fake clock: 7200 s forward less 90 s leaves the server 7110 s past the
  // start.
  device.SetServerClockOffset(std::chrono::seconds(-90));
  EXPECT_EQ(timestamp(), 1'767'225'600 + 7200 - 90);

  EXPECT_EQ(FailureOf(device.functions().Call("noSuchFunction", Value::object())), ErrorCode::NotFound);
  device.SetOffline(true);
  EXPECT_EQ(FailureOf(device.functions().Call(std::string(Functions::TIMESTAMP), Value::object())),
            ErrorCode::Unavailable);
}

TEST_F(FunctionsTest, AnAdminCommandIsConsumedExactlyOnceAndOnlyByItsUser) {
  auto& phone = Device("phone");
  const std::string uid = SignInAnonymously(phone)->uid();
  const std::string uuid = phone.Admin().WriteAdminCommand(uid, {"Welcome back", "coins:100", "", ""});

  // The second call for the same uuid succeeds but reports false, and the array below still holds
  // the uuid once.
  EXPECT_EQ(Consume(phone, uid, uuid)["consumed"], true);
  EXPECT_EQ(Consume(phone, uid, uuid)["consumed"], false);
  const auto document = Await(phone.database().Collection("adminCommands").Document(uid).GetAsync());
  EXPECT_EQ(document.data()["consumed"], Value::array({uuid}));
  EXPECT_EQ(document.data()["commands"][0]["message"], "Welcome back");

  auto& other = Device("other");
  const std::string otherUid = SignInAnonymously(other)->uid();
  other.Admin().WriteAdminCommand(otherUid, {"Hi", "", "", ""});
  const auto call = [&](LocalBackend& device, Value args) {
    return FailureOf(device.functions().Call(std::string(Functions::CONSUME_ADMIN_COMMAND), std::move(args)));
  };
  // The uuid exists for the first user, so the refusal is about who asks. With the caller's own
  // uid, the same uuid is NotFound, because it is looked up among that user's commands.
  EXPECT_EQ(call(other, Value{{"userId", uid}, {"commandUuid", uuid}}), ErrorCode::PermissionDenied);
  EXPECT_EQ(call(other, Value{{"userId", otherUid}, {"commandUuid", uuid}}), ErrorCode::NotFound);
  EXPECT_EQ(call(other, Value{{"userId", otherUid}}), ErrorCode::InvalidArgument);
  // The arguments still name a valid user, so the missing sign-in alone decides the error.
  other.auth().SignOut();
  EXPECT_EQ(call(other, Value{{"userId", otherUid}, {"commandUuid", uuid}}), ErrorCode::Unauthenticated);
  EXPECT_FALSE(phone.Admin().GetDocument(ADMIN_COMMANDS_COLLECTION, otherUid).data().contains("consumed"));
}

}  // namespace
}  // namespace platform::cloud
