#pragma once
// Base of the modules that decide which components a slot shows. The manager calls the modules in a fixed
// order for each slot; a module looks at the slot's item and the board and writes its components to the
// front of the shared output array (at most its length). One module instance serves every slot view of
// the board, one call at a time.

#include <span>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "merge_board/slot_views/a_slot_view_component.h"
#include "merge_board/slot_views/i_slot_view.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "platform/engine/cached_cast.h"

namespace hollin {

class IGridInfo;
class MergeItem;

inline constexpr const char* OUTPUT_ARRAY_NOT_ENOUGH_MESSAGE =
    "Output array length is not enough to add more components by one module.";

class ASlotViewComponentsModule {
 public:
  explicit ASlotViewComponentsModule(ISlotViewComponentsFactory& componentsFactory)
      : componentsFactory(&componentsFactory) {}
  virtual ~ASlotViewComponentsModule() = default;

  // Runs CreateComponents with the call's state; the number of components written to the front of
  // `results`.
  int GetComponents(MergeItem* item, const std::vector<ASlotViewComponent*>& previousComponents,
                    const std::vector<ASlotViewComponent*>& newComponents, const ModuleItemInfo& info,
                    IGridInfo& grid, ISlotView& view, std::span<ASlotViewComponent*> results);

 protected:
  // `item` is null for an empty slot.
  virtual void CreateComponents(MergeItem* item) = 0;

  // The slot's T, added to the results unless an earlier module already contributed it; null (nothing
  // added) when the factory has none to give, so a module must check before configuring it. Throws when
  // this call already filled the output array.
  template <class T>
  T* AddComponentToResults() {
    if (resultComponentsAmount >= static_cast<int>(resultComponents.size())) {
      throw std::length_error(OUTPUT_ARRAY_NOT_ENOUGH_MESSAGE);
    }
    auto [component, add] = GetComponent<T>();
    if (component == nullptr) return nullptr;
    if (add) resultComponents[static_cast<std::size_t>(resultComponentsAmount++)] = component;
    return component;
  }

  // The T an earlier module contributed in this update, or null.
  template <class T>
  T* GetAlreadyAddedComponent() const {
    return FirstOf<T>(*newStateComponents);
  }

  // An earlier module's T (not to be added again), else the slot's current T, else a new one from the
  // factory (both to be added); the component is null when the factory has none.
  template <class T>
  std::pair<T*, bool> GetComponent() {
    if (T* added = FirstOf<T>(*newStateComponents)) return {added, false};
    if (T* kept = FirstOf<T>(*previousStateComponents)) return {kept, true};
    return {componentsFactory->Create<T>(), true};
  }

  ISlotViewComponentsFactory* componentsFactory;
  const std::vector<ASlotViewComponent*>* previousStateComponents = nullptr;
  const std::vector<ASlotViewComponent*>* newStateComponents = nullptr;
  int resultComponentsAmount = 0;
  std::span<ASlotViewComponent*> resultComponents;
  IGridInfo* gridInfo = nullptr;
  ISlotView* slotView = nullptr;
  bool isItemSelected = false;
  bool isLocked = false;
  bool isBlocked = false;
  bool isInBubble = false;

 private:
  template <class T>
  static T* FirstOf(const std::vector<ASlotViewComponent*>& components) {
    return platform::FirstCast<T>(components);
  }
};

}  // namespace hollin
