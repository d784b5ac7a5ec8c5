#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

// Devices that get no quit popup from the back button.
class ApplicationQuitConfig : public platform::ScriptableObject {
 public:
  std::vector<std::string> excludedDeviceModels;
  PLATFORM_RECORD(ApplicationQuitConfig, excludedDeviceModels)

  // Whether an entry contains the model name (ordinal, ignoring case). An empty model name is in no
  // entry: otherwise every device that reports none would lose the popup.
  bool IsDeviceExcluded(std::string_view deviceModel) const;
};

}  // namespace hollin
