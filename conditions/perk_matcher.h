#pragma once
// Holds when the perk `perkId` is unlocked at a level that compares with `level` (without
// `isUnlocked`: while it is locked). Perks unlock with city points, which only grow, so an unlocked
// perk that satisfies the condition, or a locked-perk condition whose perk has unlocked, stays so.
// Without the perks service it answers false, is not final and watches nothing.

#include <cstdint>
#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "frame/utils/number_comparison_type.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct PerksUnlockedSignal;

class PerkMatcher final : public AGameMatcher<PerkMatcher>,
                          public IPersistentStateMatcher,
                          public IGameDataMatcher {
 public:
  PerkMatcher() = default;
  PerkMatcher(const PerkMatcher&) = default;
  ~PerkMatcher() override { ReleaseWatching(); }

  std::string perkId;
  bool isUnlocked = true;
  int32_t level = 0;
  NumberComparisonType levelComparisonType = NumberComparisonType::BiggerOrEqual;
  PLATFORM_RECORD(PerkMatcher, perkId, isUnlocked, level, levelComparisonType)

  bool Matches() override;
  bool IsPersistentState() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override {}

 private:
  void OnPerksUnlocked(const PerksUnlockedSignal& signal);

  bool watching_ = false;
};

}  // namespace hollin
