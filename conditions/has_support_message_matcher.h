#pragma once
// Holds while the player has unread support messages. Looks again whenever a support message arrives
// or is read.

#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "messaging/i_support_service_hook.h"
#include "platform/engine/json_record.h"

namespace hollin {

class HasSupportMessageMatcher final : public AGameMatcher<HasSupportMessageMatcher>,
                                       public IGameStateMatcher {
 public:
  HasSupportMessageMatcher() = default;
  HasSupportMessageMatcher(const HasSupportMessageMatcher&) = default;
  ~HasSupportMessageMatcher() override { ReleaseWatching(); }

  PLATFORM_RECORD(HasSupportMessageMatcher)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { support_.Reset(); }

 private:
  void OnSupportMessage();

  MatcherHook<ISupportServiceHook> support_;
};

}  // namespace hollin
