/*
 * Answers questions about the running program from two sources: one process-wide State, and the
 * Device profile for platform, version and reachability. State is created on first use and has no
 * lock, while the quit flag is a separate atomic, so Quit never touches State.
 */
#include "platform/engine/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace platform {
namespace {

bool OpensInBrowser(std::string_view url) {
  for (std::string_view scheme : {"https://", "http://", "mailto:"}) {
    if (url.substr(0, scheme.size()) == scheme) return true;
  }
  return false;
}

// Hands the address to the desktop's opener as one argument, never through a shell.
void LaunchBrowser(const std::string& url) {
  // argv takes mutable char pointers, hence local copies that outlive the spawn call.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Debug::LogError("Could not start xdg-open for " + url);
    return;
  }
  // Reaps the child so it does not stay a zombie. The wait would block the caller, so it runs
  // detached, with child captured by value because this frame may be gone by then.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

Application::State& Application::state() {
  static State state;
  return state;
}

bool Application::isPlaying() {
  return state().playing;
}
bool Application::isEditor() {
  return state().editor;
}
bool Application::isDevelopmentBuild() {
  return state().developmentBuild;
}
RuntimePlatform Application::platform() {
  return Device::profile().platform;
}
std::string Application::version() {
  return Device::profile().appVersion;
}
std::string Application::identifier() {
  return state().identifier;
}
std::filesystem::path Application::persistentDataPath() {
  return state().dataPath;
}
NetworkReachability Application::internetReachability() {
  return Device::profile().reachability;
}

void Application::ReportFatalError(std::string_view message) {
  State& app = state();
  if (app.fatal) return;
  app.fatal = true;
  app.fatalError = message;
}
bool Application::hasFatalError() {
  return state().fatal;
}
const std::string& Application::fatalError() {
  return state().fatalError;
}

void Application::OpenURL(std::string_view url) {
  std::string address(url);
  // Recorded before the checks below, so openedUrls also lists addresses for which no browser was
  // started.
  state().openedUrls.push_back(address);
  Debug::Log("Open URL: " + address);
  const char* allowed = std::getenv("HOLLIN_OPEN_URLS");
  // Only the exact value "1" goes on; unset, "0" or "true" stop here.
  if (!allowed || std::string_view(allowed) != "1") return;
  if (!OpensInBrowser(address)) {
    Debug::LogWarning("Not opening an address that is not http(s) or mailto: " + address);
    return;
  }
  LaunchBrowser(address);
}

const std::vector<std::string>& Application::openedUrls() {
  return state().openedUrls;
}

void Application::Quit() {
  quitRequested.store(true);
}

std::string Application::clipboard() {
  return state().clipboard;
}
void Application::set_clipboard(std::string text) {
  state().clipboard = std::move(text);
}

}  // namespace platform
