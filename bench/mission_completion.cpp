// One whole completion of a one-phase mission on the booted game's full board "main_full" (63 items),
// headless, with do-nothing doubles for the town's steps: intro_01 (one wood_2) with three rewards
// (10 coins, 5 gems, one wood_1 into the queue), from the press of "Collect" to the end of the flow's
// queue, which saves the game once. Its floor, timed in the same iterations, is what the game costs
// anyway for that save: as many idle frames as the flow took (none when no step had to wait) and one
// plain save of the same document. The "ratio" counter is the flow's time over the floor's. Between
// iterations, untimed, the board is laid out again and the missions start anew.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/booted_board.h"
#include "city/i_mission_completion_city_hook.h"
#include "frame/commands/action_command.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/scriptable_item_config.h"
#include "missions/configs/mission_config.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/model/i_mission.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/item_reward.h"
#include "missions/service/mission_service.h"
#include "save/game_data/game_data_service.h"

namespace {

using namespace hollin;
using bench::BootedGame;
using Clock = std::chrono::steady_clock;

// The town's steps as commands that do nothing, so the queue holds every step it has with the town.
struct CityDouble final : IMissionCompletionCityHook {
  static std::shared_ptr<ICommand> Nothing() {
    return std::make_shared<ActionCommand>([] {});
  }
  std::shared_ptr<ICommand> ApplyToggleStepsCommand(const std::shared_ptr<IMission>&, bool) override {
    return Nothing();
  }
  std::shared_ptr<ICommand> UpdateCityVehiclesCommand(bool) override { return Nothing(); }
  std::shared_ptr<ICommand> UpdateToggleStepsCommand(const std::shared_ptr<IMission>&) override {
    return Nothing();
  }
};

class CompletionBench {
 public:
  static CompletionBench& Get() { return BootedGame::Get().Attached<CompletionBench>(); }

  // Made by Get, on the booted game: the rewards replace intro_01's for the run.
  CompletionBench() {
    Hook<IMissionCompletionCityHook>::Set(&city_);
    std::shared_ptr<IMission> intro = MissionService::Get().GetActiveMissionById("intro_01");
    if (!intro) throw std::runtime_error("intro_01 is not the active mission of a new game");
    auto& config = const_cast<MissionConfig&>(dynamic_cast<const MissionConfig&>(intro->MissionConfig()));
    auto coins = std::make_shared<CurrencyReward>();
    coins->currencyId = "SoftCurrency";
    coins->amount = 10;
    auto gems = std::make_shared<CurrencyReward>();
    gems->currencyId = "HardCurrency";
    gems->amount = 5;
    auto item = std::make_shared<ItemReward>();
    item->amount = 1;
    const ItemConfigPtr wood = MergeItemService::Get().FindConfigForTemplate("wood_1");
    item->itemConfig =
        const_cast<ScriptableItemConfig*>(dynamic_cast<const ScriptableItemConfig*>(wood.get()));
    config.rewards = {coins, gems, item};
    // The first run closes the board, which later runs find closed.
    Prepare();
    Run();
  }
  ~CompletionBench() { Hook<IMissionCompletionCityHook>::ResetIf(&city_); }

  // The full board again, the missions from the start, intro_01 completable on the screen.
  void Prepare() {
    BootedGame& game = BootedGame::Get();
    game.LoadFullBoard();
    while (game.Main().GetItemQueue().Count() > 0) game.Main().GetItemQueue().Pop();
    MissionService& missions = MissionService::Get();
    missions.Dispose();
    missions.Record().completedMissionIds.clear();
    missions.Record().missionProgressDataList.clear();
    missions.Start().GetResult();
    missions.Refresh();
    mission_ = missions.GetActiveMissionById("intro_01");
    if (!mission_) throw std::runtime_error("intro_01 did not become active again");
    mission_->UpdateMissionProgress();
    if (!mission_->IsCompletable()) throw std::runtime_error("the full board holds no wood_2 for intro_01");
    MissionInfoSceneController::Get()->SetMission(mission_);
    game.Step(2);
  }

  // The press to the end of the flow; the frames it took.
  int Run() {
    BootedGame& game = BootedGame::Get();
    MissionInfoSceneController& screen = *MissionInfoSceneController::Get();
    screen.CompleteMissionPhase();
    int frames = 0;
    while (screen.GetCommandQueue().IsRunning()) {
      if (++frames > 600) throw std::runtime_error("the completion did not end within 600 frames");
      game.Step();
    }
    if (mission_->GetMissionPhase() != MissionPhase::Completed)
      throw std::runtime_error("intro_01 was not completed");
    return frames;
  }

 private:
  CityDouble city_;
  std::shared_ptr<IMission> mission_;
};

double Seconds(Clock::duration span) {
  return std::chrono::duration<double>(span).count();
}

void BM_CompleteMissionPhase(benchmark::State& state) {
  CompletionBench& bench = CompletionBench::Get();
  BootedGame& game = BootedGame::Get();
  double flow = 0;
  double floor = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench.Prepare();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    frames = bench.Run();
    const Clock::time_point end = Clock::now();
    flow += Seconds(end - start);

    state.PauseTiming();
    const Clock::time_point floorStart = Clock::now();
    game.Step(frames);
    if (!GameDataService::Get().Serialize(false)) throw std::runtime_error("the plain save was refused");
    floor += Seconds(Clock::now() - floorStart);
    state.ResumeTiming();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["frames"] = frames;
  state.counters["floor_us"] = floor / runs * 1e6;
  state.counters["ratio"] = floor > 0 ? flow / floor : 0;
}
BENCHMARK(BM_CompleteMissionPhase)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return hollin::bench::RunBenchmarks(argc, argv);
}
