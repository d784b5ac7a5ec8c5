#pragma once
// Decides what the board's bottom info panel shows for the selection, after every board refresh and
// whenever rewarded videos become available or unavailable: a progress panel (milestone item,
// consumable-charged generator), the selected item's texts and buttons, or the empty state.
//
// The selection is read when the command is made, so a command queued on the board's queue shows the
// selection of the moment it was queued. Without a board screen it does nothing.

#include <string>

#include "frame/commands/a_sync_command.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_engine/items/merge_item.h"
#include "platform/engine/ptr.h"

namespace hollin {

class MergeItemConfig;

// What the panel shows for an item, tested in this order; the first that matches wins.
enum class MergeItemInfoPanel {
  MilestoneActivityGenerator,
  ConsumableChargedGenerator,
  ItemInBubble,
  TimeLockedItem,
  Transformer,
  RegularItem,
};

struct MergeItemInfoLabels {
  std::string title;
  std::string description;
};

class RefreshMergeItemInfoCommand final : public ASyncCommand {
 public:
  static constexpr const char* TIER_NOTE_KEY = "generic_level_short_formatted";
  static constexpr const char* CONSUMABLE_TITLE_PREFIX = "generic_";
  static constexpr const char* UNDO_TITLE_KEY = "undo_info";
  static constexpr const char* UNDO_DESCRIPTION_KEY = "undo_info_desc";

  RefreshMergeItemInfoCommand();
  void Execute() override;

  static MergeItemInfoPanel ChoosePanel(const MergeItem& item);
  static MergeItemInfoLabels GetItemInfoLabels(const MergeItem& item);
  static std::string GetItemTitle(const MergeItem& item, const MergeItemConfig& config);
  // The key's text, a blank and the item's level in small type, kept on one line:
  // "Wood Plank <nobr><size=90%>(Lv. 3)</size></nobr>".
  static std::string GetLocaWithAppendedItemTier(const std::string& key, const MergeItem& item);
  // The glow of the board's item-info button; false while the services it reads are missing.
  static bool IsDiscoveryRewardsAvailable(const MergeItem& item);

 private:
  platform::Ptr<MergeSlotView> selected_;
};

// Queues a refresh on the board's queue with the selection of now; nothing without a board screen.
// The HUD calls it when rewarded-video availability changes.
void QueueMergeItemInfoRefresh();

}  // namespace hollin
