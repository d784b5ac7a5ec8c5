/*
 * Pins the save format to the byte: a fixed JSON text and its checksum are put on disk as a main
 * save, loaded through GameStateFiles and written again, and the main and backup pairs must both
 * come out identical to the input. A change in key order, number formatting or character escaping
 * anywhere between parsing and ToJson shows up as a difference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/application.h"
#include "save/game_data/game_state_files.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

// A save as the build before saves were written straight from the records wrote it, with its checksum:
// escaped and replaced characters, numbers at their limits, a wide object, unknown records in their order.
constexpr const char* EARLIER_SAVE =
    R"json({"version":10,"dataCreationTimestamp":1700000000,"lastRecordedUtcTime":1700000123,"deviceId":"d\u00e)json"
    R"json(9vice-\ud83c\udf44","playerInfoData":{"name":"Zo\u00eb \"the\" \\ merger\n\t\u0001","broken":"bad\uf)json"
    R"json(ffd\ufffd utf8"},"inventoryData":{},"itemQueueData":{},"mergeGridsData":{"grids":[[[1]]]},"mergeFami)json"
    R"json(lyTierData":{},"dynamicItemDatabaseModel":{"byId":{"item_34":{"n":40,"f":13.333333333333334},"item_2)json"
    R"json(7":{"n":39,"f":13.0},"item_20":{"n":38,"f":12.666666666666666},"item_13":{"n":37,"f":12.333333333333)json"
    R"json(334},"item_6":{"n":36,"f":12.0},"item_40":{"n":35,"f":11.666666666666666},"item_33":{"n":34,"f":11.3)json"
    R"json(33333333333334},"item_26":{"n":33,"f":11.0},"item_19":{"n":32,"f":10.666666666666666},"item_12":{"n")json"
    R"json(:31,"f":10.333333333333334},"item_5":{"n":30,"f":10.0},"item_39":{"n":29,"f":9.666666666666666},"ite)json"
    R"json(m_32":{"n":28,"f":9.333333333333334},"item_25":{"n":27,"f":9.0},"item_18":{"n":26,"f":8.666666666666)json"
    R"json(666},"item_11":{"n":25,"f":8.333333333333334},"item_4":{"n":24,"f":8.0},"item_38":{"n":23,"f":7.6666)json"
    R"json(66666666667},"item_31":{"n":22,"f":7.333333333333333},"item_24":{"n":21,"f":7.0},"item_17":{"n":20,")json"
    R"json(f":6.666666666666667},"item_10":{"n":19,"f":6.333333333333333},"item_3":{"n":18,"f":6.0},"item_37":{)json"
    R"json("n":17,"f":5.666666666666667},"item_30":{"n":16,"f":5.333333333333333},"item_23":{"n":15,"f":5.0},"i)json"
    R"json(tem_16":{"n":14,"f":4.666666666666667},"item_9":{"n":13,"f":4.333333333333333},"item_2":{"n":12,"f":)json"
    R"json(4.0},"item_36":{"n":11,"f":3.6666666666666665},"item_29":{"n":10,"f":3.3333333333333335},"item_22":{)json"
    R"json("n":9,"f":3.0},"item_15":{"n":8,"f":2.6666666666666665},"item_8":{"n":7,"f":2.3333333333333335},"ite)json"
    R"json(m_1":{"n":6,"f":2.0},"item_35":{"n":5,"f":1.6666666666666667},"item_28":{"n":4,"f":1.333333333333333)json"
    R"json(3},"item_21":{"n":3,"f":1.0},"item_14":{"n":2,"f":0.6666666666666666},"item_7":{"n":1,"f":0.33333333)json"
    R"json(33333333}}},"playerLevelData":{},"currencyData":{"numbers":[0.1,-0.0,1e+300,5e-324,123456789012345,1)json"
    R"json(8446744073709551615,-9223372036854775808,null,true,false]},"energyData":{},"buyableListData":{},"lim)json"
    R"json(itedAdsData":{},"piggyBankData":{},"missionGameData":{},"dailyMissionData":{},"vendorDataList":{},"s)json"
    R"json(hopData":{},"mergeEventsData":{},"liveOpsActivitiesData":{},"tutorialData":{},"hollinData":[],"zzFut)json"
    R"json(ureRecord":{"b":{"c":[],"a":{}},"a":"\u20ac"},"aaAnotherFuture":[1,"two",{"three":3}]})json";
// Belongs to the exact bytes of EARLIER_SAVE, which the compiler joins from adjacent literals into
// one text without line breaks. Changing a single character there makes the two disagree, and the
// guard at the start of the test then skips it.
constexpr const char* EARLIER_CHECKSUM = "36DCD10ABD94A07713A379509AE48CB2";

class SaveFormatTest : public testing::GameServicesFixture {};

// The earlier build's save loads, and saving it again writes the same bytes and checksum, so the earlier
// build's reader (main file checked against its checksum file) reads what this build writes.
TEST_F(SaveFormatTest, AnEarlierBuildsSaveLoadsAndIsWrittenBackByteForByte) {
  // The checksum depends on a salt built into the program. With a different one the stored
  // checksum could not match, and loading would fail for a reason that has nothing to do with the
  // format.
  if (ComputeGameStateChecksum(EARLIER_SAVE) != EARLIER_CHECKSUM) GTEST_SKIP() << "built with another salt";
  const fs::path folder = platform::Application::persistentDataPath() / "format_test";
  fs::create_directories(folder);
  GameStateFiles files(PathConstants::ForSlot(folder, 0));
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before Load reads it. Binary mode keeps the bytes as given.
  std::ofstream(files.Paths().main, std::ios::binary) << EARLIER_SAVE;
  std::ofstream(files.Paths().MainChecksum(), std::ios::binary) << EARLIER_CHECKSUM;

  GameStateLoad load = files.Load();
  ASSERT_EQ(load.result.status, ReadGameDataStatus::Success);
  ASSERT_EQ(load.source, GameStateSource::Main);
  EXPECT_EQ(load.result.data.deviceId, "d\xc3\xa9vice-\xf0\x9f\x8d\x84");
  ASSERT_EQ(files.Write(load.result.data.ToJson()), "");

  // Numbers are the delicate part: 13.0 must not shrink to 13, -0.0 keeps its sign, and
  // 18446744073709551615 needs an unsigned 64-bit integer, since a double would round it.
  EXPECT_EQ(ReadWholeFile(files.Paths().main), EARLIER_SAVE);
  EXPECT_EQ(ReadWholeFile(files.Paths().MainChecksum()), EARLIER_CHECKSUM);
  EXPECT_EQ(ReadWholeFile(files.Paths().backup), EARLIER_SAVE);
  EXPECT_EQ(ReadWholeFile(files.Paths().BackupChecksum()), EARLIER_CHECKSUM);
}

}  // namespace
}  // namespace hollin
