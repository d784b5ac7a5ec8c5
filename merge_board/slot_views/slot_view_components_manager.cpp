/*
 * Runs the modules one after another for a slot and hands the joined list to the slot's
 * collection. Each module receives what the slot shows now and what earlier modules have added, so
 * module order can shape the choice of components as well as their display order. Optional
 * stopwatches time each module and the collection step between the start and finish calls.
 */
#include "merge_board/slot_views/slot_view_components_manager.h"

#include <stdexcept>
#include <typeinfo>

#include "frame/log/log.h"
#include "frame/utils/list_pool.h"
#include "frame/utils/type_name.h"
#include "merge_board/slot_views/a_slot_view_components_module.h"
#include "merge_board/slot_views/i_grid_info.h"
#include "merge_board/slot_views/i_slot_view.h"
#include "merge_board/slot_views/slot_view_components_collection.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "platform/engine/debug.h"
#include "platform/engine/text/format.h"

namespace hollin {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration elapsed) {
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

// Ticks of 100 ns, as the timing report counts them.
long long Ticks(Clock::duration elapsed) {
  // Integer division drops the remainder: 1,250 ns count as 12 ticks.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100;
}

}  // namespace

void SlotViewComponentsManager::Init(std::vector<ASlotViewComponentsModule*> modules) {
  // Everything is checked and built in locals first, so a throw leaves the modules and stopwatches
  // of an earlier Init in place.
  std::vector<ModuleStopwatch> stopwatches;
  std::vector<const std::type_info*> types;
  for (ASlotViewComponentsModule* module : modules) {
    if (module == nullptr) throw std::invalid_argument("A slot view module is missing.");
    const ASlotViewComponentsModule& each = *module;
    for (const std::type_info* type : types) {
      if (*type == typeid(each)) {
        throw std::invalid_argument(
            platform::Format("A slot view module of type {0} is listed twice.", PlainTypeName(typeid(each))));
      }
    }
    types.push_back(&typeid(each));
    stopwatches.push_back({PlainTypeName(typeid(each)), {}});
  }
  modules_ = std::move(modules);
  modulesProcessingTime_ = std::move(stopwatches);
}

void SlotViewComponentsManager::UpdateComponents(IGridInfo& gridInfo, ISlotView& slotView) {
  const bool animate = slotView.AnimateComponentsTransitions();
  MergeItem* item = slotView.Item();
  ModuleItemInfo info;
  // An empty slot still goes through the modules, with a null item and `info` at its defaults; the
  // item queries run only for a real item.
  if (item != nullptr) {
    info.isItemSelected = gridInfo.IsItemSelected(item);
    info.isLocked = MergeItemExtensions::IsLocked(item);
    info.isBlocked = MergeItemExtensions::IsBlocked(item);
    info.isInBubble = MergeItemExtensions::IsInBubble(item);
  }

  SlotViewComponentsCollection& collection = slotView.ComponentsCollection();
  // A reference to the collection's live list, not a copy: it shows the old components until the
  // collection is updated below.
  const std::vector<ASlotViewComponent*>& previous = collection.Components();
  auto next = ListPool<ASlotViewComponent*>::Get();
  for (std::size_t i = 0; i < modules_.size(); ++i) {
    const Clock::time_point started = collectModulesProcessingTime_ ? Clock::now() : Clock::time_point{};
    const int count =
        modules_[i]->GetComponents(item, previous, *next, info, gridInfo, slotView, components_);
    if (collectModulesProcessingTime_) modulesProcessingTime_[i].elapsed += Clock::now() - started;
    // Only the first `count` entries belong to this module; those beyond may be left over from an
    // earlier one. Counts of 2, 0 and 3 give a list of five. The copy has to happen before the
    // next module writes over the array.
    next->insert(next->end(), components_.begin(), components_.begin() + count);
  }

  const Clock::time_point started = collectModulesProcessingTime_ ? Clock::now() : Clock::time_point{};
  // The modules must have run by now, since applying the list empties the effect queue they read.
  collection.UpdateComponents(*next, animate);
  if (collectModulesProcessingTime_) componentsCollectionsUpdateStopwatch_ += Clock::now() - started;
}

void SlotViewComponentsManager::StartModulesProcessingTimesCollection() {
  collectModulesProcessingTime_ = true;
  for (ModuleStopwatch& stopwatch : modulesProcessingTime_) stopwatch.elapsed = {};
  componentsCollectionsUpdateStopwatch_ = {};
}

void SlotViewComponentsManager::FinishModulesProcessingTimesCollection() {
  collectModulesProcessingTime_ = false;
  // Each line starts inside its format: GCC 12 warns falsely (-Wrestrict) on "\n" + a temporary.
  std::string report = "Slot view modules processing times:";
  Clock::duration total{};
  for (const ModuleStopwatch& stopwatch : modulesProcessingTime_) {
    report += platform::Format("\n- {0}: {1}ms ({2} ticks)", stopwatch.typeName,
                               Milliseconds(stopwatch.elapsed), Ticks(stopwatch.elapsed));
    // Sums the modules alone; the collection time gets its own line in the report.
    total += stopwatch.elapsed;
  }
  report += platform::Format("\nTotal modules: {0}ms ({1} ticks)", Milliseconds(total), Ticks(total));
  report += platform::Format("\nComponent collections update: {0}ms ({1} ticks)",
                             Milliseconds(componentsCollectionsUpdateStopwatch_),
                             Ticks(componentsCollectionsUpdateStopwatch_));
  platform::Debug::Log(report);
}

}  // namespace hollin
