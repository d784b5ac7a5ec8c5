#pragma once
// Records that features attach to a mission config, at most one per concrete class.

#include <string>

#include "platform/engine/json_record.h"

namespace hollin {

class ICustomMissionProperties {
 public:
  virtual ~ICustomMissionProperties() = default;
};

class ICustomMissionGroupProperty : public ICustomMissionProperties {
 public:
  virtual const std::string& GroupId() const = 0;
};

// The mission groups' property.
class MissionGroupProperties : public ICustomMissionGroupProperty {
 public:
  MissionGroupProperties() = default;
  explicit MissionGroupProperties(std::string id) : groupId(std::move(id)) {}
  const std::string& GroupId() const override { return groupId; }

  std::string groupId;

  PLATFORM_RECORD(MissionGroupProperties, groupId)
};

}  // namespace hollin
