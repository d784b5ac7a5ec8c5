#pragma once
// What other board services ask of the undo stack. The undo service installs itself with
// Hook<IUndoService>::Set once it exists; until then nothing can be undone.

#include <vector>

#include "merge_engine/items/merge_item.h"

namespace hollin {

class IUndoService {
 public:
  virtual ~IUndoService() = default;
  // Every item an undo step would bring back (a sold item), newest step first.
  virtual std::vector<MergeItemPtr> HeldItems() const { return {}; }
  // Forgets every undo step (the board clears it at every drag end and tap on an item).
  virtual void Clear() {}
};

}  // namespace hollin
