/*
 * Exercises TemporaryDataManager on a collection the test owns, with a clock that moves when the
 * test changes it. The manager works directly on that collection, so the tests call the manager
 * and then inspect the collection's entries. Payloads are stored as JSON text beside a registered
 * type name and are found again by their type. The last test binds the collection to a
 * GameDataService record and reads it back after a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/time/time_provider_static.h"
#include "platform/engine/json.h"
#include "platform/engine/json_record.h"
#include "platform/engine/type_registry.h"
#include "save/game_data/game_data_service.h"
#include "save/temporary_data/temporary_data_collection.h"
#include "save/temporary_data/temporary_data_manager.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

class SettableClock final : public ITimeProvider {
 public:
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset::FromUnixTimeSeconds(now);
  }
  bool IsTimeReliable() const override { return true; }
  int64_t now = 1'700'000'000;
};

struct OfferPayload {
  std::string offerId;
  int price = 0;
  PLATFORM_RECORD(OfferPayload, offerId, price)
};

struct RewardPayload {
  int amount = 0;
  PLATFORM_RECORD(RewardPayload, amount)
};

// Has no PLATFORM_RECORD and is not registered, so the manager must refuse it as a payload.
struct NotARecord {
  int amount = 0;
};

class TemporaryDataTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    // The registered name, not the C++ one, is what an entry's payloadType holds.
    platform::TypeRegistry::Register<OfferPayload>("Hollin.Tests.OfferPayload", "Assembly-CSharp");
    platform::TypeRegistry::Register<RewardPayload>("Hollin.Tests.RewardPayload", "Assembly-CSharp");
    TimeProviderStatic::Set(clock);
  }

  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const TemporaryData& entry : collection.temporaryData) ids.push_back(entry.id);
    return ids;
  }

  std::shared_ptr<SettableClock> clock = std::make_shared<SettableClock>();
  TemporaryDataCollection collection;
};

TEST_F(TemporaryDataTest, EntriesExpireWhenTheirDurationHasPassed) {
  // Saved entries that ran out while the game was closed go when the manager is built.
  TemporaryData stale("stale", 10);
  // Age 10 with a duration of 10 is expired, age 9 is not, so building the manager drops the first
  // entry and keeps the second.
  stale.createdUnixTimeStamp = clock->now - 10;
  TemporaryData fresh("fresh", 10);
  fresh.createdUnixTimeStamp = clock->now - 9;
  collection.temporaryData = {stale, fresh};
  TemporaryDataManager manager(collection);
  EXPECT_EQ(Ids(), std::vector<std::string>{"fresh"});

  ASSERT_NE(manager.Create("later", 100), nullptr);
  EXPECT_EQ(manager.GetTemporaryData("later")->createdUnixTimeStamp, clock->now);
  clock->now += 1;
  EXPECT_FALSE(manager.Exists("fresh")) << "now - created == duration counts as expired";
  EXPECT_TRUE(manager.Exists("later"));
  // The entry is 1 s old here. Five seconds later its age is 6, past the new duration of 5 but far
  // from the old 100, so the update is what ends it.
  manager.UpdateDuration("later", 5);
  clock->now += 5;
  EXPECT_EQ(manager.GetTemporaryData("later"), nullptr);
  // Nothing was deleted by hand: expired entries leave the collection in the course of the
  // manager's own calls.
  EXPECT_TRUE(collection.temporaryData.empty());
}

TEST_F(TemporaryDataTest, ADuplicateIdIsRefusedWithAWarning) {
  TemporaryDataManager manager(collection);
  const OfferPayload offer{"spring", 3};
  ASSERT_NE(manager.Create("offer", 60, &offer), nullptr);
  ClearLogs();
  EXPECT_EQ(manager.Create("offer", 600), nullptr);
  // Creating without and with a payload refuses the taken id alike: one warning each, and the
  // stored entry keeps its 60 s instead of 600.
  EXPECT_EQ(manager.Create("offer", 600, &offer), nullptr);
  ASSERT_EQ(logs().size(), 2u);
  EXPECT_EQ(logs()[0].message, "Temporary Data with id <offer> already exists. Will not create.");
  EXPECT_EQ(collection.temporaryData.size(), 1u);
  EXPECT_EQ(collection.temporaryData[0].durationInSeconds, 60);
  manager.Delete("offer");
  EXPECT_NE(manager.Create("offer", 600), nullptr) << "free again once deleted";
}

TEST_F(TemporaryDataTest, PayloadsAreStoredAndFoundByTheirType) {
  TemporaryDataManager manager(collection);
  const OfferPayload spring{"spring", 3};
  const OfferPayload summer{"summer", 5};
  const RewardPayload reward{7};
  manager.Create("a", 60, &spring);
  manager.Create("b", 60, &reward);
  manager.Create("c", 60, &summer);
  manager.Create("plain", 60);
  EXPECT_EQ(manager.GetTemporaryData("a")->payloadType, "Hollin.Tests.OfferPayload");
  EXPECT_EQ(manager.GetTemporaryData("a")->jsonPayloadData, R"({"offerId":"spring","price":3})");

  // Results keep the order of creation, "a" before "c"; the reward and the entry without a payload
  // are left out.
  const std::vector<OfferPayload> offers = manager.GetAllPayloadsOfType<OfferPayload>();
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[1].offerId, "summer");
  EXPECT_EQ(manager.GetTemporaryDataForPayloadType<RewardPayload>().at(0)->id, "b");
  const RewardPayload more{9};
  manager.UpdatePayload("b", &more);
  EXPECT_EQ(manager.GetAllPayloadsOfType<RewardPayload>().at(0).amount, 9);
  manager.Delete("b");
  EXPECT_FALSE(manager.PayloadOfTypeExists<RewardPayload>());

  // A damaged payload is skipped, not thrown.
  manager.GetTemporaryData("c")->jsonPayloadData = "{not json";
  ClearLogs();
  // Of the two offers left, "a" still parses and is returned, while "c" costs one logged error and
  // does not stop the lookup.
  EXPECT_EQ(manager.GetAllPayloadsOfType<OfferPayload>().size(), 1u);
  EXPECT_EQ(loggedErrors().size(), 1u);
}

TEST_F(TemporaryDataTest, APayloadThatCannotBeStoredLeavesNoEntry) {
  TemporaryDataManager manager(collection);
  ClearLogs();
  // The cast is needed because a bare nullptr has no payload type for the template to deduce. A
  // null payload is an error here, unlike the call without that argument, which makes an entry
  // that has none.
  EXPECT_EQ(manager.Create("none", 60, static_cast<const OfferPayload*>(nullptr)), nullptr);
  const NotARecord odd{1};
  EXPECT_EQ(manager.Create("odd", 60, &odd), nullptr);
  EXPECT_TRUE(collection.temporaryData.empty());
  ASSERT_EQ(loggedErrors().size(), 2u);
  EXPECT_EQ(loggedErrors()[0], "Trying to initialize temporary data entry with null payload.");
  EXPECT_EQ(loggedErrors()[1],
            "Temporary data entries must have serializable payloads. NotARecord is not serializable.");

  const OfferPayload offer{"spring", 3};
  manager.Create("kept", 60, &offer);
  manager.UpdatePayload("kept", static_cast<const OfferPayload*>(nullptr));
  EXPECT_EQ(manager.GetTemporaryData("kept")->jsonPayloadData, R"({"offerId":"spring","price":3})");
}

TEST_F(TemporaryDataTest, TheCollectionIsSavedUnderItsKey) {
  {
    auto& service = StartService<GameDataService>();
    EXPECT_FALSE(service.Data().HasRecord(TemporaryDataCollection::RECORD_KEY)) << "absent in a new save";
    // RegisterRecord returns the collection held by the service, so what the manager creates is
    // part of the next Serialize.
    TemporaryDataManager manager(
        service.RegisterRecord<TemporaryDataCollection>(TemporaryDataCollection::RECORD_KEY));
    const OfferPayload offer{"spring", 3};
    manager.Create("offer", 3600, &offer);
    ASSERT_TRUE(service.Serialize(false));
    Services::Clear();
  }
  // The clock has not moved, so the entry with its 3600 s is still valid when the second service
  // reads it from the files.
  auto& service = StartService<GameDataService>();
  TemporaryDataManager manager(
      service.RegisterRecord<TemporaryDataCollection>(TemporaryDataCollection::RECORD_KEY));
  ASSERT_TRUE(manager.Exists("offer"));
  EXPECT_EQ(manager.GetAllPayloadsOfType<OfferPayload>().at(0).price, 3);
}

}  // namespace
}  // namespace hollin
