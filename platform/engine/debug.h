#pragma once
// The engine log. Every message is also raised to the listeners (Application::logMessageReceived
// forwards them); the game's error screen and crash reporting listen there.

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

class Debug {
 public:
  using Listener = std::function<void(std::string_view message, std::string_view stack, LogType type)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(std::exception_ptr error);
  static void LogException(const std::exception& error);

  // Listeners are called in the order added; a throwing listener is skipped, never re-entered.
  static std::size_t AddListener(Listener listener);
  static void RemoveListener(std::size_t id);

  // Tests silence the console copy; listeners still run.
  static void SetConsoleEnabled(bool enabled);

  // Text of an exception as the log writes it: "<type name>: <what>".
  static std::string Describe(std::exception_ptr error);
};

}  // namespace platform
