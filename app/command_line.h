#pragma once
// The flags of the hollin executable.

#include <filesystem>
#include <optional>
#include <string>

namespace hollin::app {

inline constexpr const char* USAGE =
    "usage: hollin [--headless] [--frames N] [--step SECONDS] [--data DIR] [--content DIR] [--dev]\n"
    "  --headless       run without a window\n"
    "  --frames N       run N frames, then quit (exit code 0)\n"
    "  --step SECONDS   game time of one headless frame (default 1/60)\n"
    "  --data DIR       where saves and preferences live (default $XDG_DATA_HOME/hollin,\n"
    "                   else ~/.local/share/hollin)\n"
    "  --content DIR    the designer content (default: content/ beside the binary or in the source tree)\n"
    "  --dev            development build\n";

struct CommandLine {
  bool headless = false;
  bool dev = false;
  bool help = false;
  std::optional<int> frames;
  double stepSeconds = 1.0 / 60.0;
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
};

struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // empty when the line was valid
};

// Unknown flags and bad values give an error text; defaults are filled in for what is not given.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// Defaults that depend on the machine: the data folder from XDG_DATA_HOME or HOME, the content folder
// beside the executable or in the source tree.
std::filesystem::path DefaultDataDir();
std::filesystem::path DefaultContentDir(const std::filesystem::path& executable);

}  // namespace hollin::app
