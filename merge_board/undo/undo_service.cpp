/*
 * Keeps the steps in a vector whose back is the newest: adding pushes there, and Undo and the two
 * queries for the next step read there.
 */
#include "merge_board/undo/undo_service.h"

#include "frame/hooks/frame_hooks.h"

namespace hollin {

platform::async::Task<> UndoService::Start() {
  Hook<IUndoService>::Set(this);
  return {};
}

void UndoService::Dispose() {
  Hook<IUndoService>::ResetIf(this);
  undoActions_.clear();
  AbstractService::Dispose();
}

void UndoService::AddUndoAction(std::unique_ptr<AUndoAction> action) {
  if (action) undoActions_.push_back(std::move(action));
}

void UndoService::Undo() {
  if (undoActions_.empty()) return;
  // The step is moved into a local and popped before it runs, so it stays alive even if Execute
  // leads to a call of Clear.
  std::unique_ptr<AUndoAction> top = std::move(undoActions_.back());
  undoActions_.pop_back();
  top->Execute();
  // A restore refused for lack of coins cannot be retried.
  undoActions_.clear();
}

void UndoService::Clear() {
  undoActions_.clear();
}

std::optional<std::type_index> UndoService::GetNextUndoType() const {
  if (undoActions_.empty()) return std::nullopt;
  // Applied to a polymorphic reference, typeid yields the object's own class, which is what
  // IsNextUndo compares with.
  const AUndoAction& top = *undoActions_.back();
  return std::type_index(typeid(top));
}

std::optional<platform::SpriteReference> UndoService::GetNextUndoIcon() const {
  if (undoActions_.empty()) return std::nullopt;
  return undoActions_.back()->Icon();
}

std::vector<MergeItemPtr> UndoService::HeldItems() const {
  std::vector<MergeItemPtr> items;
  for (auto it = undoActions_.rbegin(); it != undoActions_.rend(); ++it) {
    if (MergeItemPtr item = (*it)->HeldItem()) items.push_back(std::move(item));
  }
  return items;
}

}  // namespace hollin
