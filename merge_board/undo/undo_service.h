#pragma once
// The board's undo stack: the steps that take back what the player just did (a sale or a trash), newest
// on top. Any other interaction with the board clears it (the board calls Clear through
// Hook<IUndoService>), and Undo clears it after running its step whatever the step's outcome, so at most
// one step is ever held in practice. Installs itself as Hook<IUndoService> when it starts and takes the
// hook back when it is disposed. Main thread only.

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "frame/services/abstract_service.h"
#include "merge_board/undo/i_undo_service.h"
#include "platform/engine/asset_refs.h"

namespace hollin {

class UndoService final : public AbstractService<UndoService>, public IUndoService {
 public:
  class AUndoAction {
   public:
    virtual ~AUndoAction() = default;
    // None when the step has nothing to show.
    virtual std::optional<platform::SpriteReference> Icon() const = 0;
    virtual void Execute() = 0;
    // The item the step would bring back, if any.
    virtual MergeItemPtr HeldItem() const { return nullptr; }
  };

  platform::async::Task<> Start() override;
  void Dispose() override;

  void AddUndoAction(std::unique_ptr<AUndoAction> action);
  // Pops and runs the top step, then forgets every other one; nothing on an empty stack.
  void Undo();
  void Clear() override;
  std::optional<std::type_index> GetNextUndoType() const;
  std::optional<platform::SpriteReference> GetNextUndoIcon() const;
  template <class T>
  bool IsNextUndo() const {
    return GetNextUndoType() == std::type_index(typeid(T));
  }

  std::vector<MergeItemPtr> HeldItems() const override;

 private:
  std::vector<std::unique_ptr<AUndoAction>> undoActions_;
};

}  // namespace hollin
