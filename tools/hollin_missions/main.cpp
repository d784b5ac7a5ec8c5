// The hollin-missions executable.

#include <iostream>
#include <string>
#include <vector>

#include "tools/hollin_missions/hollin_missions_tool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return hollin::tools::RunHollinMissions(args, std::cout, std::cerr);
}
