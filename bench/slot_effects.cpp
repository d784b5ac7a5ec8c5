// One engine frame with 20 slot effects playing on a board canvas (merge rings, bolts, streaks, the
// boosters' bursts and time-skip clocks in turn), each started again when it has played out, with the
// canvas drawn into the frame's draw list. The floor steps the same slots with the same effect components
// lent and stopped: the frame without anything playing.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/canvas_bench_support.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_board/slot_views/vfx/booster_vfx_components.h"
#include "merge_board/slot_views/vfx/lightning_streaks_vfx_component.h"
#include "merge_board/slot_views/vfx/lightning_vfx_component.h"
#include "merge_board/slot_views/vfx/merge_animation_vfx_component.h"
#include "merge_board/slot_views/vfx/time_skip_vfx_component.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_draw_version.h"
#include "platform/desktop/canvas_draws.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/frame_draw_list.h"

namespace {

using namespace hollin;

// Builds a five-column board whose slots hold effects lent by a factory, then times a loop that
// moves the clock a sixtieth of a second and steps the engine. Both benchmarks share RunFrames and
// begin with the effects stopped; the flag decides whether KeepPlaying runs before each step and
// what the effects counter reports. The canvas collector is a draw source for the length of a run
// and is removed after the board is gone, because the draw list is static.
constexpr int EFFECTS = 20;
constexpr int COLUMNS = 5;

struct Board {
  Board() {
    for (const char* type :
         {"MergeAnimationVfxComponent", "LightningVfxComponent", "LightningStreaksVfxComponent",
          "EnergyBoosterVfxComponent", "ElectricityBoosterVfxComponent", "TimeSkipVfxComponent"}) {
      // Pairs a component type with its prefab name, such as LightningVfxComponent with
      // SlotLightningVfxComponent. The list covers the six types Make can ask for.
      config.templates.push_back({type, {std::string("Slot") + type}});
    }
    platform::GameObject& canvas = platform::ui::CreateUiObject("Board");
    canvas.AddComponent<platform::ui::Canvas>();
    factory = std::make_unique<SlotViewComponentsFactory>(config,
                                                          platform::GameObject::Create("Pools").transform());
    for (int i = 0; i < EFFECTS; ++i) {
      // Index 7 falls in column 2, row 1, so at 520, 500; the twenty slots fill four rows.
      platform::GameObject& slot = bench::Box("Slot" + std::to_string(i), canvas.transform(),
                                              {120.0f + 200.0f * static_cast<float>(i % COLUMNS),
                                               300.0f + 200.0f * static_cast<float>(i / COLUMNS)},
                                              {180, 180});
      AVfxComponent* vfx = Make(i);
      vfx->transform().SetParent(&slot.transform(), false);
      slots.push_back(&slot.transform());
      effects.push_back(vfx);
    }
    // Each streak effect aims at its two neighbours.
    for (int i = 0; i < EFFECTS; ++i) {
      // This needs its own loop because slot i + 1 does not exist yet while slot i is being built.
      // Adding EFFECTS - 1 rather than subtracting 1 keeps the index from going negative.
      if (auto* streaks = dynamic_cast<LightningStreaksVfxComponent*>(effects[i])) {
        streaks->Setup(slots[i], {slots[(i + 1) % EFFECTS], slots[(i + EFFECTS - 1) % EFFECTS]});
      }
    }
  }
  // The body runs before the members are destroyed, so the config and the lists still exist during
  // Dispose.
  ~Board() { factory->Dispose(); }

  AVfxComponent* Make(int i) {
    // Twenty effects over six kinds give the first two kinds four times and the others three; the
    // streaks land on 2, 8 and 14.
    switch (i % 6) {
      case 0:
        return factory->Create<MergeAnimationVfxComponent>();
      case 1:
        return factory->Create<LightningVfxComponent>();
      case 2:
        return factory->Create<LightningStreaksVfxComponent>();
      case 3:
        return factory->Create<EnergyBoosterVfxComponent>();
      case 4:
        return factory->Create<ElectricityBoosterVfxComponent>();
      default: {
        auto* clock = factory->Create<TimeSkipVfxComponent>();
        clock->startDelay = 0.1f;
        return clock;
      }
    }
  }

  // Starts again every effect that has played out.
  void KeepPlaying() {
    for (AVfxComponent* vfx : effects) {
      if (platform::Time::time < vfx->VfxEndTime()) continue;
      // Stopping first makes a restart begin from the stopped state, as the first start does.
      vfx->StopVfx();
      vfx->OnSpawn();
    }
  }

  SlotViewComponentsConfig config;
  std::unique_ptr<SlotViewComponentsFactory> factory;
  std::vector<platform::Transform*> slots;
  std::vector<AVfxComponent*> effects;
};

void RunFrames(benchmark::State& state, bool playing) {
  bench::UiBenchEngine bench("slot-effects");
  std::size_t source = platform::render::FrameDrawList::AddSource(platform::desktop::CollectCanvasDraws,
                                                                  &platform::ui::CanvasDrawVersion);
  {
    Board board;
    for (AVfxComponent* vfx : board.effects) vfx->StopVfx();
    platform::render::DrawListRecorder recorder(bench.engine());
    // Untimed frames, so that the first steps after building the board stay out of the
    // measurement.
    bench.engine().RunFrames(3);
    for (auto _ : state) {
      if (playing) board.KeepPlaying();
      bench.clock().AdvanceSeconds(1.0 / 60.0);
      bench.engine().Step();
    }
    state.counters["effects"] = playing ? EFFECTS : 0;
    // The list as the last step left it, not a total over the run.
    state.counters["draws"] = static_cast<double>(platform::render::FrameDrawList::commands().size());
  }
  // The benchmark library may call this function several times to settle the iteration count, so a
  // source left registered would still be there in the next run.
  platform::render::FrameDrawList::RemoveSource(source);
  platform::render::FrameDrawList::Reset();
}

void BM_FrameWith20SlotEffects(benchmark::State& state) {
  RunFrames(state, true);
}

void BM_FrameWith20SlotEffectsFloor(benchmark::State& state) {
  RunFrames(state, false);
}

BENCHMARK(BM_FrameWith20SlotEffects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith20SlotEffectsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
