// The modules of the item itself: the empty slot, the highlights, the picture with its background and
// queued animations, the charges and transformer labels, the transformer highlights and the selection.

#include <cmath>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "liveops/i_milestone_generator_module_hook.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_board/properties/collectible_item_custom_property.h"
#include "merge_board/properties/haunted_generator_visual_property.h"
#include "merge_board/properties/transformer_highlight_item_property.h"
#include "merge_board/scene/i_board_actions_hook.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/components/collectible_highlight_component.h"
#include "merge_board/slot_views/components/label_component.h"
#include "merge_board/slot_views/components/locked_item_component.h"
#include "merge_board/slot_views/components/reward_highlight_component.h"
#include "merge_board/slot_views/components/sprite_item_component.h"
#include "merge_board/slot_views/cursor_component.h"
#include "merge_board/slot_views/i_grid_info.h"
#include "merge_board/slot_views/i_item_component.h"
#include "merge_board/slot_views/markers/haunted_pumpkin_components.h"
#include "merge_board/slot_views/markers/scaling_markers.h"
#include "merge_board/slot_views/markers/transformer_highlight_component.h"
#include "merge_board/slot_views/modules/slot_view_modules.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_board/slot_views/vfx/merge_animation_vfx_component.h"
#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "platform/canvas/rect_transform.h"

namespace hollin {
namespace {

// Works as an opt-in: a transformer without this property neither lights up nor makes its
// ingredients light up.
const TransformerHighlightItemProperty* HighlightProperty(const MergeItem& item) {
  return item.ItemConfig()->GetCustomProperty<TransformerHighlightItemProperty>();
}

// Compares addresses, so another item of the same template doesn't match. A null list counts as
// empty, which lets callers pass a failed lookup straight in.
bool Contains(const std::vector<MergeItemPtr>* items, const MergeItem* item) {
  if (items == nullptr) return false;
  for (const MergeItemPtr& each : *items) {
    if (each.get() == item) return true;
  }
  return false;
}

// The requirement an entry still needs (amount above 0) points at; null for a spent entry or an index
// outside the config's list.
const TransformerRequirementConfigData* Needed(
    const TransformerRequirementData& entry,
    const std::vector<TransformerRequirementConfigData>& requirements) {
  if (entry.amount <= 0 || entry.index < 0 || entry.index >= static_cast<int>(requirements.size()))
    return nullptr;
  // The cast is sound only after the check for a negative index above; -1 would otherwise become a
  // huge position.
  return &requirements[static_cast<std::size_t>(entry.index)];
}

// An entry holds an index and an amount, while the id sits in the config, so the two are joined by
// index here. Spent entries are passed over, so a later entry with the same id can still be found.
// The result points into `remaining` and is valid only as long as that list is unchanged.
const TransformerRequirementData* FirstNeeded(
    const std::vector<TransformerRequirementData>& remaining,
    const std::vector<TransformerRequirementConfigData>& requirements, const std::string& id) {
  for (const TransformerRequirementData& entry : remaining) {
    const TransformerRequirementConfigData* needed = Needed(entry, requirements);
    if (needed != nullptr && needed->id == id) return &entry;
  }
  return nullptr;
}

}  // namespace

// ---- shared ----

float StaggeredAnimationDelay(std::size_t identityHash) {
  // A hash of 1234567 gives 1234.567, then 34.567 after the remainder, and a delay of about 1.19
  // s. The result stays between 0 and 10 s, and squaring favours short delays: x below 50 stays
  // under 2.5 s.
  const float x = std::fmod(static_cast<float>(identityHash) / 1000.0f, 100.0f);
  return x * x / 1000.0f;
}

MergeGrid* BoardSlotViewModule::Board() const {
  return gridInfo != nullptr ? gridInfo->Grid() : nullptr;
}

// Needs slotView to be set; unlike Board(), this has no null case to return.
SlotViewVfxTriggersManager& BoardSlotViewModule::Triggers() const {
  return slotView->GetSlotViewVfxTriggersManager();
}

// Does nothing without a board, because the hook has to be told which grid the item's processing
// belongs to.
void BoardSlotViewModule::RegisterTrigger(MergeItem& item, float seconds) const {
  if (MergeGrid* board = Board()) Hook<IBoardActionsHook>::Get().RegisterTrigger(item, *board, seconds);
}

bool BoardSlotViewModule::ShowLockedSlotOverlay() const {
  const MergeGrid* board = Board();
  return board == nullptr || board->ShowLockedSlotOverlay();
}

bool BoardSlotViewModule::ShowGeneratorSlotAdditionalVisuals() const {
  const MergeGrid* board = Board();
  return board == nullptr || board->ShowGeneratorSlotAdditionalVisuals();
}

// An item whose config is of another type counts as free instead of failing the cast.
bool BoardSlotViewModule::CostsEnergy(const MergeItem& item) {
  const auto* config = dynamic_cast<const MergeItemConfig*>(item.ItemConfig());
  return config != nullptr && config->costEnergy;
}

void BoardSlotViewModule::AddHauntedVisuals(const MergeItem& item, bool activeReady, bool passiveReady) {
  const auto* haunted = item.ItemConfig()->GetCustomProperty<HauntedGeneratorVisualProperty>();
  if (haunted == nullptr) return;
  // Only the followed side counts: with applyToAutoGenerator set, a ready active side and a
  // cooling passive one add nothing.
  const bool ready = haunted->applyToAutoGenerator ? passiveReady : activeReady;
  if (!ready) return;
  if (auto* face = AddComponentToResults<HauntedPumpkinFaceComponent>()) {
    face->Setup(StaggeredAnimationDelay(item.GetHashCode()));
  }
  AddComponentToResults<HauntedPumpkinShadowComponent>();
}

// ---- the modules ----

void EmptySlotModule::CreateComponents(MergeItem* item) {
  // Filled slots are left to ItemModule, which picks a background from the item's state.
  if (item != nullptr) return;
  if (auto* background = AddComponentToResults<BackgroundComponent>()) background->SetDefault();
}

// The collectible highlight is decided separately from the reward highlight, so an item can get
// both.
void ItemHighlightsModule::CreateComponents(MergeItem* item) {
  if (item == nullptr || isBlocked || isLocked || isInBubble) return;
  const IItemConfig& config = *item->ItemConfig();
  if (config.GetCustomProperty<CollectibleItemCustomProperty>() != nullptr) {
    AddComponentToResults<CollectibleHighlightComponent>();
  }
  const bool generator = item->HasComponent<GeneratorComponent>();
  // Generators that cost no energy and reward items are settled in this branch. It returns even
  // when no highlight was added, so the milestone hook is never asked about them.
  if ((generator && !CostsEnergy(*item)) || config.GetCustomProperty<RewardCustomProperty>() != nullptr) {
    // A reward that is no generator is ready at once, and so is a generator when there is no
    // service to ask. Otherwise the cooldown decides: 12 s left means no highlight yet.
    const bool ready = !generator || Context().mergeItemService == nullptr ||
                       Context().mergeItemService->GetGeneratorCooldownTime(*item).secondsLeft == 0;
    if (ready && !item->HasComponent<TimeLockComponent>()) AddComponentToResults<RewardHighlightComponent>();
    return;
  }
  if (Hook<IMilestoneGeneratorModuleHook>::Get().IsMilestoneRewardAvailable(config)) {
    AddComponentToResults<RewardHighlightComponent>();
  }
}

// Sets the state of picture and background first, then starts the queued animations on that
// picture. Blocked takes precedence over locked.
void ItemModule::CreateComponents(MergeItem* item) {
  if (item == nullptr) return;
  IItemComponent* sprite = AddComponentToResults<SpriteItemComponent>();
  auto* background = AddComponentToResults<BackgroundComponent>();
  if (isBlocked) {
    if (sprite != nullptr) sprite->SetBlocked(*item);
    if (background != nullptr) background->SetBlocked();
  } else {
    // The item is set before SetLocked, which takes no item and so relies on the picture already
    // having one.
    if (sprite != nullptr) sprite->SetItem(*item);
    if (isLocked && ShowLockedSlotOverlay()) {
      if (background != nullptr) background->SetLocked();
      if (sprite != nullptr) sprite->SetLocked();
      AddComponentToResults<LockedItemComponent>();
    } else if (background != nullptr) {
      // A board without the locked overlay (the stash) shows a locked item on the default background;
      // a pooled background would keep whatever colour it showed last.
      background->SetDefault();
    }
  }

  // The triggers are read here but not removed; clearing them is not this module's task.
  SlotViewVfxTriggersManager& triggers = Triggers();
  // The merge flash is a component of its own, so it is added before the exit for a missing
  // picture. The animations after that exit are played by the picture itself.
  if (triggers.Has<ItemMergedVfxTrigger>()) AddComponentToResults<MergeAnimationVfxComponent>();
  if (sprite == nullptr) return;
  // These checks don't exclude one another: a punch and a wobble queued together are both started
  // in this refresh.
  if (triggers.Has<ItemPunchScaleVfxTrigger>()) sprite->PlayPunchScaleAnimation();
  if (triggers.Has<ItemPunchPositionVfxTrigger>()) sprite->PlayPunchPositionAnimation();
  if (triggers.Has<ItemWobbleVfxTrigger>()) sprite->PlayWobbleAnimation();
  if (const auto* nudge = triggers.Get<ItemNudgeVfxTrigger>())
    sprite->PlayNudgeAnimation(nudge->NudgeCount());
  if (const auto* punch = triggers.Get<ItemRootDirectionalPunchVfxTrigger>()) {
    // A booster gone before this refresh has nothing to punch away from.
    platform::ui::RectTransform* root = slotView->ItemUiComponentsRoot();
    // When the root or the origin is missing, the start callback isn't handed over either, so
    // nothing may depend on it being called.
    if (root != nullptr && punch->Origin() != nullptr) {
      sprite->PlayPunchItemRoot(*root, punch->Origin()->position(), punch->OnStartCallback());
    }
  }
}

// Blocked and bubbled items show no count, but a locked one does. The label is added for 0 charges
// as well.
void ChargesModule::CreateComponents(MergeItem* item) {
  if (item == nullptr || isBlocked || isInBubble) return;
  const auto* charges = item->GetComponent<ItemWithChargesComponent>();
  if (charges == nullptr) return;
  if (auto* label = AddComponentToResults<LabelComponent>())
    label->SetText(std::to_string(charges->ChargesLeft()));
}

// Finds the requirement named by showAmountLabelFor and shows what is still missing. If the name
// is the id at index 1 and the remaining entry is index 1 with amount 3, the label reads 3; at
// amount 0 the entry is skipped and no label is added.
void TransformerSlotViewModule::CreateComponents(MergeItem* item) {
  if (item == nullptr || isBlocked || isInBubble) return;
  const auto* config = dynamic_cast<const MergeItemConfig*>(item->ItemConfig());
  if (config == nullptr || config->showAmountLabelFor.empty()) return;
  const auto* transformer = item->GetComponent<TransformerComponent>();
  if (transformer == nullptr) return;
  const std::string& shown = config->showAmountLabelFor;
  const TransformerRequirementData* entry =
      FirstNeeded(transformer->remainingRequiredItems, config->itemRequirements, shown);
  // Currency is searched only when no needed item matches, so an id found in both lists shows the
  // item amount.
  if (entry == nullptr) {
    entry = FirstNeeded(transformer->remainingRequiredCurrency, config->currencyRequirements, shown);
  }
  if (entry == nullptr) return;
  if (auto* label = AddComponentToResults<LabelComponent>()) label->SetText(std::to_string(entry->amount));
}

// Runs for each slot against the selected one and tries three cases: the selected ingredient
// itself, a transformer that can be fed, and an ingredient of the selected transformer. The first
// hit ends the call, so a slot is highlighted at most once per refresh.
void TransformerHighlightingModule::CreateComponents(MergeItem* item) {
  if (item == nullptr || isBlocked || isInBubble) return;
  InventorySlot* selectedSlot = gridInfo->GetSelectedSlot();
  if (selectedSlot == nullptr || selectedSlot->IsEmpty()) return;
  const MergeItem& selected = *selectedSlot->Item();
  const auto* selectedTransformer = selected.GetComponent<TransformerComponent>();
  const auto* itemTransformer = item->GetComponent<TransformerComponent>();
  // If neither item is a transformer and this slot isn't the selected one, none of the cases can
  // match, so the inventory lookups are saved.
  if (itemTransformer == nullptr && selectedTransformer == nullptr && !isItemSelected) return;
  MergeGrid* board = Board();
  if (board == nullptr) return;
  const InventoryInfo& inventory = board->GetInventoryInfo();
  // Maps a template id to the transformers waiting for it, or null when there are none. The
  // pointer leads into the inventory's own map, so it must not be kept beyond this call.
  auto waitingFor = [&inventory](const std::string& templateId) -> const std::vector<MergeItemPtr>* {
    auto found = inventory.TransformerRequirements().find(templateId);
    return found == inventory.TransformerRequirements().end() ? nullptr : &found->second;
  };
  const std::vector<MergeItemPtr>* waitingForItem = waitingFor(item->TemplateId());

  // A selected ingredient lights up as soon as one of the transformers waiting for it has the
  // highlight property.
  if (isItemSelected && waitingForItem != nullptr) {
    for (const MergeItemPtr& transformer : *waitingForItem) {
      if (HighlightProperty(*transformer) != nullptr) {
        OverlayHighlight();
        return;
      }
    }
  }

  if (itemTransformer != nullptr) {
    if (const auto* property = HighlightProperty(*item)) {
      // True when this very transformer, not just one of its template, is waiting for the selected
      // item.
      bool highlighted = Contains(waitingFor(selected.TemplateId()), item);
      const auto* config = dynamic_cast<const MergeItemConfig*>(item->ItemConfig());
      // A selected transformer also lights up by itself when the board has something for it. One
      // usable item is enough: with 2 still needed and 1 usable it is highlighted, since the
      // amounts aren't compared.
      if (!highlighted && isItemSelected && config != nullptr) {
        for (const TransformerRequirementData& entry : itemTransformer->remainingRequiredItems) {
          const TransformerRequirementConfigData* needed = Needed(entry, config->itemRequirements);
          if (needed != nullptr && inventory.GetUsableItemsAmount(needed->id) > 0) {
            highlighted = true;
            break;
          }
        }
      }
      if (highlighted) {
        AddComponentToResults<TransformerHighlightArrowComponent>();
        Highlight(property->scale);
        // Leaving here keeps the last case from adding a second highlight. A transformer that was
        // not highlighted goes on to it, as it may itself be an ingredient of the selected one.
        return;
      }
    }
  }

  // The reverse view: the selected item is the transformer, and this slot holds something it is
  // waiting for.
  if (selectedTransformer != nullptr && HighlightProperty(selected) != nullptr &&
      Contains(waitingForItem, &selected)) {
    OverlayHighlight();
  }
}

// Used for ingredients: an overlay at the fixed scale 1, where a transformer gets an arrow and the
// scale from its property.
void TransformerHighlightingModule::OverlayHighlight() {
  AddComponentToResults<TransformerHighlightOverlayComponent>();
  Highlight(1);
}

void TransformerHighlightingModule::Highlight(float scale) {
  if (auto* highlight = AddComponentToResults<TransformerHighlightComponent>()) highlight->Setup(scale);
  // Depends on a picture added by an earlier module; without one the highlight is still added, but
  // no override is switched on.
  if (auto* itemComponent = GetAlreadyAddedComponent<IItemComponent>())
    itemComponent->EnableHighlightOverride(true);
}

void SelectedSlotModule::CreateComponents(MergeItem* item) {
  // A locked or bubbled item can still show the ring; only a blocked one can't.
  if (item != nullptr && !isBlocked && isItemSelected) AddComponentToResults<CursorComponent>();
}

}  // namespace hollin
