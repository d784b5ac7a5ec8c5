/*
 * Logs how a mission's experience reward compares with the energy its items cost. LogMissionInfo
 * walks the nodes' mission configs, adds up item objectives as tier-0 worth per family in
 * itemsByFamily, has GraphAnalytics price them and sorts each result into flagged, exempt or
 * balanced. itemsByFamily is scratch space, emptied at the start of a run and after each config.
 * The settings and nodes can be changed between runs through UpdateValues, while the generator
 * table stays as the constructor built it.
 */
#include "missions/analysis/mission_balance_analyzer.h"

#include <cmath>
#include <utility>

#include "economy/currency/currency_type.h"
#include "frame/configs/config_service.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "missions/configs/mission_chain.h"
#include "missions/configs/mission_config.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "platform/engine/debug.h"
#include "platform/engine/text/format.h"

namespace hollin {

namespace {

const MergeItemsRegistry& GameItemsRegistry() {
  return ConfigService::Get().Load<MergeItemsRegistry>("ItemsRegistry");
}

// The amount of the config's first experience reward; 0 without one.
int XpReward(const IMissionConfig& config) {
  const auto* missionConfig = dynamic_cast<const MissionConfig*>(&config);
  // Rewards are read only from a MissionConfig, so a mission of another config class is reported
  // as paying 0.
  if (missionConfig == nullptr) return 0;
  for (const auto& reward : missionConfig->Rewards()) {
    const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
    if (currency != nullptr && currency->CurrencyId() == GameConstants::Currencies::XP)
      return currency->amount;
  }
  return 0;
}

// Empty for a node of another type or one without a chain; the report line then shows nothing
// after the slash.
std::string ChainName(const AMissionNode& node) {
  const auto* missionNode = dynamic_cast<const MissionNode*>(&node);
  return missionNode != nullptr && missionNode->missionChain != nullptr ? missionNode->missionChain->name()
                                                                        : std::string();
}

std::string JoinedFamilies(const GraphAnalytics::FamilyAmounts& amounts) {
  std::string joined;
  for (const auto& [family, amount] : amounts) {
    if (!joined.empty()) joined += ", ";
    joined += family;
  }
  return joined;
}

}  // namespace

MissionBalanceAnalyzer::MissionBalanceAnalyzer(bool clearConsole, bool logImbalancedOnly,
                                               int expectedEnergyFor1Xp, MissionNodeList missionNodes,
                                               std::vector<std::string> finiteGeneratorWhiteList)
    : MissionBalanceAnalyzer(GameItemsRegistry(), clearConsole, logImbalancedOnly, expectedEnergyFor1Xp,
                             std::move(missionNodes), std::move(finiteGeneratorWhiteList)) {}

// Members are initialised in the order the class declares them, so finiteGeneratorWhiteList must
// stay declared before graphAnalytics, which copies it. The this-> matters too: the parameter of
// the same name has already been moved from at that point.
MissionBalanceAnalyzer::MissionBalanceAnalyzer(const MergeItemsRegistry& registry, bool clearConsole,
                                               bool logImbalancedOnly, int expectedEnergyFor1Xp,
                                               MissionNodeList missionNodes,
                                               std::vector<std::string> finiteGeneratorWhiteList)
    : clearConsole(clearConsole),
      logImbalancedOnly(logImbalancedOnly),
      expectedEnergyFor1Xp(expectedEnergyFor1Xp),
      missionNodes(std::move(missionNodes)),
      finiteGeneratorWhiteList(std::move(finiteGeneratorWhiteList)),
      graphAnalytics(registry, this->finiteGeneratorWhiteList) {}

// Leaves finiteGeneratorWhiteList and graphAnalytics alone: another registry or white list takes a
// new analyzer.
void MissionBalanceAnalyzer::UpdateValues(bool clearConsoleValue, bool logImbalancedOnlyValue,
                                          int expectedEnergyFor1XpValue, MissionNodeList missionNodesValue) {
  clearConsole = clearConsoleValue;
  logImbalancedOnly = logImbalancedOnlyValue;
  expectedEnergyFor1Xp = expectedEnergyFor1XpValue;
  missionNodes = std::move(missionNodesValue);
}

void MissionBalanceAnalyzer::ClearConsole() const {
  // The editor's console clear has no counterpart on a terminal: earlier lines stay.
}

void MissionBalanceAnalyzer::LogGeneratorInfo() {
  if (clearConsole) ClearConsole();
  graphAnalytics.LogGeneratorsInfo();
}

void MissionBalanceAnalyzer::LogMissionInfo() {
  if (clearConsole) ClearConsole();
  itemsByFamily.clear();

  int missions = 0;
  int notAnalysable = 0;
  int imbalanced = 0;
  for (AMissionNode* node : missionNodes) {
    if (node == nullptr) continue;
    const std::string chain = ChainName(*node);
    for (const IMissionConfig* config : node->MissionConfigs()) {
      if (config == nullptr) continue;
      // Counted before the objectives are looked at, so the total includes missions without an
      // item objective, which get no line.
      ++missions;
      for (const auto& objective : config->MissionObjectives()) {
        const auto* items = dynamic_cast<const ItemMissionObjective*>(objective.get());
        if (items == nullptr) continue;
        // An entry without an item config (a reference the content lost) cannot be priced.
        bool unknownItem = false;
        for (const auto& [item, amount] : items->GetObjectives()) {
          if (item == nullptr) {
            // The loop goes on after a null item so that the error can still name the families it
            // could read.
            unknownItem = true;
            continue;
          }
          // Uses the same tier-0 worth as the generator yields, or the two could not be divided:
          // three items of tier 2 add 4 * 3 = 12.
          itemsByFamily[item->Family()] += std::ldexp(1.0f, item->Tier()) * static_cast<float>(amount);
        }
        if (unknownItem) {
          platform::Debug::LogError(
              "<color=#FF0000>[CANNOT_ANALYZE]</color> Can't analyze the mission <color=#00FF00>" +
              config->Id() +
              "</color>. Probably there are not generators for the required mission items "
              "(<color=#FF0000>" +
              JoinedFamilies(itemsByFamily) + "</color>).");
          ++notAnalysable;
          continue;
        }

        const AnalyticsResults results = graphAnalytics.Analyze(itemsByFamily, false);
        const int xp = XpReward(*config);
        const int energy = results.energyNeeded;
        const char* valueColor = energy < 1 || xp < 1 ? COLOR_ERROR : COLOR_MISSION_VALUES;
        // Experience per energy, with 0 standing in when there is no energy to divide by. For 10
        // xp and 40 energy it is 0.25: flagged when expectedEnergyFor1Xp is 3 (limit 0.33), not
        // when it is 5 (limit 0.2). The line shows the inverse, "1 / 4".
        const float ratio = energy < 1 ? 0.0f : static_cast<float>(xp) / static_cast<float>(energy);
        const std::string line =
            platform::Format(
                "ID: <color=#00FF00>{0}</color>, Node/Chain: "
                "<color=#008080>{1}</color>/<color=#FF00FF>{2}</color>, ",
                config->Id(), node->id, chain) +
            platform::Format("XP: <color={0}>{1}</color>, ", valueColor, xp) +
            platform::Format("Energy: <color={0}>{1}</color>, ", valueColor, energy) +
            platform::Format("Ratio: <color={0}>1 / {1}</color>", COLOR_MISSION_VALUES_RATIO,
                             static_cast<float>(energy) / static_cast<float>(xp));

        // One family with an automatic source is enough to exempt the whole mission, even if
        // Analyze priced that family with a tap sequence.
        bool fromAutoGenerator = false;
        for (const auto& [family, amount] : itemsByFamily) {
          if (!graphAnalytics.GetGeneratorsForFamily(family, true).empty()) fromAutoGenerator = true;
        }
        // Analyze zeroes asks that no sequence yields, so a mission made only of those comes back
        // with no energy and no surplus. The surpluses are absolute values and cannot cancel out
        // in this sum.
        long long balanceSum = 0;
        for (const auto& [family, surplus] : results.familyBalance) balanceSum += surplus;
        const bool withoutGenerator = results.energyNeeded == 0 && balanceSum == 0;

        // Both exemptions are needed because such missions often cost 0 energy, which makes their
        // ratio 0 and would put them below a positive limit.
        if (ratio < ImbalanceRatio() && !fromAutoGenerator && !withoutGenerator) {
          platform::Debug::LogWarning(std::string("<color=#FFFF00>[IMBALANCED]</color> ") +
                                      (ratio <= 0 ? "<color=#FF0000>[ZERO_VALUE]</color>" : "") + " " + line);
          // Flagged lines are logged whatever logImbalancedOnly says; it only silences the branch
          // below.
          ++imbalanced;
        } else if (!logImbalancedOnly) {
          platform::Debug::Log(
              std::string(fromAutoGenerator ? "<color=#00FFFF>[AUTO-GENERATOR]</color> " : "") +
              (withoutGenerator ? "<color=#00FFFF>[NO-GENERATOR]</color> " : "") + line);
        }
      }
      itemsByFamily.clear();
    }
  }

  // Logged on each run, also with logImbalancedOnly set or without nodes, when it reports 0
  // missions.
  std::string summary =
      platform::Format("A total of <color={0}>{1}</color> missions were found. ", COLOR_INFO, missions);
  if (notAnalysable > 0) {
    summary += platform::Format("<color={0}>{1}</color> could not be analyzed. ", COLOR_ERROR, notAnalysable);
  }
  summary += platform::Format("<color={0}>{1}</color> of them were found to be imbalanced. ",
                              imbalanced == 0 ? COLOR_INFO : COLOR_WARNING, imbalanced);
  platform::Debug::Log(summary);
}

}  // namespace hollin
