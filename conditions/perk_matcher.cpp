/*
 * Answers from the perk information of the installed perks hook, looked up afresh on each call and
 * not kept. While watching, an unlock signal that names this perk leads to a new evaluation.
 */
#include "conditions/perk_matcher.h"

#include <algorithm>

#include "conditions/matcher_record_json.h"
#include "conditions/matcher_services.h"
#include "frame/utils/number_comparer.h"
#include "liveops/i_perks_hook.h"
#include "liveops/perks_unlocked_signal.h"

namespace hollin {

bool PerkMatcher::Matches() {
  const IPerksHook* perks = InstalledHook<IPerksHook>::Find();
  if (perks == nullptr) return false;
  const std::optional<PerkInfo> info = perks->GetPerkInfo(perkId);
  // Missing information is what counts as locked; level and levelComparisonType play no part in
  // this mode.
  if (!isUnlocked) return !info.has_value();
  return info.has_value() && NumberComparer::Compare(info->perkLevel, level, levelComparisonType);
}

bool PerkMatcher::IsPersistentState() {
  // Without the hook Matches is false, which would equal a false isUnlocked and look final, hence
  // the separate test.
  return InstalledHook<IPerksHook>::Find() != nullptr && Matches() == isUnlocked;
}

void PerkMatcher::Initialize() {
  // Remembered so that Deinitialize undoes only a subscription that was made, even if the hook has
  // come or gone since.
  watching_ = InstalledHook<IPerksHook>::Find() != nullptr;
  if (watching_) SubscribeSignal(this, &PerkMatcher::OnPerksUnlocked);
}

void PerkMatcher::Deinitialize() {
  if (watching_) UnsubscribeSignal(this, &PerkMatcher::OnPerksUnlocked);
  watching_ = false;
}

void PerkMatcher::OnPerksUnlocked(const PerksUnlockedSignal& signal) {
  if (std::find(signal.Perks.begin(), signal.Perks.end(), perkId) == signal.Perks.end()) return;
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<PerkMatcher>;

}  // namespace hollin
