#pragma once
// The player's XP and level. XP is the balance of the currency "Xp"; the level is a saved number
// (shown as level + 1) that rises only when set, through the level popup's level-up; reaching the next
// level's requirement only makes the level-up possible (OnPlayerCanLevelUp, with a save).
//
// The cumulative requirements are one table built iteratively with 64-bit sums clamped to the int
// maximum, rebuilt whenever the configuration's values change. A remote override of the configuration
// that is not valid (a negative or non-finite base or exponent, an override below shown level 1) is
// logged and the loaded values are used instead.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "frame/services/abstract_service.h"
#include "platform/engine/event.h"
#include "platform/engine/json_record.h"
#include "platform/engine/ptr.h"

namespace platform {
class Transform;
}

namespace hollin {

class CurrencyService;
class GameDataService;
class PlayerProgressionConfiguration;
class SignalBus;
struct CurrencyUpdatedSignal;

struct PlayerLevelData {
  int level = 0;
  // The highest internal level whose rewards were paid; none in older saves, which count the saved level
  // as paid. Kept apart from `level` since a requirement change may lower that.
  std::optional<int> highestRewardedLevel;
  PLATFORM_RECORD(PlayerLevelData, level, highestRewardedLevel)
};

class PlayerXpService final : public AbstractService<PlayerXpService> {
 public:
  static constexpr const char* XP_CURRENCY = "Xp";
  static constexpr const char* SAVE_KEY = "playerLevelData";
  // GetLevelReachable stops here, so a configuration of free levels cannot loop forever.
  static constexpr int MAX_LEVEL = 100000;

  PlayerXpService();
  ~PlayerXpService() override;

  platform::async::Task<> Start() override;
  void Dispose() override;

  int Level() const;
  // Raises OnPlayerLeveledUp only when higher; a lower level is stored silently.
  void SetLevel(int level);
  int Amount() const;
  int HighestRewardedLevel() const;
  void SetHighestRewardedLevel(int level);
  int NeededXPForLevelUp(int targetLevel) { return GetRequireXPForLevel(targetLevel); }
  bool CanLevelUp();
  // (XP, requirement of the level, requirement of the next level)
  std::tuple<int, int, int> ExperiencePointProgress();
  int GetLevelReachable(int xp, int startingLevel);
  // 0 does nothing; a negative value spends its amount without asking or failing.
  void Add(int value, std::string_view actionTag, const platform::Ptr<platform::Transform>& source = {});
  // The cumulative XP internal level L needs (0 below level 1 without an override of shown level 1).
  int GetRequireXPForLevel(int level);

  platform::Event<int> OnPlayerCanLevelUp;
  platform::Event<int> OnPlayerLeveledUp;

 private:
  void OnCurrencyUpdated(const CurrencyUpdatedSignal& signal);
  const PlayerProgressionConfiguration& Config();
  void RebuildIfChanged(const PlayerProgressionConfiguration& config);
  int Step(const PlayerProgressionConfiguration& config, int level) const;

  PlayerLevelData* data_ = nullptr;
  PlayerLevelData fresh_;
  SignalBus* signalBus_ = nullptr;
  PlayerProgressionConfiguration* config_ = nullptr;
  // The values the table was built from.
  std::vector<double> builtFrom_;
  std::vector<int> requirements_;
  bool subscribed_ = false;
};

}  // namespace hollin
