/*
 * Times named stretches against one clock: Start notes the current time, Stop adds the difference
 * to the stored seconds, and the reading methods include a running stretch without ending it.
 * Stopwatches are kept in the order of their first start and found by a linear search on the name.
 */
#include "frame/utils/stopwatch_collection.h"

#include <algorithm>
#include <utility>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/text/format.h"

namespace hollin {
namespace {

// Consulted once, when a collection is constructed without a clock. The fallback is static because
// the collection keeps its address.
const platform::Clock& EngineClock() {
  static const platform::SystemClock system;
  if (platform::Engine* engine = platform::Engine::current()) return engine->clock();
  return system;
}

}  // namespace

StopwatchCollection::StopwatchCollection(std::string name)
    : StopwatchCollection(std::move(name), EngineClock()) {}

// Only the address is stored, so the clock must outlive the collection.
StopwatchCollection::StopwatchCollection(std::string name, const platform::Clock& clock)
    : name_(std::move(name)), clock_(&clock) {}

double StopwatchCollection::Now() const {
  return clock_->RealtimeSeconds();
}

double StopwatchCollection::Elapsed(const Stopwatch& stopwatch) const {
  // With 1.5 s stored, a start at 10 and a clock now at 12, the result is 3.5.
  return stopwatch.elapsed + (stopwatch.running ? Now() - stopwatch.startedAt : 0);
}

StopwatchCollection::Stopwatch* StopwatchCollection::Find(const std::string& name) {
  auto found = std::find_if(stopwatches_.begin(), stopwatches_.end(),
                            [&](const Stopwatch& stopwatch) { return stopwatch.name == name; });
  return found == stopwatches_.end() ? nullptr : &*found;
}

const StopwatchCollection::Stopwatch* StopwatchCollection::Find(const std::string& name) const {
  // Casting const away is harmless here, as the other overload only searches.
  return const_cast<StopwatchCollection*>(this)->Find(name);
}

void StopwatchCollection::Start(const std::string& name) {
  Stopwatch* stopwatch = Find(name);
  if (stopwatch == nullptr) {
    stopwatches_.push_back(Stopwatch{name});
    // The pointer is taken after push_back, which may move the elements.
    stopwatch = &stopwatches_.back();
  }
  // Setting startedAt again would lose the time of the running stretch.
  if (stopwatch->running) return;
  stopwatch->running = true;
  stopwatch->startedAt = Now();
}

void StopwatchCollection::Stop(const std::string& name) {
  Stopwatch* stopwatch = Find(name);
  // Without the running test, a second Stop would add the same stretch again.
  if (stopwatch == nullptr || !stopwatch->running) return;
  stopwatch->elapsed += Now() - stopwatch->startedAt;
  stopwatch->running = false;
}

double StopwatchCollection::ElapsedMilliseconds(const std::string& name) const {
  const Stopwatch* stopwatch = Find(name);
  return stopwatch == nullptr ? 0 : Elapsed(*stopwatch) * 1000.0;
}

std::string StopwatchCollection::Report() const {
  std::vector<std::pair<std::string, double>> entries;
  double total = 0;
  for (const auto& stopwatch : stopwatches_) {
    double ms = Elapsed(stopwatch) * 1000.0;
    entries.emplace_back(stopwatch.name, ms);
    // Stretches of different stopwatches that overlap in time each count in full.
    total += ms;
  }
  // The stable sort keeps equal times in order of first start.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string text = name_ + ":";
  for (const auto& [name, ms] : entries) text += platform::Format("\n{0}: {1:0.##} ms", name, ms);
  text += platform::Format("\nTotal: {0:0.##} ms", total);
  return text;
}

void StopwatchCollection::Print() const {
  platform::Debug::Log(Report());
}

}  // namespace hollin
