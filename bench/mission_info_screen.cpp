// Filling the mission info screen with UpdateMissionInfoCommand on the booted game's full board
// "main_full", headless: intro_01 made into a mission of three phases (five items to bring, then a
// 15-minute wait, then done) with five rewards, so the screen makes six objective rows and five reward
// items each time and takes the last ones down; one frame follows, in which the taken-down rows are
// destroyed. Its floor, timed in the same iterations, is making and destroying as many bare row and
// reward templates under the same containers, with the same one frame. The "ratio" counter is the
// command's time over the floor's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/booted_board.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/scriptable_item_config.h"
#include "missions/configs/mission_config.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_info_objectives_view.h"
#include "missions/info/mission_info_rewards_view.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/info/mission_item.h"
#include "missions/info/update_mission_info_command.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/service/mission_service.h"
#include "platform/engine/game_object.h"

namespace {

using namespace hollin;
using bench::BootedGame;
using Clock = std::chrono::steady_clock;

constexpr int ITEM_ROWS = 5;
constexpr int REWARDS = 5;

class MissionInfoBench {
 public:
  static MissionInfoBench& Get() { return BootedGame::Get().Attached<MissionInfoBench>(); }

  // Made by Get, on the booted game: intro_01's objectives and rewards are replaced for the run.
  MissionInfoBench() {
    mission_ = MissionService::Get().GetActiveMissionById("intro_01");
    if (!mission_) throw std::runtime_error("intro_01 is not the active mission of a new game");
    auto& config = const_cast<MissionConfig&>(dynamic_cast<const MissionConfig&>(mission_->MissionConfig()));
    auto items = std::make_shared<ItemMissionObjective>();
    for (int level = 1; level <= ITEM_ROWS; ++level) {
      const ItemConfigPtr wood =
          MergeItemService::Get().FindConfigForTemplate("wood_" + std::to_string(level));
      if (!wood) throw std::runtime_error("no wood_" + std::to_string(level) + " in the content");
      items->objectives.push_back(
          const_cast<ScriptableItemConfig*>(dynamic_cast<const ScriptableItemConfig*>(wood.get())));
      items->amounts.push_back(level);
    }
    auto wait = std::make_shared<TimeMissionObjective>();
    wait->durationInSeconds = 900;
    config.missionObjectives = {items, wait};
    config.rewards.clear();
    const char* currencies[REWARDS] = {"SoftCurrency", "HardCurrency", "Xp", "SoftCurrency", "HardCurrency"};
    for (int i = 0; i < REWARDS; ++i) {
      auto reward = std::make_shared<CurrencyReward>();
      reward->currencyId = currencies[i];
      reward->amount = 10 * (i + 1);
      config.rewards.push_back(reward);
    }
    Fill();
    BootedGame::Get().Step();
  }

  void Fill() { UpdateMissionInfoCommand(mission_).Execute(); }

  int Rows() const { return static_cast<int>(View().objectivesView->Rows().size()); }
  int Rewards() const { return static_cast<int>(View().rewardsView->Items().size()); }

  // The bare templates the screen copies, made and taken down under the same containers.
  void MakeAndDestroyBareTemplates(int rows, int rewards) {
    MissionInfoObjectivesView& objectives = *View().objectivesView;
    MissionInfoRewardsView& items = *View().rewardsView;
    for (int i = 0; i < rows; ++i)
      made_.push_back(&platform::Object::Instantiate(*objectives.missionObjectiveTemplate,
                                                     objectives.missionObjectivesContainer.get())
                           ->gameObject());
    for (int i = 0; i < rewards; ++i)
      made_.push_back(&platform::Object::Instantiate(*items.RewardTemplate(), items.RewardItemsContainer())
                           ->gameObject());
    for (platform::GameObject* object : made_) {
      object->transform().SetParent(nullptr, false);
      platform::Object::Destroy(object);
    }
    made_.clear();
  }

 private:
  static MissionInfoSceneView& View() { return *MissionInfoSceneController::Get()->View(); }

  std::shared_ptr<IMission> mission_;
  std::vector<platform::GameObject*> made_;
};

double Seconds(Clock::duration span) {
  return std::chrono::duration<double>(span).count();
}

void BM_UpdateMissionInfoCommand(benchmark::State& state) {
  MissionInfoBench& bench = MissionInfoBench::Get();
  BootedGame& game = BootedGame::Get();
  const int rows = bench.Rows();
  const int rewards = bench.Rewards();
  double command = 0;
  double floor = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    bench.Fill();
    game.Step();
    const Clock::time_point end = Clock::now();
    command += Seconds(end - start);

    state.PauseTiming();
    const Clock::time_point floorStart = Clock::now();
    bench.MakeAndDestroyBareTemplates(rows, rewards);
    game.Step();
    floor += Seconds(Clock::now() - floorStart);
    state.ResumeTiming();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["rows"] = rows;
  state.counters["rewards"] = rewards;
  state.counters["floor_us"] = floor / runs * 1e6;
  state.counters["ratio"] = floor > 0 ? command / floor : 0;
}
BENCHMARK(BM_UpdateMissionInfoCommand)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
