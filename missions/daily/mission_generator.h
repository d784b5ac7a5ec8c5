#pragma once
// Makes one daily mission from the player's main board: prices the board's families, notes which ones
// the player's open objectives already ask for, draws a definition by weight (from the last override
// table whose condition holds, else the default table), draws requirements worth its budget, fills a
// reward box and names a random citizen and description. The result is a saved record, not a mission.
//
// Every call works on fresh models and a fresh random source from the factory; nothing carries over
// from one mission to the next. Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include "missions/daily/generated_mission_data.h"
#include "missions/daily/mission_generator_parameters.h"
#include "missions/daily/mission_random.h"

namespace hollin {

class IMissionDefinitionConfig;
class ItemMissionObjective;

class IMissionGenerator {
 public:
  virtual ~IMissionGenerator() = default;
  // The record of a new daily mission, or none (logged) when the board or the tables give nothing.
  virtual std::optional<GeneratedMissionData> GenerateMission(
      const std::vector<ItemMissionObjective*>& activeObjectives) = 0;
};

class MissionGenerator final : public IMissionGenerator {
 public:
  static constexpr const char* MISSION_TITLE = "daily_mission_title";

  // Hands the parameters to the generator's log. Without a factory the game's clock-seeded one is used.
  explicit MissionGenerator(MissionGeneratorParameters parameters,
                            std::shared_ptr<IMissionRandomFactory> random = nullptr);
  ~MissionGenerator() override;

  std::optional<GeneratedMissionData> GenerateMission(
      const std::vector<ItemMissionObjective*>& activeObjectives) override;
  // The drawn definition, or null when no table has a positive total weight.
  const IMissionDefinitionConfig* GetMissionDefinition(IMissionRandom& random) const;

  const MissionGeneratorParameters& Parameters() const { return parameters_; }

 private:
  MissionGeneratorParameters parameters_;
  std::shared_ptr<IMissionRandomFactory> random_;
};

}  // namespace hollin
