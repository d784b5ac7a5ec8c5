#pragma once
// Reports, for every mission of the given nodes, the energy its item objectives cost (priced by
// GraphAnalytics) against the experience it pays, and flags the missions paying less than 1 xp per
// `expectedEnergyFor1Xp` energy. Missions whose items come from automatic generators (free) or from no
// generator at all are listed but never flagged. The report goes to the engine log as rich-text lines;
// nothing is kept between runs besides the settings.
//
// The nodes are borrowed: they must outlive the calls that use them. A terminal has no console to
// clear, so `clearConsole` changes nothing there.

#include <string>
#include <vector>

#include "missions/analysis/graph_analytics.h"
#include "missions/graph/mission_nodes.h"

namespace hollin {

class MergeItemsRegistry;

class MissionBalanceAnalyzer {
 public:
  static constexpr const char* COLOR_INFO = "#00FFFF";
  static constexpr const char* COLOR_ERROR = "#FF0000";
  static constexpr const char* COLOR_WARNING = "#FFFF00";
  static constexpr const char* COLOR_MISSION_ID = "#00FF00";
  static constexpr const char* COLOR_MISSION_NODE = "#008080";
  static constexpr const char* COLOR_MISSION_CHAIN = "#FF00FF";
  static constexpr const char* COLOR_MISSION_VALUES = "#00FFFF";
  static constexpr const char* COLOR_MISSION_VALUES_RATIO = "#00FF00";

  // Prices with the game's item registry ("ItemsRegistry" through the running config service).
  MissionBalanceAnalyzer(bool clearConsole, bool logImbalancedOnly, int expectedEnergyFor1Xp,
                         MissionNodeList missionNodes, std::vector<std::string> finiteGeneratorWhiteList);
  // Prices with the given registry.
  MissionBalanceAnalyzer(const MergeItemsRegistry& registry, bool clearConsole, bool logImbalancedOnly,
                         int expectedEnergyFor1Xp, MissionNodeList missionNodes,
                         std::vector<std::string> finiteGeneratorWhiteList);

  void UpdateValues(bool clearConsole, bool logImbalancedOnly, int expectedEnergyFor1Xp,
                    MissionNodeList missionNodes);
  // One line per mission, then the summary line.
  void LogMissionInfo();
  // The generator table (GraphAnalytics::LogGeneratorsInfo).
  void LogGeneratorInfo();

  // The least xp per energy that is not flagged: 1 / expectedEnergyFor1Xp.
  float ImbalanceRatio() const { return 1.0f / static_cast<float>(expectedEnergyFor1Xp); }
  const GraphAnalytics& Analytics() const { return graphAnalytics; }

  bool clearConsole;
  bool logImbalancedOnly;
  int expectedEnergyFor1Xp;
  MissionNodeList missionNodes;
  std::vector<std::string> finiteGeneratorWhiteList;

 private:
  void ClearConsole() const;

  GraphAnalytics graphAnalytics;
  // The family amounts of the mission being looked at.
  GraphAnalytics::FamilyAmounts itemsByFamily;
};

}  // namespace hollin
