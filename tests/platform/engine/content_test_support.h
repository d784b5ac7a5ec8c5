#pragma once
// Temporary folders and a log recorder for the content, preference and JSON tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/debug.h"

namespace platform::testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hollin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `text` to the relative path, creating folders on the way.
  void Write(const std::filesystem::path& relative, const std::string& text) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  std::string Read(const std::filesystem::path& relative) const {
    std::ifstream stream(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path path_;
};

// Records the errors logged while alive; the console copy is silenced.
class LoggedErrors {
 public:
  LoggedErrors() {
    Debug::SetConsoleEnabled(false);
    id_ = Debug::AddListener([this](std::string_view message, std::string_view, LogType type) {
      if (type == LogType::Error || type == LogType::Exception) messages_.emplace_back(message);
    });
  }
  ~LoggedErrors() {
    Debug::RemoveListener(id_);
    Debug::SetConsoleEnabled(true);
  }
  LoggedErrors(const LoggedErrors&) = delete;
  LoggedErrors& operator=(const LoggedErrors&) = delete;

  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::size_t id_ = 0;
  std::vector<std::string> messages_;
};

}  // namespace platform::testing_support
