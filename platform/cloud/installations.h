#pragma once
// The installation id: made on first use, kept on the device and registered with the backend, until
// deleted (the next request then makes a new one). Uses the default backend (Backend::Default()).

#include <functional>
#include <optional>
#include <string>

#include "platform/async/task.h"

namespace platform::cloud {

class Installations {
 public:
  // Call on the main thread; the callback runs on a worker thread, with none when the id cannot be
  // kept on the device.
  static void GetId(std::function<void(std::optional<std::string>)> onWorkerThread);
  static async::Task<> DeleteAsync();
};

// The engine's online services start-up.
class EngineServices {
 public:
  // Call on the main thread; the callback runs on a worker thread: ok when the backend's database
  // could be opened.
  static void Initialize(std::function<void(bool ok)> onWorkerThread);
};

}  // namespace platform::cloud
