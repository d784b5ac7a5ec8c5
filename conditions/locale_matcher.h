#pragma once
// Holds when the language the player chose (the "LANGUAGE_SETTING_KEY" preference, English when none
// was saved) is one of `validLocales`, exactly. Looks again when the language changes.

#include <string>
#include <vector>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"

namespace hollin {

class LocalizationService;

class LocaleMatcher final : public AGameMatcher<LocaleMatcher>, public IGameStateMatcher {
 public:
  static constexpr const char* DEFAULT_LOCALE_KEY = "English";

  LocaleMatcher() = default;
  LocaleMatcher(const LocaleMatcher&) = default;
  ~LocaleMatcher() override { ReleaseWatching(); }

  std::vector<std::string> validLocales;
  PLATFORM_RECORD(LocaleMatcher, validLocales)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { localization_.Reset(); }

 private:
  void OnLanguageChanged();

  MatcherService<LocalizationService> localization_;
};

}  // namespace hollin
