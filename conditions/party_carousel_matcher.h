#pragma once
// Holds while the card of the event `eventCode` has the focus in the events list; false while the list
// does not exist. A change of focus is taken as the answer at once. Started before the list exists, it
// watches nothing and begins watching the list the next time it starts watching.

#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "liveops/i_events_list_hook.h"
#include "platform/engine/json_record.h"

namespace hollin {

class PartyCarouselMatcher final : public AGameMatcher<PartyCarouselMatcher>, public IGameStateMatcher {
 public:
  PartyCarouselMatcher() = default;
  PartyCarouselMatcher(const PartyCarouselMatcher&) = default;
  ~PartyCarouselMatcher() override { ReleaseWatching(); }

  std::string eventCode;
  PLATFORM_RECORD(PartyCarouselMatcher, eventCode)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { eventsList_.Reset(); }

 private:
  void OnSetCardFocus(const std::string& focusedEventCode);

  MatcherHook<IEventsListHook> eventsList_;
};

}  // namespace hollin
