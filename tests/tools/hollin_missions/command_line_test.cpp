// The command line of hollin-missions: what it does not understand gets the usage and exit code 2.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/hollin_missions/hollin_missions_tool.h"

namespace hollin::tools {
namespace {

struct Line {
  const char* name;
  std::vector<std::string> args;
  const char* error;
};

TEST(HollinMissionsCommandLine, ALineNotUnderstoodPrintsTheUsageAndExitsWithTwo) {
  // A --content with a folder but no command is a different error from a --content at the end of
  // the line, where the folder itself is missing.
  const std::vector<Line> lines = {
      {"nothing", {}, "a command is missing"},
      {"only the content", {"--content", "/tmp"}, "a command is missing"},
      {"content without a folder", {"--content"}, "the folder after --content is missing"},
      {"unknown command", {"shuffle", "chain_orchard"}, "unknown command 'shuffle'"},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.name);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunHollinMissions(line.args, out, err), MISSIONS_NOT_UNDERSTOOD);
    EXPECT_EQ(out.str(), "");
    // The whole error text is compared, so the reason comes first and the usage follows it with
    // nothing between.
    EXPECT_EQ(err.str(), "hollin-missions: " + std::string(line.error) + "\n" + HollinMissionsUsage());
  }
}

TEST(HollinMissionsCommandLine, HelpPrintsEveryCommandOfTheTable) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunHollinMissions({"--help"}, out, err), MISSIONS_DONE);
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(out.str().starts_with("usage: hollin-missions [--content DIR] COMMAND"));
  // Goes through the tool's own table, so a command added there without a line in the help fails
  // here. The newline, the two spaces and the space after the name keep a longer name or a mention
  // in a sentence from matching.
  for (const MissionsCommand& command : MissionsCommands()) {
    EXPECT_NE(out.str().find("\n  " + std::string(command.name) + " "), std::string::npos) << command.name;
  }
}

}  // namespace
}  // namespace hollin::tools
