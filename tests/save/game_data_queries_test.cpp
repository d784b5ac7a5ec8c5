/*
 * Feeds small JSON documents to the mission and level queries and compares the answers, including
 * those for missing, misshapen or partly bad records. A query gives an empty list or 0 where it
 * can't read a value, and an error in the log tells bad data from data that is just absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/json.h"
#include "save/game_data/game_data.h"
#include "save/game_data/game_data_queries.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using Ids = std::vector<std::string>;

class GameDataQueriesTest : public testing::GameServicesFixture {};

TEST_F(GameDataQueriesTest, AnswerFromTheSavedMissionAndLevelRecords) {
  struct Case {
    const char* name;
    const char* document;
    Ids completed;
    Ids active;
    int level;
    bool logsError;
  };
  // Repeated completed ids stay repeated and in order. In the third row m3, completed and at phase
  // 1000, is not active, while m5 is active without having a phase. A level of -1 answers 0.
  const Case cases[] = {
      {"a new document", R"({"missionGameData":{},"playerLevelData":{}})", {}, {}, 0, false},
      {"no records at all", R"({})", {}, {}, 0, false},
      {"saved progress",
       R"({"missionGameData":{"completedMissionIds":["m1","m3","m1"],"missionProgressDataList":[)"
       R"({"missionId":"m2","missionPhase":100},{"missionId":"m3","missionPhase":1000},)"
       R"({"missionId":"m4","missionPhase":0},{"missionId":"m5"},{"missionId":"m6","missionPhase":200}]},)"
       R"("playerLevelData":{"level":7}})",
       {"m1", "m3", "m1"},
       {"m2", "m4", "m5", "m6"},
       7,
       false},
      {"wrong shapes answer as empty",
       R"({"missionGameData":{"completedMissionIds":"m1","missionProgressDataList":{}},)"
       R"("playerLevelData":{"level":"7"}})",
       {},
       {},
       0,
       true},
      {"bad entries are skipped",
       R"({"missionGameData":{"completedMissionIds":["m1",4],"missionProgressDataList":[)"
       R"({"missionPhase":100},{"missionId":"m2","missionPhase":100}]},"playerLevelData":{"level":-1}})",
       {"m1"},
       {"m2"},
       0,
       true},
      {"a record that is not an object", R"({"missionGameData":[1],"playerLevelData":3})", {}, {}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is shared by the rows, so an error of an earlier row would count for this one.
    ClearLogs();
    const GameData data = GameData::FromValue(platform::json::detail::ParseText(c.document));
    const GameDataQueries queries(data);
    EXPECT_EQ(queries.CompletedMissions(), c.completed);
    EXPECT_EQ(queries.ActiveMissions(), c.active);
    EXPECT_EQ(queries.GetPlayerLevel(), c.level);
    EXPECT_EQ(!loggedErrors().empty(), c.logsError);
  }
}

}  // namespace
}  // namespace hollin
