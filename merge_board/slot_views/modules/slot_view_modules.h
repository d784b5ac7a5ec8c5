#pragma once
// The board's rules that pick each slot's view components. The board screen builds one of each, in the
// order of BoardSlotViewModules, and the manager runs them in that order at every slot refresh: earlier
// modules' components are drawn below later ones, and later modules adjust what earlier ones added (the
// background, the item picture).
//
// The automatic triggers (Hook<IBoardActionsHook>), the item pricing (Hook<IItemPricingService>) and the
// ads (Hook<IRewardedVideoAvailabilityHook>) are asked at each refresh, so a service installed after the
// board opened is used from its next refresh on.

#include <cstddef>

#include "merge_board/slot_views/a_slot_view_components_module.h"

namespace hollin {

class BubbleComponent;
class BubbleSlotViewComponent;
class BubbleItemConfig;
class BubbleItemLabelConfig;
class MergeGrid;
class MergeItemService;
class SlotViewVfxTriggersManager;

// What the modules read besides the slot: taken from the registry and the configs when the board opens.
// A null member is a service the game runs without: no cooldowns or time locks are shown without the
// item service, a bubble shows its countdown without the label config, and no video opens it without the
// bubble config.
struct SlotViewModulesContext {
  MergeItemService* mergeItemService = nullptr;
  const BubbleItemConfig* bubbleItemConfig = nullptr;
  const BubbleItemLabelConfig* bubbleItemLabelConfig = nullptr;
};

// The haunted face's and the bubble price's animation delay: x² / 1000 seconds with x the identity hash
// ÷ 1000, remainder 100. Different items animate out of step; one item always in the same step.
float StaggeredAnimationDelay(std::size_t identityHash);

// What the board's own modules share.
class BoardSlotViewModule : public ASlotViewComponentsModule {
 public:
  BoardSlotViewModule(ISlotViewComponentsFactory& factory, const SlotViewModulesContext& context)
      : ASlotViewComponentsModule(factory), context_(&context) {}

 protected:
  // The board the slot belongs to; null for a grid info that is no board.
  MergeGrid* Board() const;
  SlotViewVfxTriggersManager& Triggers() const;
  // Schedules the item's automatic processing on the board after `seconds`.
  void RegisterTrigger(MergeItem& item, float seconds) const;
  // The haunted face and shadow of a generator whose config has the haunted visual, when the ready side
  // it follows (passive when applyToAutoGenerator, else active) is ready.
  void AddHauntedVisuals(const MergeItem& item, bool activeReady, bool passiveReady);
  // The board's flags; both on for a grid info that is no board.
  bool ShowLockedSlotOverlay() const;
  bool ShowGeneratorSlotAdditionalVisuals() const;
  static bool CostsEnergy(const MergeItem& item);

  const SlotViewModulesContext& Context() const { return *context_; }

 private:
  const SlotViewModulesContext* context_;
};

// An empty slot's default background.
class EmptySlotModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;
};

// The collectible and reward highlights of a free item.
class ItemHighlightsModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;
};

// The item's picture and background in its blocked, locked or default state, and the item's queued
// punches, wobbles, nudges and merge flash.
class ItemModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;
};

// Time locks and generators: the cooldown bars, the unlock countdown, the charged backgrounds, the
// energy marker and the haunted visuals, and the automatic triggers for the moment they change.
class GeneratorComponentsModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;

 private:
  void TimeLock(MergeItem& item, MergeItemService& service);
};

// The charges left of an item that is used up charge by charge.
class ChargesModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;
};

// A transformer's remaining amount of the requirement its config names.
class TransformerSlotViewModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;
};

// Lights up a selected transformer's ingredients on the board and the transformers that need the
// selected item.
class TransformerHighlightingModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;

 private:
  void Highlight(float scale);
  void OverlayHighlight();
};

// A bubble's view, its burst, its countdown or price, and the trigger for its end.
class BubbleModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;

 private:
  BubbleSlotViewComponent* AddRegularBubbleView();
  // Adds the price label; false when no price is known.
  bool PriceLabel(const MergeItem& item, const BubbleComponent& bubble);
};

// The selection ring of the selected item.
class SelectedSlotModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;
};

// Generators charged by consumables: the charged background, the progress towards the next charge and
// the grey picture while empty.
class ConsumableChargedGeneratorProgressModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;
};

// The queued effects drawn over any slot, with or without an item.
class OverlayVfxModule final : public BoardSlotViewModule {
 public:
  using BoardSlotViewModule::BoardSlotViewModule;

 protected:
  void CreateComponents(MergeItem* item) override;
};

}  // namespace hollin
