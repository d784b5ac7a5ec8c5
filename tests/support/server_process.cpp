/*
 * Runs a server as a child process and drives it through a pipe, files and signals. Start writes
 * the configuration, forks, and reads the child's standard output until a line says where it
 * listens; standard error is appended to the log file. Kill and the destructor send a signal and
 * then go through Wait, which reaps the child and clears the pid that all three check.
 */
#include "tests/support/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace platform::cloud::testing {
namespace {

// Starting a server on a loaded machine may take a while; this only bounds a hang.
constexpr int START_BOUND_MS = 60'000;

}  // namespace

bool StepUntilInRealTime(const std::function<void(double dtSeconds)>& step, const std::function<bool()>& done,
                         int maxFrames) {
  auto last = std::chrono::steady_clock::now();
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    std::this_thread::yield();
    const auto now = std::chrono::steady_clock::now();
    // A gap of 50 ms steps 1/60 s, about 16.7 ms, and the rest is dropped: last moves to now, so
    // later frames do not catch up.
    step(std::min(std::chrono::duration<double>(now - last).count(), 1.0 / 60.0));
    last = now;
  }
  return done();
}

ServerProcess::ServerProcess(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "operator.key") << OPERATOR_KEY << "\n";
  config_ = {{"store", "cloud.sqlite"}, {"port", 0}, {"operatorKeyFile", "operator.key"}, {"threads", 16}};
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    Wait();
  }
}

bool ServerProcess::Start(const std::vector<std::string>& flags) {
  std::ofstream(folder_ / "server.json") << config_.dump(2);
  int out[2];
  if (::pipe(out) != 0) return false;
  const std::string logFile = (folder_ / "server.log").string();
  const std::string configFile = (folder_ / "server.json").string();
  std::vector<std::string> args = {HOLLIN_SERVER_PATH, "--config", configFile};
  args.insert(args.end(), flags.begin(), flags.end());
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ::dup2(log, STDERR_FILENO);
    ::close(out[0]);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string line;
  pollfd wait{out[0], POLLIN, 0};
  // Output may arrive in pieces, so reading goes on until a newline is in hand. A child that exits
  // early closes the pipe, and the read of 0 bytes ends the loop.
  while (line.find('\n') == std::string::npos && ::poll(&wait, 1, START_BOUND_MS) > 0) {
    char buffer[256];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  const auto at = line.find("listening on ");
  if (at == std::string::npos) {
    ::kill(pid_, SIGKILL);  // no effect on one that already exited: its own exit code stays
    Wait();
    return false;
  }
  // 13 is the length of the text searched for, so the URL runs from there to the end of the line.
  url_ = line.substr(at + 13, line.find('\n') - at - 13);
  return true;
}

void ServerProcess::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  Wait();
}

int ServerProcess::Wait() {
  if (pid_ <= 0) return exitCode_;
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // With the pid cleared, a second Wait returns the stored code, and Kill and the destructor
  // signal nothing.
  pid_ = -1;
  // A server ended by SIGKILL, signal 9, gives 128 + 9 = 137, the way a shell reports it.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return exitCode_;
}

std::string ServerProcess::log() const {
  std::ifstream in(folder_ / "server.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace platform::cloud::testing
