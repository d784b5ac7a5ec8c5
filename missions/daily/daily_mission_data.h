#pragma once
// The save record of the daily missions: the current missions in creation order (a re-roll keeps the
// position) and the day's re-roll count. Members a build does not know are kept and written back.

#include <cstdint>
#include <vector>

#include "missions/daily/generated_mission_data.h"
#include "platform/engine/json_record.h"

namespace hollin {

class IDailyMissionData {
 public:
  virtual ~IDailyMissionData() = default;
  virtual int64_t LastMissionCreationUnixTimestamp() const = 0;
  virtual void SetLastMissionCreationUnixTimestamp(int64_t seconds) = 0;
  // 0: never.
  virtual int64_t LastReRollUnixTimestamp() const = 0;
  virtual void SetLastReRollUnixTimestamp(int64_t seconds) = 0;
  // Re-rolls on the local day of the last re-roll.
  virtual int CurrentDayReRollCount() const = 0;
  virtual void SetCurrentDayReRollCount(int count) = 0;
  virtual std::vector<GeneratedMissionData>& GeneratedMissions() = 0;
  // The record with the id, or null.
  GeneratedMissionData* FindGeneratedMission(const std::string& missionId);
};

struct DailyMissionData final : IDailyMissionData {
  static constexpr const char* SAVE_KEY = "dailyMissionData";

  int64_t lastMissionCreationUnixTimestamp = 0;
  int64_t lastReRollUnixTimestamp = 0;
  int32_t currentDayReRollCount = 0;
  std::vector<GeneratedMissionData> generatedMissionData;
  platform::json::Extras extras;
  PLATFORM_RECORD(DailyMissionData, lastMissionCreationUnixTimestamp, lastReRollUnixTimestamp,
                  currentDayReRollCount, generatedMissionData, extras)

  int64_t LastMissionCreationUnixTimestamp() const override { return lastMissionCreationUnixTimestamp; }
  void SetLastMissionCreationUnixTimestamp(int64_t seconds) override {
    lastMissionCreationUnixTimestamp = seconds;
  }
  int64_t LastReRollUnixTimestamp() const override { return lastReRollUnixTimestamp; }
  void SetLastReRollUnixTimestamp(int64_t seconds) override { lastReRollUnixTimestamp = seconds; }
  int CurrentDayReRollCount() const override { return currentDayReRollCount; }
  void SetCurrentDayReRollCount(int count) override { currentDayReRollCount = count; }
  std::vector<GeneratedMissionData>& GeneratedMissions() override { return generatedMissionData; }
};

}  // namespace hollin
