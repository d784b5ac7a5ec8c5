/*
 * Tests the saved language preference against a list of accepted names, and tests it again on the
 * localization service's change event.
 */
#include "conditions/locale_matcher.h"

#include <algorithm>

#include "conditions/matcher_record_json.h"
#include "platform/engine/player_prefs.h"
#include "ui/localization/localization_service.h"

namespace hollin {

bool LocaleMatcher::Matches() {
  // Read from the preferences directly, so evaluation does not need the localization service.
  const std::string chosen =
      platform::PlayerPrefs::GetString(LocalizationService::LANGUAGE_SETTING_KEY, DEFAULT_LOCALE_KEY);
  // The comparison is case-sensitive, and an empty list matches no language.
  return std::find(validLocales.begin(), validLocales.end(), chosen) != validLocales.end();
}

void LocaleMatcher::Initialize() {
  localization_.Watch(&LocalizationService::OnLanguageChanged, this, &LocaleMatcher::OnLanguageChanged);
}

void LocaleMatcher::Deinitialize() {
  localization_.Unwatch(&LocalizationService::OnLanguageChanged, this, &LocaleMatcher::OnLanguageChanged);
}

void LocaleMatcher::OnLanguageChanged() {
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<LocaleMatcher>;

}  // namespace hollin
