#pragma once
// The item registry's generators read as energy prices: for each generator, what one energy (one tap;
// an automatic generator's draw, which costs nothing) yields of each family, in tier-0 worth. Analyze
// then prices a set of family amounts, taking for each family not covered yet the sequence that yields
// the most families, so that by-products count against the other asks.
//
// Built once from the registry and not updated: an editor tool makes a new one per run. Finite tap
// generators (a draw amount of 1 or more) count only when their family is white-listed, since the
// player cannot tap them forever. Content problems (an output the registry does not know, a sequence
// that does not parse, a config of a foreign class) are logged as errors and leave the rest standing.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "missions/analysis/analytics_results.h"
#include "missions/analysis/generation_info.h"
#include "platform/engine/insertion_ordered_map.h"

namespace hollin {

class MergeItemsRegistry;

class GraphAnalytics {
 public:
  using FamilyAmounts = platform::InsertionOrderedMap<std::string, float>;
  // One entry per recorded generator, in registry order; its tap sequence first, then its automatic one.
  using GeneratorsInfo = std::vector<std::pair<ItemConfigPtr, std::vector<GenerationInfo>>>;

  GraphAnalytics(const MergeItemsRegistry& registry, std::vector<std::string> finiteGeneratorWhiteList);

  // One log line per recorded sequence (automatic ones marked).
  void LogGeneratorsInfo() const;
  // The generators with a sequence yielding the family (an automatic one, with autoOnly).
  std::vector<ItemConfigPtr> GetGeneratorsForFamily(const std::string& family, bool autoOnly) const;
  // The energy to produce the amounts and what is left over. `log` is accepted for the editor's call
  // and changes nothing.
  AnalyticsResults Analyze(const FamilyAmounts& amountsByFamily, bool log) const;
  // What one energy yields of the family by its chosen generator: 1 with none, 0 for an automatic one.
  float GetEnergyModifierForFamily(const std::string& family) const;
  // Among the sequences yielding the family, the one yielding the most families, then of the lowest
  // tier generator (the first recorded on a tie); null with none.
  const GenerationInfo* GetGenerationInfoForFamily(const std::string& family) const;

  const GeneratorsInfo& generatorsInfo() const { return generatorsInfo_; }

 private:
  void Record(const MergeItemsRegistry& registry, const IItemConfig& generator, const std::string& definition,
              int drawAmount, bool isAuto, std::vector<GenerationInfo>& infos) const;

  std::vector<std::string> finiteGeneratorWhiteList_;
  GeneratorsInfo generatorsInfo_;
};

}  // namespace hollin
