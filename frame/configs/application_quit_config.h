#pragma once
// Designer list of device models whose back button is to offer no quit popup; a config asset, read-only
// at run time. An entry matches every model name it contains, whatever the letter case.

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
