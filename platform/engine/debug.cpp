/*
 * Writes log messages to stderr and passes them to registered listeners. The public log calls all
 * end in Write, after exceptions have been turned into text. One shared state, guarded by a mutex,
 * holds the listeners, the console switch and a depth counter. Listeners run on a copy of the list
 * with the mutex released.
 */
#include "platform/engine/debug.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>

namespace platform {
namespace {

struct LogState {
  std::recursive_mutex mutex;
  // Ids only grow, so the map's key order is the order in which listeners were added.
  std::map<std::size_t, Debug::Listener> listeners;
  std::size_t nextId = 1;
  bool console = true;
  int depth = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Log:
      return "";
    case LogType::Warning:
      return "Warning: ";
    case LogType::Error:
      return "Error: ";
    case LogType::Exception:
      return "Exception: ";
  }
  return "";
}

void Write(std::string_view message, LogType type) {
  auto& state = State();
  std::vector<Debug::Listener> listeners;
  {
    std::lock_guard lock(state.mutex);
    if (state.console) {
      // A string_view need not end in a null character, so the length is passed as the precision.
      std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }
    // A listener that logs must not loop back into the listeners.
    if (state.depth > 0) return;
    for (auto& [id, listener] : state.listeners) listeners.push_back(listener);
    ++state.depth;
  }
  for (auto& listener : listeners) {
    // An escaping exception would skip the decrement below and leave depth above zero, cutting
    // listeners off from later messages.
    try {
      listener(message, "", type);
    } catch (...) {
      std::fprintf(stderr, "Error: log listener threw\n");
    }
  }
  std::lock_guard lock(state.mutex);
  --state.depth;
}

// The demangler allocates its result with malloc, hence the free. If it fails, the raw type name
// is used.
std::string Demangle(const char* name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string result = status == 0 && text ? text : name;
  std::free(text);
  return result;
}

}  // namespace

void Debug::Log(std::string_view message) {
  Write(message, LogType::Log);
}
void Debug::LogWarning(std::string_view message) {
  Write(message, LogType::Warning);
}
void Debug::LogError(std::string_view message) {
  Write(message, LogType::Error);
}

void Debug::LogException(std::exception_ptr error) {
  Write(Describe(error), LogType::Exception);
}

void Debug::LogException(const std::exception& error) {
  Write(Demangle(typeid(error).name()) + ": " + error.what(), LogType::Exception);
}

std::string Debug::Describe(std::exception_ptr error) {
  if (!error) return "unknown exception";
  try {
    // An exception_ptr cannot be inspected directly; rethrowing it gives access to the object.
    // Anything not derived from std::exception has no text to read.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return Demangle(typeid(e).name()) + ": " + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

std::size_t Debug::AddListener(Listener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::size_t id = state.nextId++;
  state.listeners.emplace(id, std::move(listener));
  return id;
}

void Debug::RemoveListener(std::size_t id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // An unknown id is ignored. A listener removed during a delivery may still get that message from
  // the copied list.
  state.listeners.erase(id);
}

void Debug::SetConsoleEnabled(bool enabled) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.console = enabled;
}

}  // namespace platform
