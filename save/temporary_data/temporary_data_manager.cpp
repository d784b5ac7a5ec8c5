/*
 * Works directly on a collection that it points to but does not own, so the collection must
 * outlive the manager. Expired entries are dropped before an id is looked up, which means that an
 * expired id counts as absent and can be created again.
 */
#include "save/temporary_data/temporary_data_manager.h"

#include <algorithm>

#include "frame/log/log.h"

namespace hollin {

TemporaryDataManager::TemporaryDataManager(TemporaryDataCollection& collection) : collection_(&collection) {
  DropExpired();
}

bool TemporaryDataManager::Exists(std::string_view id) {
  return GetTemporaryData(id) != nullptr;
}

TemporaryData* TemporaryDataManager::Create(std::string id, int64_t durationInSeconds) {
  if (!CanCreate(id)) return nullptr;
  // Growing the vector can move its entries, which is why pointers handed out earlier end here.
  return &collection_->temporaryData.emplace_back(std::move(id), durationInSeconds);
}

TemporaryData* TemporaryDataManager::GetTemporaryData(std::string_view id) {
  // Dropping has to come before the search: erasing afterwards could shift the entry that was
  // found.
  DropExpired();
  return Find(id);
}

void TemporaryDataManager::UpdateDuration(std::string_view id, int64_t durationInSeconds) {
  // The new duration still counts from the creation time: an entry created at 1000 and set to 90
  // at time 1050 ends at 1090, not 1140.
  if (TemporaryData* entry = GetTemporaryData(id)) entry->UpdateDuration(durationInSeconds);
}

void TemporaryDataManager::Delete(std::string_view id) {
  DropExpired();
  std::erase_if(collection_->temporaryData, [&](const TemporaryData& entry) { return entry.id == id; });
}

void TemporaryDataManager::DropExpired() {
  const int64_t now = TemporaryData::NowUnixSeconds();
  std::erase_if(collection_->temporaryData, [&](const TemporaryData& entry) { return entry.IsExpired(now); });
}

bool TemporaryDataManager::CanCreate(const std::string& id) {
  DropExpired();
  if (Find(id) == nullptr) return true;
  Log::Warning("Temporary Data with id <" + id + "> already exists. Will not create.");
  return false;
}

TemporaryData* TemporaryDataManager::Find(std::string_view id) {
  const auto it = std::find_if(collection_->temporaryData.begin(), collection_->temporaryData.end(),
                               [&](const TemporaryData& entry) { return entry.id == id; });
  return it == collection_->temporaryData.end() ? nullptr : &*it;
}

}  // namespace hollin
