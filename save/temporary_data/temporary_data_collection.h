#pragma once
// The saved list of temporary data entries, the document's "temporaryDataCollection" record. A new
// document has none until its owner binds it.

#include <vector>

#include "platform/engine/json_record.h"
#include "save/temporary_data/temporary_data.h"

namespace hollin {

struct TemporaryDataCollection {
  static constexpr const char* RECORD_KEY = "temporaryDataCollection";

  std::vector<TemporaryData> temporaryData;

  platform::json::Extras extras;
  PLATFORM_RECORD(TemporaryDataCollection, temporaryData, extras)
};

}  // namespace hollin
