#pragma once
// What a generator config produces, read through the engine's "defaultSequence" sub-module.

#include <map>
#include <string>
#include <vector>

#include "merge_engine/configs/auto_generator_item_config.h"
#include "merge_engine/configs/generator_item_config.h"
#include "merge_engine/sequences/engine_sub_modules.h"

namespace hollin {

class GeneratorExtensions {
 public:
  // Template id → draws in one pass of the tap sequence; empty for a blank definition.
  static std::map<std::string, int> GetGeneratorSequenceItemsAmounts(const IGeneratorItemConfig& config,
                                                                     EngineSubModules& subModules);
  // The ids the tap sequence can yield, in order of first appearance.
  static std::vector<std::string> GetGeneratorOutputItemConfigIds(const IGeneratorItemConfig& config,
                                                                  EngineSubModules& subModules);
  static std::vector<std::string> GetAutoGeneratorOutputItemConfigIds(const IAutoGeneratorItemConfig& config,
                                                                      EngineSubModules& subModules);
};

}  // namespace hollin
