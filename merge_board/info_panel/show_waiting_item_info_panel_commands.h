#pragma once
// The bottom info panel for items that wait for time.
//
// A time-locked item offers to start its lock and says how long it takes; while its lock runs the panel
// counts down and offers to skip the rest with gems or a video. Only one lock runs at a time: the
// others say so and offer nothing. An item in a bubble counts down to the bubble's own pop and offers
// to open it now with gems or a video.

#include <string>

#include "frame/commands/a_sync_command.h"
#include "frame/time/countdown_label_config.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class ActionButton;

class ShowTimeLockedItemInfoPanelCommand final : public ASyncCommand {
 public:
  static constexpr const char* START_DESCRIPTION_KEY = "infopanel_timelock_start_open";
  static constexpr const char* ONE_ONLY_KEY = "infopanel_timelock_error_one_only";
  static constexpr const char* GEMS_DESCRIPTION_KEY = "infopanel_timelock_open_using_gems";
  static constexpr const char* GEMS_OR_VIDEO_DESCRIPTION_KEY = "infopanel_timelock_open_using_gems_or_rv";
  static constexpr const char* TIME_LEFT_KEY = "infopanel_timelock_timeleft";
  static constexpr const char* SKIP_PLACEMENT = "SkipTimeLock";

  explicit ShowTimeLockedItemInfoPanelCommand(MergeItemPtr item) : item_(std::move(item)) {}
  void Execute() override;

  // The start button's duration: one unit, in tenths ("1.5h").
  static CountdownLabelConfig StartButtonTimeConfig();
  // The running lock's title: two units, none of them 0 ("1h 30m").
  static CountdownLabelConfig TitleTimeConfig();

 private:
  std::string TimerTitle(int seconds) const;
  void UpdateLabels(int seconds, ActionButton* unlock, const std::string& prefix) const;

  MergeItemPtr item_;
  std::string timeLeftKey_;
};

class ShowItemInBubbleInfoPanelCommand final : public ASyncCommand {
 public:
  static constexpr const char* TITLE_KEY = "bubble_info_panel_title";
  static constexpr const char* DESCRIPTION_KEY = "bubble_info_panel_description";

  explicit ShowItemInBubbleInfoPanelCommand(MergeItemPtr item) : item_(std::move(item)) {}
  void Execute() override;

  // The title for the bubble's time left by the clock now.
  static std::string Title(const MergeItem& item);

 private:
  MergeItemPtr item_;
};

}  // namespace hollin
