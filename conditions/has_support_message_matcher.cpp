/*
 * Turns the support hook's unread count into a condition. The hook's message event is watched
 * between Initialize and Deinitialize, and each event evaluates the count again.
 */
#include "conditions/has_support_message_matcher.h"

#include "conditions/matcher_record_json.h"

namespace hollin {

bool HasSupportMessageMatcher::Matches() {
  ISupportServiceHook* support = support_.Get();
  // With no hook available the condition is false rather than an error.
  return support != nullptr && support->UnreadMessages() > 0;
}

void HasSupportMessageMatcher::Initialize() {
  support_.Watch(&ISupportServiceHook::OnSupportMessage, this, &HasSupportMessageMatcher::OnSupportMessage);
}

void HasSupportMessageMatcher::Deinitialize() {
  support_.Unwatch(&ISupportServiceHook::OnSupportMessage, this, &HasSupportMessageMatcher::OnSupportMessage);
}

void HasSupportMessageMatcher::OnSupportMessage() {
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<HasSupportMessageMatcher>;

}  // namespace hollin
