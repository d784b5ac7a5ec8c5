// Daily missions generated from the real content and the starting board of a new player: each
// definition asks for wood (the only family the board's best generator, axe_2, prices) and rewards a
// box of wood_0 to wood_2, and the record saves and reads back as the daily missions' save keeps it.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/time/time_provider_static.h"
#include "merge_engine/sequences/item_sequence.h"
#include "missions/daily/daily_mission_generator_factory.h"
#include "missions/daily/mission_generator.h"
#include "missions/service/mission_service.h"
#include "platform/engine/json.h"
#include "platform/engine/random.h"
#include "tests/app/board_fixture.h"
#include "tests/conditions/conditions_fixture.h"

namespace hollin {
namespace {

// The definition roll from the test, every other draw from a seeded source.
class RolledRandomFactory final : public IMissionRandomFactory {
 public:
  class Source final : public IMissionRandom {
   public:
    explicit Source(RolledRandomFactory& owner) : owner_(&owner) {}
    int Range(int minInclusive, int maxExclusive) override {
      return owner_->rng.Next(minInclusive, maxExclusive);
    }
    float Range01() override {
      const float roll = owner_->rolls.front();
      owner_->rolls.pop_front();
      return roll;
    }

   private:
    RolledRandomFactory* owner_;
  };
  std::unique_ptr<IMissionRandom> NewRandom() override { return std::make_unique<Source>(*this); }
  uint32_t NewIdNumber() override { return nextId++; }

  std::deque<float> rolls;
  platform::Rng rng{20261228};
  uint32_t nextId = 4000000000u;
};

class DailyMissionGeneration : public testing::BoardFixture {
 protected:
  void SetLocalDay(int day) {
    auto clock = std::make_shared<testing::TestTimeProvider>();
    clock->now =
        platform::DateTimeOffset(platform::DateTime(2026, 12, day, 12, 0, 0, platform::DateTimeKind::Utc));
    TimeProviderStatic::Set(clock);
  }
};

TEST_F(DailyMissionGeneration, EachDefinitionAsksForWoodFromTheStartingBoard) {
  BootToBoard();
  ASSERT_NE(MissionService::Get().GetMissionGenerator(), nullptr);
  auto random = std::make_shared<RolledRandomFactory>();
  const std::unique_ptr<IMissionGenerator> generator = CreateDailyMissionGenerator(random);
  const std::vector<ItemMissionObjective*> objectives =
      MissionService::Get().GetActiveItemMissionObjectives();

  struct Case {
    int day;  // 2026-12-26 is a Saturday, the 28th a Monday
    float roll;
    std::string definition;
    std::string wood;
    int amount;
    float energy;
    float boxEnergy;
  };
  const std::vector<Case> cases = {
      {28, 0.25f, "daily_small", "wood_4", 2, 32, 24},
      {28, 0.6f, "daily_medium", "wood_5", 2, 64, 48},
      {28, 0.95f, "daily_large", "wood_6", 2, 128, 65},
      {26, 0.5f, "daily_weekend", "wood_7", 1, 128, 40.4f},
  };
  const std::set<std::string> boxWood = {"wood_0", "wood_1", "wood_2"};
  const std::set<std::string> citizens = {"citizen_baker", "citizen_fisher", "citizen_gardener",
                                          "citizen_smith"};
  for (const Case& test : cases) {
    SetLocalDay(test.day);
    random->rolls = {test.roll};
    const auto mission = generator->GenerateMission(objectives);
    ASSERT_TRUE(mission.has_value()) << test.definition;
    EXPECT_EQ(mission->missionDefinitionId, test.definition);
    EXPECT_EQ(mission->id.rfind("daily_mission_" + test.definition + "_", 0), 0u) << mission->id;
    EXPECT_EQ(mission->missionTitle, "daily_mission_title");
    EXPECT_EQ(mission->missionDesc.rfind("daily_mission_desc_0", 0), 0u) << mission->missionDesc;
    EXPECT_EQ(citizens.count(mission->citizenId), 1u) << mission->citizenId;
    EXPECT_EQ(mission->missionPhase, MissionPhase::Resources);
    ASSERT_EQ(mission->missionObjective.ItemAmounts().size(), 1u) << test.definition;
    const auto& [asked, amount] = *mission->missionObjective.ItemAmounts().begin();
    EXPECT_EQ(asked->id, test.wood) << test.definition;
    EXPECT_EQ(asked->family, "wood");
    EXPECT_EQ(amount, test.amount) << test.definition;
    EXPECT_FLOAT_EQ(mission->objectivesEnergyCost, test.energy) << test.definition;

    ASSERT_EQ(mission->rewards.size(), 1u) << test.definition;
    const GeneratedMissionItemData& box = *mission->rewards[0].ItemAmounts().begin()->first;
    EXPECT_EQ(box.family.rfind("DailyMissionRewardBox%wood%", 0), 0u) << box.family;
    ItemSequence sequence;
    sequence.Initialize(box.sequenceDefinition);
    // wood weighs 1: each box item is worth 2^tier, and the last one is sized to what is left, so the
    // box is worth its energy give or take one tier-0 item.
    float worth = 0;
    for (const std::string& id : sequence.GetItemConfigIds()) {
      EXPECT_EQ(boxWood.count(id), 1u) << box.sequenceDefinition;
      worth += std::exp2(static_cast<float>(id.back() - '0')) * static_cast<float>(sequence.IdWeight(id));
    }
    EXPECT_GE(worth, test.boxEnergy - 1) << box.sequenceDefinition;
    EXPECT_LE(worth, test.boxEnergy + 1) << box.sequenceDefinition;

    if (test.definition == "daily_medium") {
      const platform::json::Value saved = platform::json::ToValue(*mission);
      std::cout << "daily_medium as saved: " << saved.dump(2) << "\n";
      const auto read = platform::json::FromValue<GeneratedMissionData>(saved);
      EXPECT_TRUE(SameContent(read, *mission));
      EXPECT_EQ(saved["missionObjective"]["items"].size(), saved["missionObjective"]["amounts"].size());
    }
  }
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hollin
