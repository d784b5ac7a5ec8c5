#pragma once
// Base of the per-item state that is saved with an item: generator progress, time locks, bubbles,
// transformer needs and the markers. A save names each component by its registered kind (see
// RegisterMergeEngineTypes), so only that closed set can come back from data.

#include <memory>
#include <vector>

#include "platform/engine/json_fwd.h"

namespace hollin {

class MergeItem;

class IMergeItemComponent {
 public:
  virtual ~IMergeItemComponent() = default;

  // Runs once, when the component is added to its item; the item's config is already set.
  virtual void Initialize(const MergeItem& owner) { (void)owner; }
  // A copy of the saved state (a packed board must not change with the live items).
  virtual std::shared_ptr<IMergeItemComponent> Clone() const = 0;
};

// The base every concrete component derives from: T is the component class itself.
template <class T>
class AMergeItemComponent : public IMergeItemComponent {
 public:
  std::shared_ptr<IMergeItemComponent> Clone() const override {
    return std::make_shared<T>(static_cast<const T&>(*this));
  }
};

using MergeItemComponents = std::vector<std::shared_ptr<IMergeItemComponent>>;

}  // namespace hollin

namespace platform::json::detail {

template <class T>
struct Adapter;

// A list of components reads element by element: an element of an unknown kind, or one whose fields
// do not read, is skipped with an error log instead of failing the whole document (a save written by
// another build must still load).
template <>
struct Adapter<hollin::MergeItemComponents> {
  static void Write(const hollin::MergeItemComponents& value, Value& out);
  static void Read(const Value& in, hollin::MergeItemComponents& target, const Path& path);
};

}  // namespace platform::json::detail
