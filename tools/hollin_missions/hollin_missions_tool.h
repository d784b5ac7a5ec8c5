#pragma once
// hollin-missions: what designers run over the mission content from the command line. Each command
// is one row of the command table (hollin_missions_tool.cpp): its name, its usage line and the
// function that runs it over the content folder.

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hollin::tools {

// Exit codes, as hollin-cloud has them.
inline constexpr int MISSIONS_DONE = 0;
inline constexpr int MISSIONS_REFUSED = 1;
inline constexpr int MISSIONS_NOT_UNDERSTOOD = 2;

// A command throws this for arguments it does not understand: the usage is printed, exit code 2.
// Anything else it throws is a refusal: the message is printed, exit code 1.
struct MissionsUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One command: the arguments after its name, the content folder (--content DIR, else the game's
// default), where to print. Returns the exit code.
using MissionsCommandFunction = int (*)(const std::vector<std::string>& args,
                                        const std::filesystem::path& contentDir, std::ostream& out,
                                        std::ostream& err);

struct MissionsCommand {
  const char* name;
  // The arguments after the name and what it does, for the usage text.
  const char* usage;
  MissionsCommandFunction run;
};

const std::vector<MissionsCommand>& MissionsCommands();
// Built from the command table.
std::string HollinMissionsUsage();

// Runs one command line (without the program name).
int RunHollinMissions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// While it lives, what is logged goes to the tool's streams instead of the console. A report prints
// every line to out as it was logged; otherwise warnings and errors go to err, tagged.
class LogToStreams {
 public:
  enum class Mode { Report, Tagged };
  LogToStreams(std::ostream& out, std::ostream& err, Mode mode);
  ~LogToStreams();
  LogToStreams(const LogToStreams&) = delete;
  LogToStreams& operator=(const LogToStreams&) = delete;

 private:
  std::size_t listener_;
};

// Points the game at the content folder, registers every config type and loads the collection;
// throws naming the file when it does not load.
void LoadMissionsContent(const std::filesystem::path& contentDir);

}  // namespace hollin::tools
