#pragma once
// The operations over a collection of temporary data. Entries whose time is up (now - created >=
// duration, on the game clock) are dropped when the manager is built and before every operation.
// Returned pointers are valid until the next operation.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "save/temporary_data/temporary_data_collection.h"

namespace hollin {

class TemporaryDataManager {
 public:
  explicit TemporaryDataManager(TemporaryDataCollection& collection);

  bool Exists(std::string_view id);
  // The new entry; none, with a warning, when the id exists.
  TemporaryData* Create(std::string id, int64_t durationInSeconds);
  // Likewise, and none when the payload cannot be stored.
  template <class T>
  TemporaryData* Create(std::string id, int64_t durationInSeconds, const T* payload) {
    if (!CanCreate(id)) return nullptr;
    TemporaryData entry(std::move(id), durationInSeconds);
    if (!entry.SetPayload(payload)) return nullptr;
    return &collection_->temporaryData.emplace_back(std::move(entry));
  }

  TemporaryData* GetTemporaryData(std::string_view id);
  void UpdateDuration(std::string_view id, int64_t durationInSeconds);
  template <class T>
  void UpdatePayload(std::string_view id, const T* payload) {
    if (TemporaryData* entry = GetTemporaryData(id)) entry->SetPayload(payload);
  }
  void Delete(std::string_view id);

  template <class T>
  std::vector<TemporaryData*> GetTemporaryDataForPayloadType() {
    DropExpired();
    std::vector<TemporaryData*> entries;
    for (TemporaryData& entry : collection_->temporaryData) {
      if (entry.HasPayloadOfType<T>()) entries.push_back(&entry);
    }
    return entries;
  }
  // The payloads that read back, in entry order.
  template <class T>
  std::vector<T> GetAllPayloadsOfType() {
    std::vector<T> payloads;
    for (TemporaryData* entry : GetTemporaryDataForPayloadType<T>()) {
      if (std::optional<T> payload = entry->Payload<T>()) payloads.push_back(std::move(*payload));
    }
    return payloads;
  }
  template <class T>
  bool PayloadOfTypeExists() {
    return !GetTemporaryDataForPayloadType<T>().empty();
  }

 private:
  void DropExpired();
  // Drops the expired entries; false, with the warning, when the id exists.
  bool CanCreate(const std::string& id);
  TemporaryData* Find(std::string_view id);

  TemporaryDataCollection* collection_;
};

}  // namespace hollin
