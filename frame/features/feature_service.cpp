/*
 * Keeps the set of enabled features in the save's record and switches features on when their
 * configured conditions hold. Start binds the record and subscribes to the game-loaded signal;
 * that signal's handler creates the watches, a group's state change marks its watch done, and
 * Update removes the marked ones. Reads and changes of the set go through data_, which points
 * either to the save's record or to the service's own fresh_.
 */
#include "frame/features/feature_service.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "frame/configs/config_service.h"
#include "frame/features/feature_conditions_config.h"
#include "frame/log/log.h"
#include "frame/signals/game_loaded_signal.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/engine/json.h"

namespace hollin {

namespace {

FeatureService::RecordSource& InstalledRecordSource() {
  static FeatureService::RecordSource source;
  return source;
}

// Subscribing and unsubscribing both build their handler here from the same receiver and method,
// so the later one equals the earlier and removes it.
MatcherStateChangedHandler ConditionHandler(FeatureService* service,
                                            void (FeatureService::*method)(IReactiveMatcher&, bool)) {
  return MatcherStateChangedHandler::From(service, method);
}

}  // namespace

void FeatureService::SetRecordSource(RecordSource source) {
  InstalledRecordSource() = std::move(source);
}

bool FeatureService::IsFeatureEnabled(std::string_view featureName) const {
  const auto& enabled = data_->enabledFeatures;
  return std::find(enabled.begin(), enabled.end(), featureName) != enabled.end();
}

void FeatureService::SetFeatureEnabled(const std::string& featureName, bool enabled) {
  if (IsFeatureEnabled(featureName) == enabled) return;
  auto& features = data_->enabledFeatures;
  if (enabled) {
    features.push_back(featureName);
  } else {
    features.erase(std::remove(features.begin(), features.end(), featureName), features.end());
  }
  OnFeatureStateChanged.Invoke(featureName, enabled);
}

void FeatureService::SetData(FeatureData* data) {
  // Null falls back to fresh_, so data_ can be dereferenced without a check.
  data_ = data != nullptr ? data : &fresh_;
}

platform::async::Task<> FeatureService::Start() {
  // With no source installed, a record already given through SetData stays in use.
  if (const RecordSource& source = InstalledRecordSource()) SetData(source());
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    bus->SignalBus().Subscribe(this, &FeatureService::OnGameLoaded, InvokeTime::Immediate);
    subscribedToGameLoaded_ = true;
  }
  co_return;
}

void FeatureService::OnGameLoaded(const GameLoadedSignal& /*signal*/) {
  const FeatureConditionsConfig* loaded = ConfigService::LoadIfPresent<FeatureConditionsConfig>();
  if (loaded == nullptr) return;
  const FeatureConditionsConfig& config = *loaded;
  auto& registry = platform::PolyRegistry<IReactiveMatcher>::Get();
  for (const FeatureCondition& condition : config.features) {
    if (condition.groupMatcher == nullptr || IsFeatureEnabled(condition.featureName)) continue;
    // A second game-loaded signal, or a name listed twice, adds no second watch while the first is
    // still held.
    const bool watched = std::any_of(watches_.begin(), watches_.end(),
                                     [&](const Watch& w) { return w.featureName == condition.featureName; });
    if (watched) continue;
    // The config's group stays untouched: watching changes a matcher's state, so each feature watches a copy.
    std::shared_ptr<IReactiveMatcher> group;
    try {
      // The copy is made by writing the group to a value and reading it back; a failure skips only
      // this feature.
      group = registry.FromValue(registry.ToValue(*condition.groupMatcher));
    } catch (const std::exception& error) {
      Log::Error("FeatureConditionsConfig: the condition group of feature " + condition.featureName +
                 " cannot be copied: " + error.what());
      continue;
    }
    // Stored before subscribing, so a state change reported during Subscribe finds its watch. A
    // group that already holds shows it through the return value, since listeners hear only of
    // flips, and its watch is dropped at once.
    watches_.push_back(Watch{condition.featureName, group});
    if (group->Subscribe(ConditionHandler(this, &FeatureService::OnConditionStateChanged))) {
      SetFeatureEnabled(condition.featureName, true);
      StopWatch(watches_.back());
      watches_.pop_back();
    }
  }
}

void FeatureService::OnConditionStateChanged(IReactiveMatcher& matcher, bool matches) {
  if (!matches) return;
  for (Watch& watch : watches_) {
    if (watch.group.get() != &matcher || watch.done) continue;
    // Marked before the feature event is raised, so a nested report from the same group is
    // skipped. The entry stays in the vector because this loop is still walking it.
    watch.done = true;
    SetFeatureEnabled(watch.featureName, true);
  }
}

void FeatureService::Update() {
  for (Watch& watch : watches_) {
    if (watch.done) StopWatch(watch);
  }
  std::erase_if(watches_, [](const Watch& watch) { return watch.done; });
}

void FeatureService::StopWatch(Watch& watch) {
  watch.done = true;
  if (watch.group != nullptr)
    watch.group->Unsubscribe(ConditionHandler(this, &FeatureService::OnConditionStateChanged));
}

std::vector<std::string> FeatureService::WatchedFeatures() const {
  std::vector<std::string> names;
  for (const Watch& watch : watches_) {
    if (!watch.done) names.push_back(watch.featureName);
  }
  return names;
}

void FeatureService::Dispose() {
  if (subscribedToGameLoaded_) {
    if (SignalBusService* bus = SignalBusService::TryGet()) {
      bus->SignalBus().Unsubscribe(this, &FeatureService::OnGameLoaded, InvokeTime::Immediate);
    }
    subscribedToGameLoaded_ = false;
  }
  // Each group holds a handler pointing to this service, so it is unsubscribed before the watches
  // are cleared.
  for (Watch& watch : watches_) StopWatch(watch);
  watches_.clear();
  OnFeatureStateChanged.Clear();
  data_ = &fresh_;
  AbstractService::Dispose();
}

}  // namespace hollin
