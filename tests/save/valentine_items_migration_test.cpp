/*
 * Runs a signed version 6 save through the load and checks that items whose template id starts
 * with "valentine" are gone while their neighbours stay. The first test parses the text in memory.
 * The second puts the same text on disk and starts the service twice over it, since the legacy
 * "extraInventory" record has to outlast a load and a save until something removes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "save/game_data/game_state_files.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

// A version 6 save with valentine items on every kind of saved board and queue, the legacy stash
// included.
constexpr const char* VERSION_6_FIXTURE =
    R"({"version":6,"lastRecordedUtcTime":7,"playerInfoData":{},)"
    R"("inventoryData":{"inventory":{"size":4,"columns":2,"items":[)"
    R"({"templateId":"wood_2","position":0},{"templateId":"valentine_heart_1","position":1}]}},)"
    R"("itemQueueData":{"items":[{"templateId":"valentine_rose_3","position":-1},)"
    R"({"templateId":"stone_1","position":-1}]},)"
    R"("mergeGridsData":{"mergeGrids":[{"gridName":"extra_inventory",)"
    R"("inventory":{"size":2,"columns":2,"items":[{"templateId":"valentine_box_2","position":0}]},)"
    R"("itemQueue":{"items":[]}}]},)"
    R"("extraInventory":{"size":20,"columns":5,"items":[{"templateId":"valentine_heart_2","position":3},)"
    R"({"templateId":"avalentine_1","position":4}]}})";

// Joins the ids in array order with a space after each, so one string comparison checks content
// and order. An empty list gives "".
std::string TemplateIds(const platform::json::Value& holder) {
  std::string ids;
  for (const auto& item : holder.at("items")) ids += item.at("templateId").get<std::string>() + " ";
  return ids;
}

class ValentineMigrationTest : public testing::GameServicesFixture {};

TEST_F(ValentineMigrationTest, RemovesValentineItemsFromEveryBoardAndQueue) {
  const ReadGameDataResult result =
      ParseGameDataJson(VERSION_6_FIXTURE, ComputeGameStateChecksum(VERSION_6_FIXTURE));
  ASSERT_EQ(result.status, ReadGameDataStatus::Success);
  const GameData& data = result.data;
  EXPECT_EQ(TemplateIds(data.FindRecord("inventoryData")->at("inventory")), "wood_2 ");
  EXPECT_EQ(TemplateIds(*data.FindRecord("itemQueueData")), "stone_1 ");
  EXPECT_EQ(TemplateIds(data.FindRecord("mergeGridsData")->at("mergeGrids")[0].at("inventory")), "");
  EXPECT_EQ(TemplateIds(*data.FindRecord("extraInventory")), "avalentine_1 ") << "prefix, not substring";
  // The fixture's playerInfoData is an empty object, so this value has to be filled in while the
  // save is read.
  EXPECT_EQ(data.FindRecord("playerInfoData")->at("clientversion"), "2.15");
}

TEST_F(ValentineMigrationTest, TheLegacyStashStaysUntilTheBoardTakesIt) {
  const fs::path main = platform::Application::persistentDataPath() / "gameStateData.json";
  std::ofstream(main, std::ios::binary) << VERSION_6_FIXTURE;
  // The checksum's name is the whole save name plus ".chk". Both streams are temporaries that
  // close at the end of their statement, so the files are complete before the service starts.
  std::ofstream(main.string() + ".chk", std::ios::binary) << ComputeGameStateChecksum(VERSION_6_FIXTURE);
  {
    auto& service = StartService<GameDataService>();
    ASSERT_NE(service.Data().FindRecord("extraInventory"), nullptr);
    EXPECT_EQ(service.Data().FindRecord("extraInventory")->at("size"), 20);
    // Saving before the board took it keeps it.
    ASSERT_TRUE(service.Serialize(false));
    // Ends the first run, so the next start has to read back the file that was just saved.
    Services::Clear();
  }
  auto& service = StartService<GameDataService>();
  ASSERT_NE(service.Data().FindRecord("extraInventory"), nullptr);
  service.Data().RemoveRecord("extraInventory");
  ASSERT_TRUE(service.Serialize(false));
  EXPECT_EQ(ReadWholeFile(main)->find("extraInventory"), std::string::npos);
}

}  // namespace
}  // namespace hollin
