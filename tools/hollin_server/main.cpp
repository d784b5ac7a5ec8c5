// The hollin-server executable.

#include <iostream>
#include <string>
#include <vector>

#include "tools/hollin_server/hollin_server.h"

// Skips the program name; when argc is 0 the range is simply empty.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return hollin::tools::RunHollinServer(args, std::cout, std::cerr);
}
