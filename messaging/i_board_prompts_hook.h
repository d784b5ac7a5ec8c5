#pragma once
// The prompts a merge on the board may schedule as gameplay interruptions: the store rating prompt and
// the piggy bank's key popup. Reached through Hook<IBoardPromptsHook>. The key popup is scheduled by
// default; the rating prompt waits for its owner to install the hook.

namespace hollin {

class IBoardPromptsHook {
 public:
  // Set when the board asked for the rating prompt in this run of the game; false at its start.
  static inline bool ratingWasScheduledDuringCurrentSession = false;

  virtual ~IBoardPromptsHook() = default;
  virtual void ScheduleRatingPopup() {}
  virtual void ScheduleShowPiggyBankKeyPopup();
};

}  // namespace hollin
