#pragma once
// The configs made at run time, kept in the save (the model) so that their items can be restored.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "merge_engine/factory/dynamic_item_converter.h"
#include "merge_engine/factory/dynamic_item_data.h"

namespace hollin {

class DynamicItemDatabase {
 public:
  // The model is the save's record; it must outlive the database, which changes it in place.
  explicit DynamicItemDatabase(DynamicItemDatabaseModel& model);

  // Rebuilds the configs from the model's records, one per record id (the first record of an id
  // counts). A record the converter cannot turn into a config is skipped with an error log.
  void Initialize(std::shared_ptr<IDynamicItemConverter> converter);

  // Adds the config and appends its record, unless its template id is already there.
  void AddConfig(ItemConfigPtr config);
  // Removes the config of that template id and its record.
  void RemoveConfig(const IItemConfig& config);
  // Keeps only the configs whose template id is in the set, and rebuilds the records from them.
  void ClearOutdatedIds(const std::set<std::string>& validIds);

  ItemConfigPtr Find(const std::string& templateId) const;
  ItemConfigPtr FindByFamilyAndTier(const std::string& family, int tier) const;
  std::vector<ItemConfigPtr> FindConfigs(const std::function<bool(const IItemConfig&)>& predicate) const;
  bool IsItemAvailable(const std::string& templateId) const { return Find(templateId) != nullptr; }
  bool IsFamilyAvailable(const std::string& family) const;
  // In record order.
  const std::vector<ItemConfigPtr>& Configs() const { return configs_; }

 private:
  const IDynamicItemConverter& Converter() const;

  DynamicItemDatabaseModel* model_;
  std::shared_ptr<IDynamicItemConverter> converter_;
  std::vector<ItemConfigPtr> configs_;
  std::unordered_map<std::string, ItemConfigPtr> byId_;
};

}  // namespace hollin
