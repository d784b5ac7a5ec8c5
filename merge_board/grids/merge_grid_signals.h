#pragma once
// The signals of the boards. Each carries the grid it is about; the grid is shared so that a copy
// waiting for a deferred phase stays valid even when the grid is reset meanwhile.

#include <memory>

namespace hollin {

class MergeGrid;
class MergeItem;

// A board changed; any number per frame. The grid folds them into one cumulative signal per frame.
struct MergeGridUpdatedSignal {
  std::shared_ptr<MergeGrid> Grid;
};

// At most once per frame per grid, after its lookup was rebuilt.
struct MergeGridUpdatedCumulativeSignal {
  std::shared_ptr<MergeGrid> Grid;
};

// The board screen shows a grid.
struct MergeGridOpenedSignal {
  std::shared_ptr<MergeGrid> Grid;
};

// A tap on a generator spawned an item; CostEnergy when the tap spent energy.
struct GeneratorUsedSignal {
  std::shared_ptr<hollin::MergeItem> Generator;
  bool CostEnergy = false;
};

// The grid's item queue gained an item, lost items or had its head popped.
struct ItemQueueChangedSignal {
  std::shared_ptr<hollin::MergeGrid> MergeGrid;
};

}  // namespace hollin
