// hollin-missions analyze over the game's real content: the report's lines and its summary.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/text/strings.h"
#include "tools/hollin_missions/hollin_missions_tool.h"

namespace hollin::tools {
namespace {

struct Report {
  int code;
  std::vector<std::string> lines;
  std::string err;
};

// Runs the tool in this process on the source tree's content, with the given options after the
// command's name. Empty lines are dropped, so a newline at the end of the output leaves the
// summary as the last line.
Report Analyze(std::vector<std::string> options) {
  std::vector<std::string> args = {"--content", std::string(HOLLIN_SOURCE_DIR) + "/content", "analyze"};
  args.insert(args.end(), options.begin(), options.end());
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunHollinMissions(args, out, err);
  return {code, platform::Split(out.str(), '\n', platform::SplitOptions::RemoveEmptyEntries), err.str()};
}

// The sentence about missions that could not be analyzed is optional, but its count may not be
// zero when it appears; the imbalanced count may be 0. regex_match takes the whole line, so the
// space after the last full stop has to be there too.
const std::regex SUMMARY(
    "A total of <color=#00FFFF>[1-9][0-9]*</color> missions were found\\. "
    "(<color=#FF0000>[1-9][0-9]*</color> could not be analyzed\\. )?"
    "<color=#(00FFFF|FFFF00)>[0-9]+</color> of them were found to be imbalanced\\. ");
// Left open after the colour tag, so that a test can append an id and the closing tag to look for
// one mission.
const std::string MISSION_LINE = "ID: <color=#00FF00>";
const std::string IMBALANCED = "<color=#FFFF00>[IMBALANCED]</color> ";

TEST(HollinMissionsAnalyze, ReportsEveryMissionOfTheRealContentAndEndsWithTheSummary) {
  const Report full = Analyze({});
  ASSERT_EQ(full.code, MISSIONS_DONE) << full.err;
  EXPECT_EQ(full.err, "");
  ASSERT_FALSE(full.lines.empty());
  EXPECT_TRUE(std::regex_match(full.lines.back(), SUMMARY)) << full.lines.back();
  // Every line but the summary is one mission's; the market's chain sits in a sub-graph.
  std::vector<std::string> flagged;
  bool market = false;
  // Written as i + 1 < size to leave out the last line, the summary, without subtracting from an
  // unsigned size.
  for (std::size_t i = 0; i + 1 < full.lines.size(); ++i) {
    const std::string& line = full.lines[i];
    EXPECT_NE(line.find(MISSION_LINE), std::string::npos) << line;
    if (line.find(MISSION_LINE + "market_01</color>") != std::string::npos) market = true;
    if (line.starts_with(IMBALANCED)) flagged.push_back(line);
  }
  EXPECT_TRUE(market);

  // Only the flagged lines and the same count; a stricter threshold flags at least as many.
  const Report quiet = Analyze({"--imbalanced-only"});
  ASSERT_EQ(quiet.code, MISSIONS_DONE) << quiet.err;
  // The flagged lines must come in the same order as in the full report, followed by the very same
  // summary: the option hides lines but does not change the counts.
  std::vector<std::string> expected = flagged;
  expected.push_back(full.lines.back());
  EXPECT_EQ(quiet.lines, expected);

  const Report strict = Analyze({"--imbalanced-only", "--energy-per-xp", "1"});
  ASSERT_EQ(strict.code, MISSIONS_DONE) << strict.err;
  // Both reports end with one summary line, so comparing their sizes compares the numbers of
  // flagged missions.
  EXPECT_GE(strict.lines.size(), quiet.lines.size());
}

TEST(HollinMissionsAnalyze, TheGeneratorTableComesFirstWhenAskedFor) {
  const Report run = Analyze({"--generators", "--imbalanced-only"});
  ASSERT_EQ(run.code, MISSIONS_DONE) << run.err;
  ASSERT_FALSE(run.lines.empty());
  // The leading space tells a generator's row from a mission's line, which under this option
  // starts with the imbalanced mark.
  EXPECT_TRUE(run.lines.front().starts_with(" <color=#00FF00>")) << run.lines.front();
  EXPECT_NE(run.lines.front().find("</color> 1 energy: <color=#00FFFF>"), std::string::npos)
      << run.lines.front();
  EXPECT_TRUE(std::regex_match(run.lines.back(), SUMMARY)) << run.lines.back();
}

TEST(HollinMissionsAnalyze, OptionsItDoesNotUnderstandExitWithTwo) {
  const std::vector<std::vector<std::string>> lines = {
      {"--energy-per-xp"},     {"--energy-per-xp", "0"}, {"--energy-per-xp", "four"},
      {"--finite-generators"}, {"--everything"},
  };
  for (const auto& options : lines) {
    // A missing value, a zero, a word in place of a number and an unknown option all end alike:
    // the reason goes to the error stream and no part of a report is printed.
    const Report run = Analyze(options);
    EXPECT_EQ(run.code, MISSIONS_NOT_UNDERSTOOD) << options.front();
    EXPECT_TRUE(run.lines.empty());
    EXPECT_TRUE(run.err.starts_with("hollin-missions: ")) << run.err;
  }
}

}  // namespace
}  // namespace hollin::tools
