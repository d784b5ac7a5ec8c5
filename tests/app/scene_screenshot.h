#pragma once
// Runs the program as a person would for one picture of a scene:
// `hollin --screenshot FILE --frames N --scale X`, with its data folder and cloud file inside `dir`.

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "app/command_line.h"

namespace hollin::testing {

// The program's exit code; -1 when the flags are refused (`error` tells why).
inline int RunSceneScreenshot(const char* scene, const std::filesystem::path& file,
                              const std::filesystem::path& dir, int frames, float scale,
                              std::string* error = nullptr) {
  std::vector<std::string> args{"hollin",
                                "--screenshot",
                                file.string(),
                                "--frames",
                                std::to_string(frames),
                                "--scale",
                                std::to_string(scale),
                                "--data",
                                (dir / "data").string(),
                                "--cloud",
                                (dir / "cloud.sqlite").string()};
  std::vector<const char*> argv;
  for (auto& a : args) argv.push_back(a.c_str());
  const auto parsed = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  if (!parsed.error.empty()) {
    if (error != nullptr) *error = parsed.error;
    return -1;
  }
  return app::RunApp(parsed.options, scene);
}

}  // namespace hollin::testing
