#pragma once
// What the missions read of the town's mission properties: a landmark mission (its card shows only when
// it is completable or its landmark is bookmarked) and an area-unlock mission (only its presence is
// read). The town's own features fill in the landmark and area assets.

#include <string>

#include "missions/model/i_custom_mission_properties.h"
#include "missions/model/i_mission_card_ignore_property.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class LandmarkConfig : public platform::ScriptableObject {
 public:
  std::string landmarkId;

  PLATFORM_RECORD(LandmarkConfig, landmarkId)
};

class AreaConfig : public platform::ScriptableObject {
 public:
  friend constexpr auto PlatformRecordFields(const AreaConfig*) {
    return ::platform::json::detail::MakeFields(::platform::json::detail::FieldsBegin{});
  }
};

class LandmarkMissionProperties : public ICustomMissionProperties, public IMissionCardIgnoreProperty {
 public:
  // Empty without a landmark config.
  const std::string& LandmarkId() const;
  // Its landmark id is bookmarked; false without a mission service.
  bool IsMissionBookmarked() const;
  // Ignored without a mission service; shown while completable; otherwise only when bookmarked.
  bool IsMissionCardIgnored(const IMission& mission) const override;

  LandmarkConfig* landmarkConfig = nullptr;

  PLATFORM_RECORD(LandmarkMissionProperties, landmarkConfig)
};

class AreaUnlockMissionProperties : public ICustomMissionProperties {
 public:
  AreaConfig* areaConfig = nullptr;

  PLATFORM_RECORD(AreaUnlockMissionProperties, areaConfig)
};

}  // namespace hollin
