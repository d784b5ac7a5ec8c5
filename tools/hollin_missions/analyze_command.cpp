/*
 * Reports how a content folder's missions balance energy against xp. RunAnalyzeCommand parses its
 * options before it loads anything, so a mistyped option fails at once. It then sets up the log,
 * the content and the config service, in that order, and hands the graph's nodes to a
 * MissionBalanceAnalyzer. The log is declared before the service and so outlives it.
 */
#include "tools/hollin_missions/analyze_command.h"

#include "frame/configs/config_service.h"
#include "frame/services/services.h"
#include "missions/analysis/mission_balance_analyzer.h"
#include "missions/graph/mission_graph.h"
#include "platform/engine/text/parse.h"
#include "platform/engine/text/strings.h"
#include "tools/hollin_missions/hollin_missions_tool.h"

namespace hollin::tools {

namespace {

// ANALYZE_USAGE's header also states this default as 4; change both together.
constexpr int DEFAULT_ENERGY_PER_XP = 4;

struct AnalyzeOptions {
  bool imbalancedOnly = false;
  bool generators = false;
  int energyPerXp = DEFAULT_ENERGY_PER_XP;
  std::vector<std::string> finiteGenerators;
};

// A repeated option keeps its last value; a second --finite-generators replaces the first list and
// does not add to it.
AnalyzeOptions ParseOptions(const std::vector<std::string>& args) {
  AnalyzeOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--imbalanced-only") {
      options.imbalancedOnly = true;
    } else if (arg == "--generators") {
      options.generators = true;
    } else if (arg == "--energy-per-xp") {
      // Guards the ++i below, which steps onto the option's value so that the loop does not read
      // it as an option.
      if (i + 1 == args.size()) throw MissionsUsageError("the number after --energy-per-xp is missing");
      // Below 1 the threshold 1 / N would flag nothing or everything.
      const auto value = platform::TryParseInt(args[++i]);
      if (!value || *value < 1) {
        throw MissionsUsageError("--energy-per-xp takes a whole number of 1 or more, not '" + args[i] + "'");
      }
      options.energyPerXp = *value;
    } else if (arg == "--finite-generators") {
      if (i + 1 == args.size())
        throw MissionsUsageError("the families after --finite-generators are missing");
      // Blanks and empty parts are dropped: "a, b,,c" gives a, b and c.
      options.finiteGenerators = platform::Split(args[++i], ',', platform::SplitOptions::TrimAndRemoveEmpty);
    } else {
      throw MissionsUsageError("analyze does not take '" + arg + "'");
    }
  }
  return options;
}

// The config service for the run; a registry this command filled is emptied again afterwards.
class ConfigServiceForRun {
 public:
  // Remembers whether the service was already there, since only one registered here may be removed
  // at the end.
  ConfigServiceForRun() : registered_(!ConfigService::Exists()) {
    if (registered_) Services::Register<ConfigService>();
  }
  ~ConfigServiceForRun() {
    // Clear names no service, so it runs only when the count shows that nothing else has been
    // registered meanwhile.
    if (registered_ && Services::Count() == 1) Services::Clear();
  }
  // A copy would run the clean-up a second time.
  ConfigServiceForRun(const ConfigServiceForRun&) = delete;
  ConfigServiceForRun& operator=(const ConfigServiceForRun&) = delete;

 private:
  bool registered_;
};

}  // namespace

int RunAnalyzeCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                      std::ostream& out, std::ostream& err) {
  const AnalyzeOptions options = ParseOptions(args);
  const LogToStreams log(out, err, LogToStreams::Mode::Report);
  LoadMissionsContent(contentDir);
  ConfigServiceForRun service;

  MissionGraph& graph = const_cast<MissionGraph&>(ConfigService::Get().Load<MissionGraph>("MissionGraph"));
  MissionBalanceAnalyzer analyzer(false, options.imbalancedOnly, options.energyPerXp,
                                  graph.GetMissionNodes().ToVector(), options.finiteGenerators);
  // Comes before the mission report because the generator table is to be printed first.
  if (options.generators) analyzer.LogGeneratorInfo();
  analyzer.LogMissionInfo();
  return MISSIONS_DONE;
}

}  // namespace hollin::tools
