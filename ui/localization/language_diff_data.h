#pragma once
// Corrected texts for the loaded language table, by key (matched without regard to case).

#include <map>
#include <string>

namespace hollin {

struct LanguageDiffData {
  std::map<std::string, std::string> Changes;
};

}  // namespace hollin
