// The hollin executable: reads its flags and hands over to the runner, which makes the engine and loads
// the game's first scene. Everything after that is the game's own boot.

#include <csignal>
#include <cstdio>

#include "app/app_runner.h"
#include "app/command_line.h"
#include "app/game_boot.h"
#include "platform/engine/application.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"

namespace {

void RequestQuit(int) {
  platform::Application::Quit();
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = hollin::app::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "hollin: %s\n%s", parsed.error.c_str(), hollin::app::USAGE);
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(hollin::app::USAGE, stdout);
    return 0;
  }
  // The configs are read and parsed on workers while the game's types register and the engine and the
  // first scene are made; the config service's start takes what they read.
  platform::ContentRoot::SetPath(parsed.options.contentDir);
  platform::ConfigsCollection::ReadAhead();
  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);
  hollin::app::InstallGame();
  hollin::app::RunAppAndExit(parsed.options);
}
