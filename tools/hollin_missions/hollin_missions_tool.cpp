#include "tools/hollin_missions/hollin_missions_tool.h"

#include <exception>
#include <optional>
#include <string_view>

#include "app/game_boot.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"
#include "tools/hollin_missions/analyze_command.h"
#include "tools/hollin_missions/chain_commands.h"

namespace hollin::tools {

const std::vector<MissionsCommand>& MissionsCommands() {
  // One row per command, in the order the usage lists them.
  static const std::vector<MissionsCommand> commands = {
      {"analyze", ANALYZE_USAGE, &RunAnalyzeCommand},
      {"assign-steps", "[--all] CHAIN  give the chain's configs world steps of its template",
       &AssignStepsCommand},
      {"randomize-text",
       "[--all] [--overwrite-texts] CHAIN  give the chain's configs titles and descriptions of its "
       "template (hand-written ones only with --overwrite-texts)",
       &RandomizeTextCommand},
      {"resize", "CHAIN N  make the chain hold N configs (the last one stays last)", &ResizeCommand},
  };
  return commands;
}

std::string HollinMissionsUsage() {
  std::string usage = "usage: hollin-missions [--content DIR] COMMAND [ARGUMENTS]\n";
  for (const MissionsCommand& command : MissionsCommands()) {
    usage += "  " + std::string(command.name) + " " + command.usage + "\n";
  }
  usage +=
      "  --content DIR   the designer content (default: content/ beside the binary or in the source "
      "tree)\n";
  return usage;
}

void LoadMissionsContent(const std::filesystem::path& contentDir) {
  app::RegisterGameTypes();
  platform::ContentRoot::SetPath(contentDir);
  platform::ConfigsCollection::Reload();
}

namespace {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<std::filesystem::path> contentDir;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      out << HollinMissionsUsage();
      return MISSIONS_DONE;
    }
    if (args[i] == "--content") {
      if (i + 1 == args.size()) throw MissionsUsageError("the folder after --content is missing");
      contentDir = args[++i];
      continue;
    }
    rest.push_back(args[i]);
  }
  if (rest.empty()) throw MissionsUsageError("a command is missing");
  const std::string name = rest.front();
  rest.erase(rest.begin());
  for (const MissionsCommand& command : MissionsCommands()) {
    if (name == command.name) {
      return command.run(rest, contentDir ? *contentDir : platform::ContentRoot::path(), out, err);
    }
  }
  throw MissionsUsageError("unknown command '" + name + "'");
}

}  // namespace

int RunHollinMissions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return Run(args, out, err);
  } catch (const MissionsUsageError& error) {
    err << "hollin-missions: " << error.what() << '\n' << HollinMissionsUsage();
    return MISSIONS_NOT_UNDERSTOOD;
  } catch (const std::exception& error) {
    err << "hollin-missions: " << error.what() << '\n';
    return MISSIONS_REFUSED;
  }
}

LogToStreams::LogToStreams(std::ostream& out, std::ostream& err, Mode mode) {
  platform::Debug::SetConsoleEnabled(false);
  listener_ = platform::Debug::AddListener(
      [&out, &err, mode](std::string_view message, std::string_view /*stack*/, platform::LogType type) {
        if (mode == Mode::Report || type == platform::LogType::Log) {
          out << message << '\n';
        } else if (type == platform::LogType::Warning) {
          err << "warning: " << message << '\n';
        } else {
          err << "error: " << message << '\n';
        }
      });
}

LogToStreams::~LogToStreams() {
  platform::Debug::RemoveListener(listener_);
  platform::Debug::SetConsoleEnabled(true);
}

}  // namespace hollin::tools
