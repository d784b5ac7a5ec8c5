#pragma once
// The running application: build flags, identity, data folder, quitting, the log callback.

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/event.h"

namespace platform {

class Application {
 public:
  // Frames per second the window paces to; -1 leaves it to the platform. Headless runs ignore it.
  static inline int targetFrameRate = -1;

  // True while an engine runs and has not quit; Destroy is immediate otherwise.
  static bool isPlaying();
  static bool isEditor();
  static bool isDevelopmentBuild();
  static RuntimePlatform platform();
  static std::string version();
  static std::string identifier();
  static std::filesystem::path persistentDataPath();
  static NetworkReachability internetReachability();

  // Records and logs the address; a browser opens only for http(s)/mailto addresses when the
  // environment sets HOLLIN_OPEN_URLS=1.
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& openedUrls();

  // Asks the engine to quit after the current frame (safe from a signal handler).
  static void Quit();

  // A fault the run cannot get past (content that cannot be played): nothing is saved from then on,
  // and the executable exits non-zero. Kept until the engine shuts down; the first message stays.
  static void ReportFatalError(std::string_view message);
  static bool hasFatalError();
  static const std::string& fatalError();

  // Every message of the engine log while an engine runs: message, stack, type.
  static inline Event<std::string_view, std::string_view, LogType> logMessageReceived;

  static std::string clipboard();
  static void set_clipboard(std::string text);

 private:
  friend class Engine;
  struct State {
    bool playing = false;
    bool editor = false;
    bool developmentBuild = false;
    std::string identifier;
    std::filesystem::path dataPath;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool fatal = false;
    std::string fatalError;
  };
  static State& state();
  static inline std::atomic<bool> quitRequested{false};
};

}  // namespace platform
