#pragma once
// Starts a program of the build as its own process, the way a player's shell would.

#include <spawn.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace hollin::app {

// Starts args[0] with `args`, both output streams on `outputFd`, in this process's environment with
// `extraEnvironment` ("NAME=value") added; a name given there replaces the inherited one. The child's
// id, or -1 when it could not start.
inline pid_t SpawnProcess(std::vector<std::string> args, int outputFd,
                          const std::vector<std::string>& extraEnvironment = {}) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view inherited(*entry);
    bool replaced = false;
    for (const std::string& extra : extraEnvironment) {
      const std::size_t equals = extra.find('=');
      replaced = replaced || inherited.substr(0, inherited.find('=')) == extra.substr(0, equals);
    }
    if (!replaced) environment.emplace_back(inherited);
  }
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

}  // namespace hollin::app
