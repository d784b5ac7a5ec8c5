/*
 * Compares a configured event code with the focused card, read from the list in Matches and taken
 * from the event while watching.
 */
#include "conditions/party_carousel_matcher.h"

#include "conditions/matcher_record_json.h"

namespace hollin {

bool PartyCarouselMatcher::Matches() {
  IEventsListHook* eventsList = eventsList_.Get();
  return eventsList != nullptr && eventsList->CurrentlyFocusedEventCode() == eventCode;
}

void PartyCarouselMatcher::Initialize() {
  eventsList_.Watch(&IEventsListHook::OnSetCardFocus, this, &PartyCarouselMatcher::OnSetCardFocus);
}

void PartyCarouselMatcher::Deinitialize() {
  eventsList_.Unwatch(&IEventsListHook::OnSetCardFocus, this, &PartyCarouselMatcher::OnSetCardFocus);
}

void PartyCarouselMatcher::OnSetCardFocus(const std::string& focusedEventCode) {
  // The code handed over is compared directly, so the answer does not depend on whether
  // CurrentlyFocusedEventCode has already changed when the event fires.
  ReactToNewEvaluationResult(focusedEventCode == eventCode);
}

template class AGameMatcher<PartyCarouselMatcher>;

}  // namespace hollin
