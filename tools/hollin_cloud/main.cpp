// The hollin-cloud executable.

#include <iostream>
#include <string>
#include <vector>

#include "tools/hollin_cloud/hollin_cloud_tool.h"

// Skips the program name, when argc counts one, and returns RunHollinCloud's exit code.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return hollin::tools::RunHollinCloud(args, std::cout, std::cerr);
}
