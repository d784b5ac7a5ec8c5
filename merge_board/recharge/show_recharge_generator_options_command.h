#pragma once
// The popup behind the info panel's Skip button: recharge the cooling generator with gems (at the cost
// of the time left now) or with a rewarded video. Each button closes the popup first, then pays through
// the board's own operation, which checks the item again.

#include "frame/commands/a_sync_command.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class ShowRechargeGeneratorOptionsCommand final : public ASyncCommand {
 public:
  static constexpr const char* TITLE_KEY = "infopanel_generator_recharge_popup_title";
  // The popup then offers both ways to pay as plain popup buttons.
  static constexpr const char* MISSING_CONTENT_ERROR =
      "ActionToolViewConfig (merge_board/action_tool_view_config.json): "
      "rechargeGeneratorOptionsPopupExtraContentTemplate {0}; the recharge options show plain buttons";

  explicit ShowRechargeGeneratorOptionsCommand(MergeItemPtr item) : item_(std::move(item)) {}
  void Execute() override;

 private:
  MergeItemPtr item_;
};

}  // namespace hollin
