#pragma once
// A hash map that iterates in insertion order ("in dictionary order" of the game's records).
// Assigning to an existing key keeps its place; erasing and inserting again moves it to the end.
// Iterators and references stay valid until their own entry is erased.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace platform {

template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class InsertionOrderedMap {
  using List = std::list<std::pair<const K, V>>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename List::iterator;
  using const_iterator = typename List::const_iterator;

  InsertionOrderedMap() = default;
  InsertionOrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& entry : entries) insert(entry);
  }
  InsertionOrderedMap(const InsertionOrderedMap& other) : entries_(other.entries_) { Reindex(); }
  InsertionOrderedMap& operator=(const InsertionOrderedMap& other) {
    if (this != &other) {
      entries_ = List(other.entries_);  // a fresh list: entries with const keys cannot be assigned
      Reindex();
    }
    return *this;
  }
  InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
  InsertionOrderedMap& operator=(InsertionOrderedMap&&) noexcept = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(const K& key) {
    auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : found->second;
  }
  const_iterator find(const K& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : const_iterator(found->second);
  }
  bool contains(const K& key) const { return index_.find(key) != index_.end(); }

  // Throws std::out_of_range for a missing key.
  V& at(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) throw std::out_of_range("InsertionOrderedMap::at: no such key");
    return found->second->second;
  }
  const V& at(const K& key) const {
    auto found = index_.find(key);
    if (found == index_.end()) throw std::out_of_range("InsertionOrderedMap::at: no such key");
    return found->second->second;
  }

  // Adds a default value at the end when the key is new.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    auto found = index_.find(key);
    if (found != index_.end()) return {found->second, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    auto it = std::prev(entries_.end());
    index_.emplace(it->first, it);
    return {it, true};
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    auto found = index_.find(key);
    if (found == index_.end()) return try_emplace(key, std::forward<M>(value));
    found->second->second = std::forward<M>(value);
    return {found->second, false};
  }

  std::size_t erase(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return 0;
    auto it = found->second;
    index_.erase(found);
    entries_.erase(it);
    return 1;
  }
  iterator erase(const_iterator position) {
    index_.erase(position->first);
    return entries_.erase(position);
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  // Same entries in the same order.
  friend bool operator==(const InsertionOrderedMap& a, const InsertionOrderedMap& b) {
    return a.entries_ == b.entries_;
  }

 private:
  void Reindex() {
    index_.clear();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
  }

  List entries_;
  std::unordered_map<K, iterator, Hash, Equal> index_;
};

}  // namespace platform
