#pragma once
// The missions list and cards of the HUD, refreshed after board and mission changes. Installed by the
// missions view once it exists; until then there is nothing to refresh.

namespace hollin {

class IMission;

class IMissionsViewHook {
 public:
  virtual ~IMissionsViewHook() = default;
  // Null: no particular mission.
  virtual void UpdateMissionsView(const IMission* /*mission*/) {}
};

}  // namespace hollin
