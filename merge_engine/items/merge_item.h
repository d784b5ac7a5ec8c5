#pragma once
// One item on a board or in an item queue. Items are shared (boards, queues and results hold the same
// object); a new uid and a new identity hash are made at every creation, never copied.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/cached_cast.h"

namespace hollin {

class MergeItem {
 public:
  explicit MergeItem(ItemConfigPtr config);
  MergeItem(const MergeItem&) = delete;
  MergeItem& operator=(const MergeItem&) = delete;

  const std::string& Uid() const { return uid_; }
  // The key by which missions count items; it follows the config.
  const std::string& TemplateId() const;
  const std::string& Family() const;
  int Tier() const;

  const IItemConfig* ItemConfig() const { return config_.get(); }
  const ItemConfigPtr& SharedItemConfig() const { return config_; }
  // Re-resolved when configs are replaced at run time; a null config is a programming error.
  void SetItemConfig(ItemConfigPtr config);

  template <class T>
  bool HasComponent() const {
    return GetComponent<T>() != nullptr;
  }
  // The first component of type T, or null.
  template <class T>
  T* GetComponent() const {
    static_assert(std::is_base_of_v<IMergeItemComponent, T>);
    return platform::FirstCast<T>(components_);
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }

  // Adds and initialises the component; a null component is ignored.
  void AddComponent(std::shared_ptr<IMergeItemComponent> component);
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AddComponent(std::move(component));
    return ref;
  }
  void AddComponents(const MergeItemComponents& components);
  // Drops every component of type T; false when there was none.
  template <class T>
  bool RemoveComponent() {
    return std::erase_if(components_,
                         [](const auto& c) { return platform::CachedCast<T>(c.get()) != nullptr; }) > 0;
  }

  // Every component in the order it was added (the order a save writes them in).
  const MergeItemComponents& Components() const { return components_; }

  // The identity hash: stable while the item lives, new at every creation (never reused in a run).
  std::size_t GetHashCode() const { return hash_; }

 private:
  std::string uid_;
  std::size_t hash_;
  ItemConfigPtr config_;
  MergeItemComponents components_;
};

using MergeItemPtr = std::shared_ptr<MergeItem>;

}  // namespace hollin
