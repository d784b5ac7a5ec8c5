// The floor of the start benchmark: a process that reads and parses every JSON file under the content
// folder given as its argument, with the game's JSON library, and does nothing else. Exits 1 when a
// file does not parse, so that a broken floor cannot pass for a fast one.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: hollin_parse_content CONTENT_DIR\n";
    return 2;
  }
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1])) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (nlohmann::json::parse(text, nullptr, false).is_discarded()) {
      std::cerr << entry.path() << " does not parse\n";
      return 1;
    }
    ++files;
  }
  return files > 0 ? 0 : 1;
}
