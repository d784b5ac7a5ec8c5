#pragma once
// Named features ("Shop", "AllowDailyMissions", "CityHud", "IAPEnabled", "Survey", "RatingPopup")
// that the game switches on for the player, kept in the save.
//
// The saved record belongs to the save document: at Start the service takes it from the record source
// the app installs (the save's "featureData" record) and changes it in place; without a source, or until
// SetData, a fresh player's empty set is used.
//
// When the game has loaded, the groups of FeatureConditionsConfig switch their features on: each feature
// not on yet is watched through its own copy of its group, switched on the first time the group holds,
// and then no longer watched (the watch is dropped in the next Update, outside the group's own call).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/features/feature_data.h"
#include "frame/features/i_reactive_matcher.h"
#include "frame/services/abstract_service.h"
#include "platform/engine/event.h"

namespace hollin {

struct GameLoadedSignal;

class FeatureService : public AbstractService<FeatureService> {
 public:
  // (feature name, enabled)
  using FeatureStateChangedEvent = platform::Event<const std::string&, bool>;

  // Whether the saved set holds the feature.
  bool IsFeatureEnabled(std::string_view featureName) const;
  bool HasFeature(std::string_view featureName) const { return IsFeatureEnabled(featureName); }

  // Switches a feature on or off; raises OnFeatureStateChanged only when that changes the set.
  void SetFeatureEnabled(const std::string& featureName, bool enabled);

  // Works on the save's record from now on; null goes back to a fresh empty set.
  void SetData(FeatureData* data);
  const FeatureData& Data() const { return *data_; }

  // Where Start takes the saved record from (the app binds the save's record); empty: none.
  using RecordSource = std::function<FeatureData*()>;
  static void SetRecordSource(RecordSource source);

  FeatureStateChangedEvent OnFeatureStateChanged;

  platform::async::Task<> Start() override;
  void Update() override;
  void Dispose() override;

  // The features whose groups are being watched, for tests and the debug tools.
  std::vector<std::string> WatchedFeatures() const;

 private:
  struct Watch {
    std::string featureName;
    std::shared_ptr<IReactiveMatcher> group;
    bool done = false;
  };

  void OnGameLoaded(const GameLoadedSignal& signal);
  void OnConditionStateChanged(IReactiveMatcher& matcher, bool matches);
  void StopWatch(Watch& watch);

  FeatureData fresh_;
  FeatureData* data_ = &fresh_;
  std::vector<Watch> watches_;
  bool subscribedToGameLoaded_ = false;
};

}  // namespace hollin
