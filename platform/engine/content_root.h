#pragma once
// The folder of designer content (configs, resources, ...). Unless set, it is the folder named by
// the HOLLIN_CONTENT_DIR environment variable, else `content/` next to the executable, else the
// source tree's `content/` when the build knows the source tree, else `content` in the working folder.

#include <filesystem>

namespace platform {

class ContentRoot {
 public:
  // An empty path goes back to the default.
  static void SetPath(std::filesystem::path path);
  static std::filesystem::path path();
};

}  // namespace platform
