#pragma once
// hollin-missions analyze: the balance report over the content's item registry and the mission nodes
// of "MissionGraph" (sub-graphs included), printed line by line with its colour tags as written.
//   --imbalanced-only        only the flagged missions and the summary
//   --energy-per-xp N        the energy 1 xp should cost at most (whole, 1 or more; default 4)
//   --finite-generators a,b  families whose finite generators count as sources
//   --generators             the generator table first

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace hollin::tools {

inline constexpr const char* ANALYZE_USAGE =
    "[--imbalanced-only] [--energy-per-xp N] [--finite-generators f1,f2] [--generators]  the energy each "
    "mission costs against the "
    "xp it pays";

int RunAnalyzeCommand(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                      std::ostream& out, std::ostream& err);

}  // namespace hollin::tools
