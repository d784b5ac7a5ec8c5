/*
 * Starts the ads SDK on broken placement tables and checks that each gives exactly one logged
 * error, naming the place of the fault, and leaves placement "A" unknown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/sdk/ads_fixture.h"

namespace platform::sdk::testing {
namespace {

// The content folder holds only the placement table of the case.
class MalformedPlacementTableTest : public AdsFixture {
 protected:
  void Configure(EngineOptions& options) override {
    options.contentDir = dataDir() / "content";
    // The folder has to exist before WriteTable, because an ofstream does not create directories.
    std::filesystem::create_directories(options.contentDir / "sdk");
  }
  void WriteTable(const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before Init. Opening it also empties the previous case's file.
    std::ofstream(dataDir() / "content" / ADS_PLACEMENTS_FILE) << text;
  }
};

TEST_F(MalformedPlacementTableTest, LogsTheFileAndPathAndNoPlacementHasInformation) {
  struct Case {
    const char* text;
    const char* path;
  };
  const Case cases[] = {
      {"{not json", "(document)"},
      {R"({"placements": {}})", "placements"},
      {R"({"placements": [{"name": "A", "rewardName": "Energy", "rewardAmount": "50"}]})",
       "placements[0].rewardAmount"},
      {R"({"placements": [{"name": "A", "rewardName": "E", "rewardAmount": 1}, {"name": "B", "rewardAmount": 1}]})",
       "placements[1].rewardName"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Restart();
    ClearLogs();
    WriteTable(c.text);
    Init();
    const auto errors = loggedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0],
                ::testing::HasSubstr("ads_placements.json is malformed at " + std::string(c.path)));
    // In the last case "A" itself is well formed and only the second entry is bad, so one bad
    // entry discards the whole table.
    EXPECT_EQ(sim->sdk().GetPlacementInfo("A"), std::nullopt);
  }
}

}  // namespace
}  // namespace platform::sdk::testing
