/*
 * Both queries call GenerateMergeGroups first and then read what it left in State(), so callers
 * need no setup. A generation gathers the mission templates, sorts the grid's records into groups,
 * and drops the groups that lack a slot. Frame, grid name and grid identity together decide
 * whether the last result still serves. Ranking sorts pointers, so the groups themselves keep
 * their order.
 */
#include "merge_board/pairs/merge_helper.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "frame/hooks/frame_hooks.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_engine/configs/merge_item_config.h"
#include "missions/i_mission_info_manager_hook.h"
#include "platform/engine/time.h"

namespace hollin {

namespace {

struct SharedState {
  SharedState() {
    groups.reserve(MergeHelper::GROUPS_DICTIONARY_CAPACITY);
    groupIndex.reserve(MergeHelper::GROUPS_DICTIONARY_CAPACITY);
    missionTemplates.reserve(MergeHelper::GROUPS_DICTIONARY_CAPACITY);
    ranking.reserve(MergeHelper::GROUPS_DICTIONARY_CAPACITY);
  }

  std::vector<MergeHelper::SlotsGroup> groups;
  // Template id to position in `groups`. A position survives the vector growing, which a pointer
  // would not. It holds only while records are gathered, since the erase at the end shifts groups.
  std::unordered_map<std::string, std::size_t> groupIndex;
  std::unordered_set<std::string> missionTemplates;
  std::vector<const MergeHelper::SlotsGroup*> ranking;
  std::string mergeGridGroupsGeneratedFor;
  // The grid itself as well as its name: a grid made again under the same name (a reset board) in the
  // same frame must not see the old board's slots.
  std::weak_ptr<const MergeGrid> generatedGrid;
  int groupsGeneratedFrame = -1;
};

SharedState& State() {
  static SharedState state;
  return state;
}

// Locked items are not turned away here, because the grouping counts them. The null checks come
// first since the later tests read the config.
bool IsLeftOut(const InventorySlotItemInfo& record, const std::unordered_set<std::string>& missionTemplates) {
  if (record.mergeItemConfig == nullptr || record.slot == nullptr || record.slot->IsEmpty()) return true;
  if (record.isBlocked || record.isInBubble || record.isTimeLockUnlocking) return true;
  if (record.isTopTier && record.mergeItemConfig->crossFamilyMergeId.empty()) return true;
  return missionTemplates.contains(record.mergeItemConfig->TemplateId());
}

}  // namespace

void MergeHelper::GenerateMergeGroups(MergeGrid& grid) {
  SharedState& state = State();
  const int frame = platform::Time::frameCount;
  // A grid that is gone locks to null, so a new one at the same address does not match. The first
  // call fails this test too, as the weak pointer starts empty.
  if (state.groupsGeneratedFrame == frame && state.mergeGridGroupsGeneratedFor == grid.Name() &&
      state.generatedGrid.lock().get() == &grid) {
    return;
  }
  state.mergeGridGroupsGeneratedFor = grid.Name();
  state.generatedGrid = grid.weak_from_this();
  state.groupsGeneratedFrame = frame;
  state.missionTemplates.clear();
  for (const ItemMissionInfo* info : Hook<IMissionInfoManagerHook>::Get().GetAllItemMissionInfos()) {
    if (info != nullptr && info->ItemConfig != nullptr)
      state.missionTemplates.insert(info->ItemConfig->TemplateId());
  }
  state.groups.clear();
  state.groupIndex.clear();

  for (const InventorySlotItemInfo& record : grid.GetInventoryInfo().GetAllSlotItemInfos()) {
    if (IsLeftOut(record, state.missionTemplates)) continue;
    const MergeItemConfig& config = *record.mergeItemConfig;
    // The size is read before the group is appended, so it is the new group's position: with two
    // groups present, a new template gets 2.
    auto [found, added] = state.groupIndex.try_emplace(config.TemplateId(), state.groups.size());
    if (added) {
      SlotsGroup& created = state.groups.emplace_back();
      created.templateId = config.TemplateId();
      created.isGenerator = record.isGenerator;
      created.isConsumable = record.isConsumable;
      created.itemTier = config.tier;
    }
    SlotsGroup& group = state.groups[found->second];
    if (record.isLocked) {
      ++group.lockedItems;
      // The first locked item takes slot B even from an unlocked one; later ones only count.
      // Unlocked X and Y, then locked Z and W, give A = X, B = Z and lockedItems = 2.
      if (group.slotB == nullptr || !group.isLockedItemInSlotB) {
        group.slotB = record.slot;
        group.isLockedItemInSlotB = true;
      }
    } else if (group.slotA == nullptr) {
      group.slotA = record.slot;
    } else if (group.slotB == nullptr) {
      group.slotB = record.slot;
    }
  }

  // Drops single items and templates with only locked items. A locked item never fills slot A, so
  // a pair that stays has at least one unlocked item.
  std::erase_if(state.groups,
                [](const SlotsGroup& group) { return group.slotA == nullptr || group.slotB == nullptr; });
}

bool MergeHelper::IsMergeablePairAvailable(MergeGrid& grid) {
  GenerateMergeGroups(grid);
  return !State().groups.empty();
}

MergeHelper::RecommendedSlots MergeHelper::GetRecommendedSlots(MergeGrid& grid) {
  GenerateMergeGroups(grid);
  SharedState& state = State();
  if (state.groups.empty()) return {};
  state.ranking.clear();
  for (const SlotsGroup& group : state.groups) state.ranking.push_back(&group);
  // The locked count outweighs the tier: a group with one locked item at tier 2 beats one with
  // none at tier 9.
  std::stable_sort(state.ranking.begin(), state.ranking.end(), [](const SlotsGroup* a, const SlotsGroup* b) {
    if (a->lockedItems != b->lockedItems) return a->lockedItems > b->lockedItems;
    if (a->isGenerator != b->isGenerator) return !a->isGenerator;
    if (a->isConsumable != b->isConsumable) return a->isConsumable;
    return a->itemTier > b->itemTier;
  });
  const SlotsGroup& best = *state.ranking.front();
  return {best.slotA, best.slotB, best.isGenerator ? 1 : -1};
}

// Does not generate. The reference is to the shared vector, which the next generation rewrites.
const std::vector<MergeHelper::SlotsGroup>& MergeHelper::Groups() {
  return State().groups;
}

}  // namespace hollin
