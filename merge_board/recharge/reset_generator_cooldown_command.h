#pragma once
// Ends a generator's wait at once: the tap cooldown when it has time left, else the automatic one (one
// skip completes one of them), and tracks and counts the skip with the gem cost it stood for.
// Changed() tells whether a wait was ended; with less than a second left nothing changes.

#include "frame/commands/a_sync_command.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class MergeEngine;

class ResetGeneratorCooldownCommand final : public ASyncCommand {
 public:
  static constexpr const char* EVENT = "skipgeneratorcooldown";
  static constexpr const char* TAP_STATISTIC = "generatorCooldownsSkipped";
  static constexpr const char* AUTO_STATISTIC = "autogeneratorCooldownsSkipped";

  ResetGeneratorCooldownCommand(MergeItemPtr item, MergeEngine& engine, bool isAdReward)
      : item_(std::move(item)), engine_(&engine), isAdReward_(isAdReward) {}
  void Execute() override;
  bool Changed() const { return changed_; }

 private:
  MergeItemPtr item_;
  MergeEngine* engine_;
  bool isAdReward_;
  bool changed_ = false;
};

}  // namespace hollin
