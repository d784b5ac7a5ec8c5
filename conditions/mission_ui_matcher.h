#pragma once
// Holds when whether the HUD's missions list is unfolded is `shouldBeOpen`; false while the HUD scene
// is not loaded. While watching, the list's open and close events give the answer.

#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"
#include "platform/engine/ptr.h"

namespace hollin {

class GameUiSceneController;
class MissionsView;

class MissionUIMatcher final : public AGameMatcher<MissionUIMatcher>, public IGameStateMatcher {
 public:
  MissionUIMatcher() = default;
  MissionUIMatcher(const MissionUIMatcher& other) : AGameMatcher(other), shouldBeOpen(other.shouldBeOpen) {}
  ~MissionUIMatcher() override { ReleaseWatching(); }

  bool shouldBeOpen = false;
  PLATFORM_RECORD(MissionUIMatcher, shouldBeOpen)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { controller_.Reset(); }

 private:
  void OnOpened();
  void OnClosed();

  MatcherService<GameUiSceneController> controller_;
  platform::Ptr<MissionsView> watchedView_;
};

}  // namespace hollin
