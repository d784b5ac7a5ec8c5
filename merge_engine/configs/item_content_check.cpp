/*
 * Collects every content problem as text instead of stopping at the first. Building a Checker
 * indexes the registry's items by id and by family and tier; Run then checks each config's fields
 * and named ids, and after that follows merge chains through the same indexes. All indexes must be
 * complete before the first check, because an item may name one that is listed later. A Checker
 * lives for one Check call and keeps plain pointers to the registry's configs.
 */
#include "merge_engine/configs/item_content_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/sequences/item_sequence.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/text/strings.h"

namespace hollin {

namespace {

constexpr const char* CONFIG_TYPE = "MergeItemConfig";

class Checker {
 public:
  Checker(const MergeItemsRegistry& registry, const platform::ConfigsCollection& collection)
      : collection_(collection) {
    for (const ScriptableItemConfig* item : registry.items) {
      if (item == nullptr) continue;
      // Ids of every listed item count as known, whatever its config type, while the field, id and
      // chain checks cover only MergeItemConfig.
      known_.insert(item->TemplateId());
      if (const auto* config = dynamic_cast<const MergeItemConfig*>(item)) {
        configs_.push_back(config);
        // emplace keeps the first config when two share an id, and likewise for a shared family
        // and tier below, so chains follow the one listed first.
        byId_.emplace(config->id, config);
        byTier_.emplace(std::pair(config->family, config->tier), config);
      }
    }
  }

  std::vector<std::string> Run() {
    for (const MergeItemConfig* config : configs_) {
      CheckFields(*config);
      CheckIds(*config);
    }
    // A second pass puts the cycle reports after all field and id problems, which stay grouped by
    // item.
    for (const MergeItemConfig* config : configs_) CheckMergeCycle(*config);
    // The move empties the member, so Run gives its full result only once.
    return std::move(problems_);
  }

 private:
  void Report(const MergeItemConfig& config, const std::string& field, const std::string& what) {
    problems_.push_back(std::string(CONFIG_TYPE) + " '" + config.name() + "' in " +
                        collection_.FileOf(config.name()).string() + ": field '" + field + "': " + what);
  }

  void CheckFields(const MergeItemConfig& config) {
    std::set<std::string> missing;
    // Without a field list from the collection nothing is reported as missing, but the value
    // checks below still run.
    if (const std::vector<std::string>* fields = collection_.FileFields(config.name())) {
      for (const char* field : ItemContentCheck::REQUIRED_FIELDS) {
        if (std::find(fields->begin(), fields->end(), field) == fields->end()) missing.insert(field);
      }
    }
    for (const std::string& field : missing) Report(config, field, "missing");
    // An absent id also reads as blank, so the check on missing keeps it from being reported
    // twice; family works the same way.
    if (!missing.count("id") && platform::IsNullOrWhiteSpace(config.id)) Report(config, "id", "blank");
    if (!missing.count("family") && platform::IsNullOrWhiteSpace(config.family))
      Report(config, "family", "blank");
    if (config.tier < 0) Report(config, "tier", "below 0");
  }

  void ExpectKnown(const MergeItemConfig& config, const std::string& field, const std::string& id) {
    // A blank id means the setting is unused and passes.
    if (!platform::IsNullOrWhiteSpace(id) && !known_.count(id))
      Report(config, field, "no item config in the registry has the id '" + id + "'");
  }

  void CheckIds(const MergeItemConfig& config) {
    for (const auto& [field, text] :
         {std::pair{"sequenceDefinition", &config.sequenceDefinition},
          {"autoGeneratorSequenceDefinition", &config.autoGeneratorSequenceDefinition}}) {
      ItemSequence sequence;
      try {
        sequence.Initialize(*text);
      } catch (const ItemSequenceFormatError& error) {
        Report(config, field, error.what());
        // Text that does not parse yields no ids to look up, so this sequence is dropped while the
        // other one and the remaining fields are still checked.
        continue;
      }
      for (const std::string& id : sequence.GetItemConfigIds()) ExpectKnown(config, field, id);
    }
    ExpectKnown(config, "crossFamilyMergeId", config.crossFamilyMergeId);
    ExpectKnown(config, "showAmountLabelFor", config.showAmountLabelFor);
    for (std::size_t i = 0; i < config.itemRequirements.size(); ++i)
      ExpectKnown(config, "itemRequirements[" + std::to_string(i) + "].id", config.itemRequirements[i].id);
    for (std::size_t i = 0; i < config.customItemProperties.size(); ++i) {
      if (const auto* into =
              dynamic_cast<const TransformsIntoItemProperty*>(config.customItemProperties[i].get()))
        ExpectKnown(config, "customItemProperties[" + std::to_string(i) + "].transformsIntoId",
                    into->transformsIntoId);
    }
  }

  // What two of the item merge into: the cross-family id when it names a listed config, else the
  // family's next tier; null at the top of a family.
  const MergeItemConfig* MergesInto(const MergeItemConfig& config) const {
    if (!platform::IsNullOrWhiteSpace(config.crossFamilyMergeId)) {
      auto found = byId_.find(config.crossFamilyMergeId);
      if (found != byId_.end()) return found->second;
    }
    // A config of family wood at tier 2 leads to the wood config at tier 3; a gap in the tiers
    // ends the chain just as the top does.
    auto next = byTier_.find(std::pair(config.family, config.tier + 1));
    return next == byTier_.end() ? nullptr : next->second;
  }

  // Tiers only go up, so a chain that comes back takes a cross-family step; it is reported once, at
  // the first such step in registry order.
  void CheckMergeCycle(const MergeItemConfig& config) {
    // Each config has at most one successor, so it can lie on only one cycle, and members of a
    // reported cycle need no second walk.
    if (platform::IsNullOrWhiteSpace(config.crossFamilyMergeId) || inCycle_.count(&config)) return;
    std::vector<const MergeItemConfig*> chain = {&config};
    std::set<const MergeItemConfig*> seen = {&config};
    // If wood_3 crosses to stone_0, stone_0 goes up to stone_1 and stone_1 crosses to wood_3, the
    // walk from wood_3 reports "wood_3 > stone_0 > stone_1 > wood_3" and marks all three, so
    // stone_1 starts no report of its own.
    for (const MergeItemConfig* next = MergesInto(config); next != nullptr; next = MergesInto(*next)) {
      if (next == &config) {
        std::string path;
        for (const MergeItemConfig* step : chain) path += step->id + " > ";
        Report(config, "crossFamilyMergeId",
               "the merges lead back to '" + config.id + "': " + path + config.id);
        inCycle_.insert(chain.begin(), chain.end());
        return;
      }
      // Stopping at a repeat keeps the walk finite. That other cycle is reported when the outer
      // loop starts from one of its own cross-family steps.
      if (!seen.insert(next).second) return;  // a cycle that does not pass through this config
      chain.push_back(next);
    }
  }

  const platform::ConfigsCollection& collection_;
  std::vector<const MergeItemConfig*> configs_;
  std::set<std::string> known_;
  std::unordered_map<std::string, const MergeItemConfig*> byId_;
  // An ordered map, because the standard library has no hash for std::pair.
  std::map<std::pair<std::string, int>, const MergeItemConfig*> byTier_;
  std::set<const MergeItemConfig*> inCycle_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> ItemContentCheck::Check(const MergeItemsRegistry& registry,
                                                 const platform::ConfigsCollection& collection) {
  return Checker(registry, collection).Run();
}

}  // namespace hollin
