#pragma once
// The flags of the hollin executable.

#include <filesystem>
#include <optional>
#include <string>

namespace hollin::app {

inline constexpr const char* USAGE =
    "usage: hollin [--headless] [--frames N] [--step SECONDS] [--data DIR] [--content DIR]\n"
    "              [--cloud FILE|URL] [--screenshot FILE] [--scale X] [--dev]\n"
    "  --headless       run without a window\n"
    "  --frames N       run N frames, then quit (exit code 0)\n"
    "  --step SECONDS   game time of one headless frame (default 1/60)\n"
    "  --data DIR       where saves and preferences live (default $XDG_DATA_HOME/hollin,\n"
    "                   else ~/.local/share/hollin)\n"
    "  --content DIR    the designer content (default: content/ beside the binary or in the source tree)\n"
    "  --cloud FILE     the cloud backend's database, shared by every instance that names it\n"
    "                   (default cloud.sqlite in the data folder)\n"
    "  --cloud URL      a hollin-server (http://HOST:PORT or https://HOST:PORT) in place of the file\n"
    "  --screenshot FILE  draw the last frame offscreen (no display needed) and write it as a PNG;\n"
    "                   runs --frames N frames (default 1)\n"
    "  --scale X        window pixels per screen pixel of the device profile (default 0.35)\n"
    "  --dev            development build\n";

inline constexpr float DEFAULT_WINDOW_SCALE = 0.35f;

struct CommandLine {
  bool headless = false;
  bool dev = false;
  bool help = false;
  std::optional<int> frames;
  double stepSeconds = 1.0 / 60.0;
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  std::filesystem::path cloudFile;
  std::optional<std::filesystem::path> screenshot;
  float scale = DEFAULT_WINDOW_SCALE;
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
// cloud.sqlite in the data folder; two instances share a cloud by passing the same --cloud FILE.
std::filesystem::path DefaultCloudFile(const std::filesystem::path& dataDir);

}  // namespace hollin::app
