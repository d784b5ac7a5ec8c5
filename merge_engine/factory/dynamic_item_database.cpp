/*
 * Keeps the live configs in step with the records in the save model. The ordered list, the index
 * by id and the model's records describe the same set, so a change has to reach all three.
 * Initialize comes first: it supplies the converter and fills the list and index from the records,
 * which the later calls then extend or trim.
 */
#include "merge_engine/factory/dynamic_item_database.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "frame/log/log.h"

namespace hollin {

DynamicItemDatabase::DynamicItemDatabase(DynamicItemDatabaseModel& model) : model_(&model) {}

const IDynamicItemConverter& DynamicItemDatabase::Converter() const {
  if (!converter_) throw std::logic_error("DynamicItemDatabase used before Initialize");
  return *converter_;
}

void DynamicItemDatabase::Initialize(std::shared_ptr<IDynamicItemConverter> converter) {
  converter_ = std::move(converter);
  configs_.clear();
  byId_.clear();
  for (const auto& record : model_->configsData) {
    if (Find(record.id)) continue;
    // The try sits inside the loop so that one bad record does not stop the rest. With a null
    // converter the error from Converter() is caught here too, and each record is logged and
    // skipped. A null config is skipped without a log.
    try {
      if (ItemConfigPtr config = Converter().ConvertToConfig(record)) {
        byId_.emplace(config->TemplateId(), config);
        configs_.push_back(std::move(config));
      }
    } catch (const std::exception& error) {
      Log::Error("Dynamic item '" + record.id + "' cannot be restored (" + error.what() + "); it is skipped");
    }
  }
}

void DynamicItemDatabase::AddConfig(ItemConfigPtr config) {
  if (!config || Find(config->TemplateId())) return;
  // Converting comes first: if it throws, the model, the index and the list are all unchanged.
  model_->configsData.push_back(Converter().ConvertToData(*config));
  byId_.emplace(config->TemplateId(), config);
  configs_.push_back(std::move(config));
}

void DynamicItemDatabase::RemoveConfig(const IItemConfig& config) {
  // Copied, because the config may be owned only by the containers below and be destroyed while
  // they are erased.
  const std::string id = config.TemplateId();
  std::erase_if(configs_, [&](const ItemConfigPtr& c) { return c->TemplateId() == id; });
  byId_.erase(id);
  std::erase_if(model_->configsData, [&](const DynamicItemData& d) { return d.id == id; });
}

void DynamicItemDatabase::ClearOutdatedIds(const std::set<std::string>& validIds) {
  std::erase_if(configs_, [&](const ItemConfigPtr& c) { return !validIds.contains(c->TemplateId()); });
  std::erase_if(byId_, [&](const auto& entry) { return !validIds.contains(entry.first); });
  // The records are made afresh from the surviving configs, so a record that Initialize could not
  // restore is dropped here as well.
  model_->configsData.clear();
  for (const auto& config : configs_) model_->configsData.push_back(Converter().ConvertToData(*config));
}

ItemConfigPtr DynamicItemDatabase::Find(const std::string& templateId) const {
  auto found = byId_.find(templateId);
  return found == byId_.end() ? nullptr : found->second;
}

ItemConfigPtr DynamicItemDatabase::FindByFamilyAndTier(const std::string& family, int tier) const {
  // The index covers ids only, so this scans in record order; of two configs with the same family
  // and tier the earlier one is returned.
  for (const auto& config : configs_) {
    if (config->Family() == family && config->Tier() == tier) return config;
  }
  return nullptr;
}

std::vector<ItemConfigPtr> DynamicItemDatabase::FindConfigs(
    const std::function<bool(const IItemConfig&)>& predicate) const {
  std::vector<ItemConfigPtr> found;
  for (const auto& config : configs_) {
    if (predicate(*config)) found.push_back(config);
  }
  return found;
}

bool DynamicItemDatabase::IsFamilyAvailable(const std::string& family) const {
  return std::any_of(configs_.begin(), configs_.end(), [&](const auto& c) { return c->Family() == family; });
}

}  // namespace hollin
