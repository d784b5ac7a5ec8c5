/*
 * Edits a mission chain's file for three commands: assigning steps, drawing texts and resizing the
 * list. Each one reads its arguments, loads the content, changes the chain in memory and carries
 * only the affected fields over to the JSON document read from the file, which WriteBack saves if
 * it differs. The chain itself is never serialised whole, so keys a command does not touch keep
 * their values. The first two share RunOnConfigs, which pairs configs with file entries by index;
 * resizing changes the number of entries and so has its own sequence.
 */
#include "tools/hollin_missions/chain_commands.h"

#include <charconv>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

#include "missions/configs/mission_chain.h"
#include "missions/templates/mission_chain_templates.h"
#include "missions/templates/missions_template_config.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/read_file.h"
#include "tools/hollin_missions/hollin_missions_tool.h"

namespace hollin::tools {
namespace {

namespace json = platform::json;

constexpr std::string_view ALL_FLAG = "--all";
constexpr std::string_view OVERWRITE_TEXTS_FLAG = "--overwrite-texts";

// `chain` repeats the first positional argument. The transparent std::less<> lets Has look up a
// string_view without building a string.
struct ChainArguments {
  std::string chain;
  std::set<std::string, std::less<>> flags;
  std::vector<std::string> positional;

  bool Has(std::string_view flag) const { return flags.contains(flag); }
};

// The flags a command takes, then its positional arguments; anything else is not understood.
ChainArguments ReadArguments(const std::vector<std::string>& args, const std::set<std::string_view>& takes,
                             std::size_t positionals, const char* what) {
  // Flags and positional arguments may come in any order, and a repeated flag counts once.
  ChainArguments result;
  for (const std::string& arg : args) {
    if (takes.contains(arg)) {
      result.flags.insert(arg);
    } else if (arg.starts_with("--")) {
      throw MissionsUsageError("unknown option '" + arg + "'");
    } else {
      result.positional.push_back(arg);
    }
  }
  if (result.positional.size() < positionals) throw MissionsUsageError(std::string(what) + " is missing");
  if (result.positional.size() > positionals) {
    // The index `positionals` is that of the first argument too many: with one expected,
    // positional[1] is named.
    throw MissionsUsageError("unexpected argument '" + result.positional[positionals] + "'");
  }
  // Needs `positionals` to be at least 1, or front() could meet an empty vector.
  result.chain = result.positional.front();
  return result;
}

// The chain as the collection read it, with its file's document.
struct LoadedChain {
  // Points at the collection's own object, so a command's changes are made there; nothing here
  // deletes it.
  MissionChain* chain = nullptr;
  std::filesystem::path file;
  json::Value document;
};

// The same chain is held twice, as an object to run commands on and as the document to write back.
// The two are separate, so a change to one must be carried over to the other.
LoadedChain LoadChain(const std::string& name, const std::filesystem::path& contentDir) {
  LoadMissionsContent(contentDir);
  const auto& collection = platform::ConfigsCollection::Get();
  // Null for an unknown name and also for a config of another type; both get the same message.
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
  // Compares values, not text, so a file with other indentation is left alone while its values are
  // the same. Once a value differs, the whole file is written with an indent of 2.
  if (loaded.document == before) {
    out << loaded.file.string() << ": unchanged\n";
    return;
  }
  // Through a temporary and a rename: a failed or interrupted write leaves the designer's file whole.
  namespace fs = std::filesystem;
  // A content file keeps the access it had.
  std::error_code error;
  // With an error code status does not throw; on failure the permissions are unknown and the
  // owner-only mode below takes their place.
  fs::perms mode = fs::status(loaded.file, error).permissions();
  if (mode == fs::perms::unknown) mode = platform::OWNER_ONLY_FILE;
  // The strict handler throws on invalid UTF-8 while the arguments are still being built, so the
  // file has not been touched by then.
  const std::string failure = platform::WriteFileAtomically(
      loaded.file, loaded.document.dump(2, ' ', false, json::Value::error_handler_t::strict) + '\n', {},
      mode);
  if (!failure.empty()) throw std::runtime_error("cannot write " + loaded.file.string() + ": " + failure);
  out << loaded.file.string() << ": written\n";
}

// A new config as the writer writes it, with its unset references as null: the writer's run-time
// instance ids mean nothing in a file.
json::Value NewConfig() {
  // Recursive, hence a std::function that captures itself by reference. An object whose only key
  // is instanceID becomes null, so {"instanceID": 0} is replaced, while an object with further
  // keys is kept and searched inside.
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

// Returns a reference into `document`, so changes to it are changes to what WriteBack saves.
// Indexing adds an absent key as null, which then becomes an empty array.
json::Value& ConfigsOf(json::Value& document) {
  if (!document.is_object()) throw std::runtime_error("the chain file does not hold an object");
  json::Value& configs = document["missionConfigs"];
  if (configs.is_null()) configs = json::Value::array();
  return configs;
}

// Runs a command that changes configs in place, then sets in the file the fields `copy` names for
// every config whose fields changed, and the seed when it was chosen now.
int RunOnConfigs(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                 std::ostream& out, std::ostream& err, const std::set<std::string_view>& flags,
                 const std::function<void(MissionChain&, const ChainArguments&)>& command,
                 const std::function<void(const MissionConfig& before, const MissionConfig& after,
                                          json::Value& entry)>& copy) {
  // Arguments are checked before the content is loaded, so a usage error costs no load.
  const ChainArguments arguments = ReadArguments(args, flags, 1, "the chain");
  const LogToStreams log(out, err, LogToStreams::Mode::Tagged);
  LoadedChain loaded = LoadChain(arguments.chain, contentDir);
  // These three are copies, taken before the command runs; references would follow its changes and
  // show no difference.
  const json::Value before = loaded.document;
  MissionChain& chain = *loaded.chain;
  const std::vector<MissionConfig> configsBefore = chain.missionConfigs;
  const int seedBefore = chain.randomSeed;

  command(chain, arguments);

  if (chain.randomSeed != seedBefore) loaded.document["randomSeed"] = chain.randomSeed;
  json::Value& entries = ConfigsOf(loaded.document);
  // Stops at the shorter of the two lists. configsBefore has no check of its own, so a command
  // passed here must not lengthen missionConfigs.
  for (std::size_t i = 0; i < chain.missionConfigs.size() && i < entries.size(); ++i) {
    copy(configsBefore[i], chain.missionConfigs[i], entries[i]);
  }
  WriteBack(loaded, before, out);
  return MISSIONS_DONE;
}

// A text is the template's when one of its definitions lists it; a config's default text is nobody's.
bool IsWrittenByHand(const MissionChain& chain, const std::string& text, bool isTitle) {
  // Asks a default-constructed config for its texts, so the test follows any change to those
  // defaults.
  const MissionConfig defaults;
  if (text.empty() || text == (isTitle ? defaults.missionTitle : defaults.missionDesc)) return false;
  // With no template config there is no list a text could have come from, so any other text counts
  // as written by hand.
  if (chain.missionsTemplateConfig == nullptr) return true;
  for (const MissionTemplateDefinition& definition : chain.missionsTemplateConfig->templateDefinitions) {
    if (definition.textLists == nullptr) continue;
    for (const MissionText& drawn : definition.textLists->missionText) {
      // Only an exact match counts: a drawn title "Chop wood" that someone changed to "Chop wood!"
      // is in no list and so is protected.
      if (text == (isTitle ? drawn.title : drawn.description)) return false;
    }
  }
  return true;
}

// Refuses, naming the configs, when the draw would replace a text someone wrote: those are replaced only
// when the command is told so.
void RefuseToReplaceHandWrittenTexts(const MissionChain& chain, const std::vector<MissionConfig>& before,
                                     bool all) {
  // Collects every affected config before throwing, so that one run names them all.
  std::string configs;
  for (std::size_t i = 0; i < chain.missionConfigs.size() && i < before.size(); ++i) {
    const MissionConfig& was = before[i];
    const MissionConfig& now = chain.missionConfigs[i];
    // Both parts are needed: a text the draw left as it was is no loss, and a replaced template or
    // default text is nobody's work. Title and description are judged apart, and either one is
    // enough to name the config.
    const bool title = was.missionTitle != now.missionTitle && IsWrittenByHand(chain, was.missionTitle, true);
    const bool desc = was.missionDesc != now.missionDesc && IsWrittenByHand(chain, was.missionDesc, false);
    if (!title && !desc) continue;
    if (!configs.empty()) configs += ", ";
    // A config without an id is named by its position, counted from 0: the third one appears as
    // #2.
    if (was.id.empty()) {
      configs += '#';
      configs += std::to_string(i);
    } else {
      configs += was.id;
    }
  }
  if (configs.empty()) return;
  // Under --all a mark keeps nothing, so it is no way out.
  const std::string keep = all ? "" : "mark them overridenConfig to keep them, or ";
  throw std::runtime_error(chain.name() + ": would replace the texts written for " + configs + "; " + keep +
                           "run with " + std::string(OVERWRITE_TEXTS_FLAG) + " to replace them");
}

}  // namespace

// Supplies RunOnConfigs with the step assignment and with the rule for copying a step into the
// file.
int AssignStepsCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                       std::ostream& out, std::ostream& err) {
  return RunOnConfigs(
      args, contentDir, out, err, {ALL_FLAG},
      [](MissionChain& chain, const ChainArguments& arguments) {
        SubtractiveTemplateRandom random;
        RandomizeContainers(chain, arguments.Has(ALL_FLAG), random);
      },
      [](const MissionConfig& before, const MissionConfig& after, json::Value& entry) {
        // Compares pointers, so it asks whether another step object was assigned. A config left
        // without a step keeps whatever its entry holds.
        if (before.togglingStep == after.togglingStep || after.togglingStep == nullptr) return;
        // The nested braces make an object with one key, so a step named StepA is stored as
        // {"$asset": "StepA"}.
        entry["togglingStep"] = json::Value{{"$asset", after.togglingStep->name()}};
      });
}

int RandomizeTextCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                         std::ostream& out, std::ostream& err) {
  return RunOnConfigs(
      args, contentDir, out, err, {ALL_FLAG, OVERWRITE_TEXTS_FLAG},
      [](MissionChain& chain, const ChainArguments& arguments) {
        // RandomizeText works in place, so the old texts must be copied first for the refusal to
        // compare against.
        const std::vector<MissionConfig> before = chain.missionConfigs;
        SubtractiveTemplateRandom random;
        RandomizeText(chain, arguments.Has(ALL_FLAG), random);
        // The refusal comes after the draw because only then is it known which texts would change.
        // It throws before RunOnConfigs copies anything into the document, so the file stays as it
        // was.
        if (!arguments.Has(OVERWRITE_TEXTS_FLAG))
          RefuseToReplaceHandWrittenTexts(chain, before, arguments.Has(ALL_FLAG));
      },
      [](const MissionConfig& before, const MissionConfig& after, json::Value& entry) {
        // Each text is copied by itself, so an entry gains no key for a text that did not change.
        if (before.missionTitle != after.missionTitle) entry["missionTitle"] = after.missionTitle;
        if (before.missionDesc != after.missionDesc) entry["missionDesc"] = after.missionDesc;
      });
}

int ResizeCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                  std::ostream& out, std::ostream& err) {
  const ChainArguments arguments = ReadArguments(args, {}, 2, "the chain and the number of configs");
  const std::string& text = arguments.positional[1];
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // from_chars stops at the first character it cannot use, so the end is checked too: "12x" parses
  // as 12 but stops before the x and is refused. A number too large for int comes back as an
  // error.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw MissionsUsageError("the number of configs '" + text + "' is not a whole number");
  }
  const LogToStreams log(out, err, LogToStreams::Mode::Tagged);
  LoadedChain loaded = LoadChain(arguments.chain, contentDir);
  const json::Value before = loaded.document;
  MissionChain& chain = *loaded.chain;

  // The chain in memory and the array in the file are resized separately and must get the same
  // count, or they would no longer match entry by entry.
  ResizeMissionList(chain, count);
  // get_ref throws when missionConfigs is not an array, which happens before anything is written.
  // NewConfig is passed as a function, not as a finished value.
  ResizeKeepingLast(ConfigsOf(loaded.document).get_ref<json::Value::array_t&>(), count, &NewConfig);
  // An amount that already matches leaves the document's key alone, so resizing to the present
  // size can still end as unchanged.
  if (chain.missionAmountToGenerate != count) {
    chain.missionAmountToGenerate = count;
    loaded.document["missionAmountToGenerate"] = count;
  }
  WriteBack(loaded, before, out);
  return MISSIONS_DONE;
}

}  // namespace hollin::tools
