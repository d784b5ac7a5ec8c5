#pragma once
// The looks the town's pin updater gives a mission's pin. The regular look: colours and icons from the
// mission's MissionPinProperties where they override them, else the pin's own; the label from the
// properties; the multi-step look for a mission of a group (unless the properties force the single
// one), else the single-step look. The time look: a countdown to now plus the time left, two units,
// "generic_completed" at the end, zero values shown, and no label.

#include <cstdint>

namespace hollin {

class IMission;
class MissionGroupService;
class MissionPinView;

struct MissionPinLooks {
  static constexpr const char* COMPLETED_KEY = "generic_completed";

  // The groups of the mission group service unless others are given.
  static void ApplyRegularLook(MissionPinView& pin, const IMission& mission);
  static void ApplyRegularLook(MissionPinView& pin, const IMission& mission,
                               const MissionGroupService* groups);
  static void ApplyTimeLook(MissionPinView& pin, int64_t secondsLeft);
};

}  // namespace hollin
