/*
 * SetUp saves the main board, starts the inventory on it, listens for grid updates and builds the
 * component factory last. Tests take components from Make, let game time pass with Wait, and read
 * refreshes to see how often the active grid was reported as updated. TearDown runs the other way
 * round, from the factory back to the base fixture.
 */
#pragma once
// Slot view components made from their real templates through the slot view factory, on the board
// "main" as the inventory service's active grid, counting the board refreshes they ask for.

#include <gtest/gtest.h>

#include <memory>

#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/slot_views/bubbles/bubble_price_component.h"
#include "merge_board/slot_views/bubbles/bubble_slot_view_component.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_board/slot_views/timers/cooldown_progress_component.h"
#include "merge_board/slot_views/timers/countdown_label_component.h"
#include "tests/merge_board/grids_fixture.h"

namespace hollin::testing {

class BoardSlotComponentsFixture : public GridsFixture {
 protected:
  void SetUp() override {
    GridsFixture::SetUp();
    // Saved before the inventory starts, so that the grid exists by the time it is made active.
    SaveGrid(InventoryService::MAIN_GRID_NAME, Board(4));
    Services::Register<InventoryService>().Init(Context());
    InventoryService::Get().SetActiveGrid(InventoryService::MAIN_GRID_NAME);
    Bus().Subscribe(this, &BoardSlotComponentsFixture::OnGridUpdated, InvokeTime::Immediate);
    config_.templates = {
        {"CooldownProgressComponent", {CooldownProgressComponent::TEMPLATE}},
        {"CooldownProgressSecondaryComponent", {CooldownProgressSecondaryComponent::TEMPLATE}},
        {"CountdownLabelComponent", {CountdownLabelComponent::TEMPLATE}},
        {"BubbleSlotViewComponent", {BubbleSlotViewComponent::TEMPLATE}},
        {"BubbleSpecialSlotViewComponent", {BubbleSpecialSlotViewComponent::TEMPLATE}},
        {"BubblePriceComponent", {BubblePriceComponent::TEMPLATE}}};
    poolsRoot_ = &platform::GameObject::Create("Pools").transform();
    factory_ = std::make_unique<SlotViewComponentsFactory>(config_, *poolsRoot_);
    // Zeroed last, so that updates sent while the board was being set up do not count.
    refreshes = 0;
  }
  void TearDown() override {
    factory_->Dispose();
    Services::Get<InventoryService>().Dispose();
    GridsFixture::TearDown();
  }

  void OnGridUpdated(const MergeGridUpdatedSignal& signal) {
    // Compares with the grid that is active when the signal arrives, so updates of other grids
    // leave the count alone.
    if (signal.Grid == InventoryService::Get().ActiveMergeGrid()) ++refreshes;
  }

  template <class T>
  T& Make() {
    T* component = factory_->Create<T>();
    EXPECT_NE(component, nullptr);
    return *component;
  }

  // Steps `seconds` of game time in quarter seconds.
  void Wait(float seconds) { Step(static_cast<int>(seconds * 4 + 0.5f), 0.25); }

  int refreshes = 0;

 private:
  // Declared before factory_, which is built from it: members are destroyed in reverse order, so
  // the factory goes first.
  SlotViewComponentsConfig config_;
  platform::Transform* poolsRoot_ = nullptr;
  std::unique_ptr<SlotViewComponentsFactory> factory_;
};

}  // namespace hollin::testing
