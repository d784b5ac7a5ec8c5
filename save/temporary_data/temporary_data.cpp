/*
 * Holds the parts of TemporaryData that do not depend on the payload's C++ type: the clock, the
 * type name lookup and the error logs. SetPayload saves the name that RegisteredName gives and
 * HasPayloadOfType compares against it, so changing how names are formed would make saved payloads
 * count as another type.
 */
#include "save/temporary_data/temporary_data.h"

#include <stdexcept>
#include <typeindex>
#include <utility>

#include "frame/time/time_provider_static.h"
#include "frame/utils/type_name.h"
#include "platform/engine/application.h"
#include "platform/engine/type_registry.h"

namespace hollin {

TemporaryData::TemporaryData(std::string entryId, int64_t duration)
    : id(std::move(entryId)), durationInSeconds(duration), createdUnixTimeStamp(NowUnixSeconds()) {}

int64_t TemporaryData::NowUnixSeconds() {
  const ITimeProvider* provider = TimeProviderStatic::TryGet();
  // With now at 0, an entry created at 1000 for 60 seconds has an age of -1000 and is kept, so
  // saved entries are not dropped before the clock exists.
  return provider ? provider->GetTime().ToUnixTimeSeconds() : 0;
}

std::string TemporaryData::RegisteredName(const std::type_info& type) {
  const platform::TypeInfo* info = platform::TypeRegistry::Find(std::type_index(type));
  // SetPayload calls this before it changes a field, so the throw leaves the entry as it was.
  if (info == nullptr) {
    throw std::logic_error("TemporaryData: the payload type " + PlainTypeName(type) + " is not registered");
  }
  return info->fullName;
}

void TemporaryData::LogNotSerializable(const std::type_info& type) {
  const platform::TypeInfo* info = platform::TypeRegistry::Find(std::type_index(type));
  Log::Error("Temporary data entries must have serializable payloads. " +
             (info ? info->fullName : PlainTypeName(type)) + " is not serializable.");
}

void TemporaryData::LogUnreadable(const std::exception& error) const {
  // The reader's message may quote the payload: only development builds show it.
  if (platform::Application::isDevelopmentBuild()) {
    Log::Error("TemporaryData: the payload of '{0}' cannot be read: {1}", id, error.what());
  } else {
    Log::Error("TemporaryData: the payload of '{0}' cannot be read", id);
  }
}

}  // namespace hollin
