#pragma once
// Starts the timed entry of a temporary-data config when the config's condition group turns true: only
// on a flip to true, only while no entry of that id runs, and, unless the config may trigger again,
// only the first time for this player (the player-info flag named by the id remembers it). A group that
// already holds when it is built makes nothing until it turns false and true again.
//
// The temporary-data service and the player-info service are taken at construction; one that is gone
// (or was never there) by the time of a flip is looked up again, and without both nothing is made.

#include "conditions/matcher_services.h"
#include "conditions/reactive_matchers_group.h"
#include "liveops/i_temporary_data_service.h"
#include "save/player_info/player_info_service.h"

namespace hollin {

class TemporaryDataConfig;

class TemporaryDataReactiveMatchersGroupHandler final : public IReactiveMatchersGroupHandler {
 public:
  // The config is owned by the config service (or the caller) and must outlive the handler.
  explicit TemporaryDataReactiveMatchersGroupHandler(const TemporaryDataConfig& temporaryDataConfig);

  void MatchersStateChangedHandler(bool state) override;

  const TemporaryDataConfig& Config() const { return *temporaryDataConfig_; }

 private:
  const TemporaryDataConfig* const temporaryDataConfig_;
  MatcherHook<ITemporaryDataService> temporaryDataService_;
  MatcherService<PlayerInfoService> playerInfoService_;
};

}  // namespace hollin
