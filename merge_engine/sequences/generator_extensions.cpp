/*
 * Answers which items a generator config can produce by fetching the parsed ItemSequence for its
 * definition text and reading its ids and weights. The sequence comes from the shared sub-module
 * cache, so repeated queries for one text parse it once. Blank definitions are answered before the
 * cache is touched.
 */
#include "merge_engine/sequences/generator_extensions.h"

#include "merge_engine/sequences/item_sequence.h"
#include "platform/engine/text/strings.h"

namespace hollin {

// For "(a:1,b:2):2" the map holds a with 2 and b with 4. Being a std::map, it is ordered by id and
// not by first appearance.
std::map<std::string, int> GeneratorExtensions::GetGeneratorSequenceItemsAmounts(
    const IGeneratorItemConfig& config, EngineSubModules& subModules) {
  std::map<std::string, int> amounts;
  if (platform::IsNullOrWhiteSpace(config.SequenceDefinition())) return amounts;
  const auto& sequence = subModules.GetSubModuleInstance<ItemSequence>(DEFAULT_SEQUENCE_SUB_MODULE_ID,
                                                                       config.SequenceDefinition());
  for (const auto& id : sequence.GetItemConfigIds()) amounts[id] = sequence.IdWeight(id);
  return amounts;
}

// Returns a copy of the ids, so the caller's list does not depend on the cached sequence.
std::vector<std::string> GeneratorExtensions::GetGeneratorOutputItemConfigIds(
    const IGeneratorItemConfig& config, EngineSubModules& subModules) {
  if (platform::IsNullOrWhiteSpace(config.SequenceDefinition())) return {};
  return subModules
      .GetSubModuleInstance<ItemSequence>(DEFAULT_SEQUENCE_SUB_MODULE_ID, config.SequenceDefinition())
      .GetItemConfigIds();
}

// Uses the same sub-module name as the tap sequence, so equal texts share one instance.
std::vector<std::string> GeneratorExtensions::GetAutoGeneratorOutputItemConfigIds(
    const IAutoGeneratorItemConfig& config, EngineSubModules& subModules) {
  if (platform::IsNullOrWhiteSpace(config.AutoGeneratorSequenceDefinition())) return {};
  return subModules
      .GetSubModuleInstance<ItemSequence>(DEFAULT_SEQUENCE_SUB_MODULE_ID,
                                          config.AutoGeneratorSequenceDefinition())
      .GetItemConfigIds();
}

}  // namespace hollin
