#pragma once
// The chain commands of hollin-missions. Each reads the chain from the content folder, runs the chain's
// authoring command on it and writes the chain file back changing only the fields the command set:
// every other member, unknown ones included, keeps its value and place. A file whose values did not
// change is not written at all; a file that is written is replaced whole (a temporary, then a rename).

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace hollin::tools {

// assign-steps [--all] CHAIN: a world step of the chain's template for each config.
int AssignStepsCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                       std::ostream& out, std::ostream& err);
// randomize-text [--all] [--overwrite-texts] CHAIN: a title and description of the chain's template for
// each config. A text that is neither the template's nor a config's default was written by hand: without
// --overwrite-texts the command refuses to replace it and writes nothing.
int RandomizeTextCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                         std::ostream& out, std::ostream& err);
// resize CHAIN N: N configs, the last one kept last; N becomes the chain's `missionAmountToGenerate`.
int ResizeCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                  std::ostream& out, std::ostream& err);

}  // namespace hollin::tools
