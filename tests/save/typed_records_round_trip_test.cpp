/*
 * Checks how GameDataService binds records of the save document to C++ structs. RegisterRecord
 * parses the JSON under a key into an object that the service holds; the caller changes it through
 * the returned reference, and Serialize writes its current state back. Keys that are not
 * registered stay as plain JSON. The round-trip tests write a save, start the service, change
 * records, then restart on the files and compare the text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "platform/engine/json_record.h"
#include "save/game_data/game_data_service.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

struct Currency {
  std::string id;
  int value = 0;
  PLATFORM_RECORD(Currency, id, value)
};

// Keys the struct does not know land in extras and are written back with the record, as "newField"
// is below.
struct CurrencyData {
  std::vector<Currency> currencies;
  platform::json::Extras extras;
  PLATFORM_RECORD(CurrencyData, currencies, extras)
};

struct LevelData {
  int level = 0;
  PLATFORM_RECORD(LevelData, level)
};

class TypedRecordsTest : public testing::GameServicesFixture {
 protected:
  fs::path MainPath() const { return platform::Application::persistentDataPath() / "gameStateData.json"; }

  // Writes the matching checksum file too, because the main file is checked against it. Call this
  // before the service starts, which is when the files are read.
  void WriteSave(const std::string& json) {
    std::ofstream(MainPath(), std::ios::binary) << json;
    std::ofstream(MainPath().string() + ".chk", std::ios::binary) << ComputeGameStateChecksum(json);
  }

  // Saves, then starts the service again on the written files.
  GameDataService& SaveAndRestart() {
    // Serialize must come before Clear, which ends the running service. References obtained from
    // it, such as registered records, must not be used afterwards; the caller gets the new
    // service.
    EXPECT_TRUE(GameDataService::Get().Serialize(false));
    Services::Clear();
    return StartService<GameDataService>();
  }
};

TEST_F(TypedRecordsTest, OwnersChangeTheirRecordInPlaceAndItIsSavedWithPackersAndUnknownKeys) {
  WriteSave(R"({"version":10,"futureData":{"x":[1,{"y":"z"}]},"currencyData":{"currencies":[)"
            R"({"id":"Coins","value":5}],"newField":true},"playerLevelData":{"level":2}})");
  auto& service = StartService<GameDataService>();
  CurrencyData& currencies = service.RegisterRecord<CurrencyData>("currencyData");
  ASSERT_EQ(currencies.currencies.size(), 1u);
  EXPECT_EQ(currencies.currencies[0].value, 5);
  // Owners that register the same key share one object, while asking for that key with a different
  // type throws.
  EXPECT_EQ(&service.RegisterRecord<CurrencyData>("currencyData"), &currencies) << "one object per key";
  EXPECT_THROW(service.RegisterRecord<LevelData>("currencyData"), std::logic_error);

  currencies.currencies.push_back({"Gems", 3});
  // A packer runs before the typed records are written, so it may fill one.
  service.RegisterBeforeSerialize("energy", [&](GameData&) { currencies.currencies[0].value = 6; });
  // The key is not in the save, so the record starts with the struct's default of 0 and is added
  // by the next save.
  LevelData& absent = service.RegisterRecord<LevelData>("perksLevel");
  absent.level = 4;

  auto& restarted = SaveAndRestart();
  const GameData& data = restarted.Data();
  EXPECT_EQ(data.FindRecord("futureData")->dump(), R"({"x":[1,{"y":"z"}]})");
  EXPECT_EQ(data.FindRecord("currencyData")->dump(),
            R"({"currencies":[{"id":"Coins","value":6},{"id":"Gems","value":3}],"newField":true})");
  EXPECT_EQ(data.FindRecord("playerLevelData")->dump(), R"({"level":2})") << "an unbound key stays JSON";
  EXPECT_EQ(restarted.RegisterRecord<LevelData>("perksLevel").level, 4);
}

TEST_F(TypedRecordsTest, AMalformedRecordLogsAndStartsAnewWithoutTouchingTheOthers) {
  WriteSave(R"({"version":10,"currencyData":{"currencies":[{"id":"Coins","value":"lots"}]},)"
            R"("playerLevelData":{"level":9},"inboxData":{"messages":[1]}})");
  auto& service = StartService<GameDataService>();
  LevelData& level = service.RegisterRecord<LevelData>("playerLevelData");
  ClearLogs();
  // The text "lots" does not fit the int field, so the whole record is dropped, valid id included,
  // and one error names the key.
  CurrencyData& currencies = service.RegisterRecord<CurrencyData>("currencyData");
  EXPECT_TRUE(currencies.currencies.empty());
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("currencyData"), std::string::npos);
  EXPECT_EQ(level.level, 9);

  currencies.currencies.push_back({"Coins", 1});
  auto& restarted = SaveAndRestart();
  EXPECT_EQ(restarted.Data().FindRecord("currencyData")->dump(),
            R"({"currencies":[{"id":"Coins","value":1}]})");
  EXPECT_EQ(restarted.Data().FindRecord("playerLevelData")->dump(), R"({"level":9})");
  EXPECT_EQ(restarted.Data().FindRecord("inboxData")->dump(), R"({"messages":[1]})");
}

TEST_F(TypedRecordsTest, TheDebugTextShowsTypedRecordsAsTheyAreNow) {
  auto& service = StartService<GameDataService>();
  service.RegisterRecord<LevelData>("playerLevelData").level = 12;
  // No Serialize call comes before this, so the 12 has to come from the live object and not from a
  // written save.
  EXPECT_NE(service.DebugGetDataJson().find(R"("playerLevelData":{"level":12})"), std::string::npos);
}

}  // namespace
}  // namespace hollin
