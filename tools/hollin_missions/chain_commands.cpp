#include "tools/hollin_missions/chain_commands.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "missions/configs/mission_chain.h"
#include "missions/templates/mission_chain_templates.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/read_file.h"
#include "tools/hollin_missions/hollin_missions_tool.h"

namespace hollin::tools {
namespace {

namespace json = platform::json;

struct ChainArguments {
  std::string chain;
  bool all = false;
  std::vector<std::string> positional;
};

// The flags a command takes, then its positional arguments; anything else is not understood.
ChainArguments ReadArguments(const std::vector<std::string>& args, bool takesAll, std::size_t positionals,
                             const char* what) {
  ChainArguments result;
  for (const std::string& arg : args) {
    if (takesAll && arg == "--all") {
      result.all = true;
    } else if (arg.starts_with("--")) {
      throw MissionsUsageError("unknown option '" + arg + "'");
    } else {
      result.positional.push_back(arg);
    }
  }
  if (result.positional.size() < positionals) throw MissionsUsageError(std::string(what) + " is missing");
  if (result.positional.size() > positionals) {
    throw MissionsUsageError("unexpected argument '" + result.positional[positionals] + "'");
  }
  result.chain = result.positional.front();
  return result;
}

// The chain as the collection read it, with its file's document.
struct LoadedChain {
  MissionChain* chain = nullptr;
  std::filesystem::path file;
  json::Value document;
};

LoadedChain LoadChain(const std::string& name, const std::filesystem::path& contentDir) {
  LoadMissionsContent(contentDir);
  const auto& collection = platform::ConfigsCollection::Get();
  auto* chain = dynamic_cast<MissionChain*>(collection.FindByName(name));
  if (chain == nullptr) {
    throw std::runtime_error("no mission chain named '" + name + "' in " +
                             (contentDir / "configs" / "collection.json").string());
  }
  LoadedChain loaded{chain, collection.FileOf(name), {}};
  const std::optional<std::string> text = platform::ReadWholeFile(loaded.file);
  if (!text) throw std::runtime_error("cannot read " + loaded.file.string());
  loaded.document = json::detail::ParseText(*text);
  return loaded;
}

// Writes the document back when one of its values changed; says which it was.
void WriteBack(const LoadedChain& loaded, const json::Value& before, std::ostream& out) {
  if (loaded.document == before) {
    out << loaded.file.string() << ": unchanged\n";
    return;
  }
  std::ofstream file(loaded.file, std::ios::binary | std::ios::trunc);
  file << loaded.document.dump(2, ' ', false, json::Value::error_handler_t::strict) << '\n';
  file.close();
  if (!file) throw std::runtime_error("cannot write " + loaded.file.string());
  out << loaded.file.string() << ": written\n";
}

// A new config as the writer writes it, with its unset references as null: the writer's run-time
// instance ids mean nothing in a file.
json::Value NewConfig() {
  std::function<void(json::Value&)> scrub = [&scrub](json::Value& value) {
    if (value.is_object() && value.size() == 1 && value.contains("instanceID")) {
      value = nullptr;
    } else if (value.is_structured()) {
      for (json::Value& member : value) scrub(member);
    }
  };
  json::Value config = json::ToValue(MissionConfig());
  scrub(config);
  return config;
}

json::Value& ConfigsOf(json::Value& document) {
  if (!document.is_object()) throw std::runtime_error("the chain file does not hold an object");
  json::Value& configs = document["missionConfigs"];
  if (configs.is_null()) configs = json::Value::array();
  return configs;
}

// Runs a command that changes configs in place, then sets in the file the fields `copy` names for
// every config whose fields changed, and the seed when it was chosen now.
int RunOnConfigs(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                 std::ostream& out, std::ostream& err,
                 const std::function<void(MissionChain&, bool)>& command,
                 const std::function<void(const MissionConfig& before, const MissionConfig& after,
                                          json::Value& entry)>& copy) {
  const ChainArguments arguments = ReadArguments(args, true, 1, "the chain");
  const LogToStreams log(out, err, LogToStreams::Mode::Tagged);
  LoadedChain loaded = LoadChain(arguments.chain, contentDir);
  const json::Value before = loaded.document;
  MissionChain& chain = *loaded.chain;
  const std::vector<MissionConfig> configsBefore = chain.missionConfigs;
  const int seedBefore = chain.randomSeed;

  command(chain, arguments.all);

  if (chain.randomSeed != seedBefore) loaded.document["randomSeed"] = chain.randomSeed;
  json::Value& entries = ConfigsOf(loaded.document);
  for (std::size_t i = 0; i < chain.missionConfigs.size() && i < entries.size(); ++i) {
    copy(configsBefore[i], chain.missionConfigs[i], entries[i]);
  }
  WriteBack(loaded, before, out);
  return MISSIONS_DONE;
}

}  // namespace

int AssignStepsCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                       std::ostream& out, std::ostream& err) {
  return RunOnConfigs(
      args, contentDir, out, err,
      [](MissionChain& chain, bool all) {
        SubtractiveTemplateRandom random;
        RandomizeContainers(chain, all, random);
      },
      [](const MissionConfig& before, const MissionConfig& after, json::Value& entry) {
        if (before.togglingStep == after.togglingStep || after.togglingStep == nullptr) return;
        entry["togglingStep"] = json::Value{{"$asset", after.togglingStep->name()}};
      });
}

int RandomizeTextCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                         std::ostream& out, std::ostream& err) {
  return RunOnConfigs(
      args, contentDir, out, err,
      [](MissionChain& chain, bool all) {
        SubtractiveTemplateRandom random;
        RandomizeText(chain, all, random);
      },
      [](const MissionConfig& before, const MissionConfig& after, json::Value& entry) {
        if (before.missionTitle != after.missionTitle) entry["missionTitle"] = after.missionTitle;
        if (before.missionDesc != after.missionDesc) entry["missionDesc"] = after.missionDesc;
      });
}

int ResizeCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                  std::ostream& out, std::ostream& err) {
  const ChainArguments arguments = ReadArguments(args, false, 2, "the chain and the number of configs");
  const std::string& text = arguments.positional[1];
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw MissionsUsageError("the number of configs '" + text + "' is not a whole number");
  }
  const LogToStreams log(out, err, LogToStreams::Mode::Tagged);
  LoadedChain loaded = LoadChain(arguments.chain, contentDir);
  const json::Value before = loaded.document;
  MissionChain& chain = *loaded.chain;

  ResizeMissionList(chain, count);
  ResizeKeepingLast(ConfigsOf(loaded.document).get_ref<json::Value::array_t&>(), count, &NewConfig);
  if (chain.missionAmountToGenerate != count) {
    chain.missionAmountToGenerate = count;
    loaded.document["missionAmountToGenerate"] = count;
  }
  WriteBack(loaded, before, out);
  return MISSIONS_DONE;
}

}  // namespace hollin::tools
