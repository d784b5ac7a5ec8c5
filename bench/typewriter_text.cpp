// A label of 500 characters typed at 30 characters per second, with pauses after stops and commas,
// through 10 s of 60 fps frames (about 200 of its letters appear), against its floor: the same frames with
// the same label not typed.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/canvas_bench_support.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/typewriter/typewriter_text.h"

namespace {

using namespace platform;

constexpr int FRAMES = 600;  // 10 s at 60 fps

std::string Text500() {
  std::string text;
  // With its closing space the sentence has 59 characters: nine copies make 531, and the cut to
  // 500 ends inside the ninth, after "fru".
  const std::string sentence = "The old trees still bear fruit, if someone cares for them. ";
  while (text.size() < 500) text += sentence;
  text.resize(500);
  return text;
}

void Frames(bench::UiBenchEngine& bench) {
  for (int i = 0; i < FRAMES; ++i) {
    // The clock moves before the step, so each frame sees 1/60 s more than the last; 600 of them
    // make the 10 s.
    bench.clock().AdvanceSeconds(1.0 / 60.0);
    bench.engine().Step();
  }
}

// Both benchmarks build their label here, so the box it is laid out in is the same with and
// without typing.
ui::Text& Label() {
  GameObject& object = ui::CreateUiObject("label");
  auto& label = object.AddComponent<ui::Text>();
  ui::RectOf(object).set_sizeDelta({900, 600});
  return label;
}

void BM_TypeALabelOf500CharactersOver10Seconds(benchmark::State& state) {
  bench::UiBenchEngine engine("typewriter");
  ui::Text& label = Label();
  auto& writer = label.gameObject().AddComponent<typewriter::TypewriterText>();
  writer.label = &label;
  writer.charactersPerSecond = 30;
  // One sentence takes 59 / 30, about 1.97 s, to type plus 0.45 s of pauses, so 10 s covers a
  // little over four of them and the text does not run out before the frames do.
  writer.pauses = {{U'.', 0.3f}, {U',', 0.15f}};
  const std::string text = Text500();
  int letters = 0;
  writer.onCharacterVisible += Event<char32_t>::Handler::FromLambda([&letters](char32_t) { ++letters; });
  for (auto _ : state) {
    writer.ShowText(text);
    writer.StartShowingText();
    Frames(engine);
    benchmark::DoNotOptimize(label.visibleCharacterCount());
  }
  // The handler goes on adding to the same count through all iterations, so dividing by them gives
  // the mean for one 10 s run.
  state.counters["letters per run"] = static_cast<double>(letters) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * FRAMES);
}
BENCHMARK(BM_TypeALabelOf500CharactersOver10Seconds)->Unit(benchmark::kMillisecond);

void BM_Floor_TheSameFramesWithAnUntypedLabel(benchmark::State& state) {
  bench::UiBenchEngine engine("typewriter-floor");
  ui::Text& label = Label();
  const std::string text = Text500();
  for (auto _ : state) {
    // Set again in each iteration, as the typed run hands over its text each time.
    label.set_text(text);
    Frames(engine);
    benchmark::DoNotOptimize(label.visibleCharacterCount());
  }
  state.SetItemsProcessed(state.iterations() * FRAMES);
}
BENCHMARK(BM_Floor_TheSameFramesWithAnUntypedLabel)->Unit(benchmark::kMillisecond);

}  // namespace
