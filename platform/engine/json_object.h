#pragma once
// The members of a JSON object, in insertion order (the object type of json::Value).
//
// nlohmann's own ordered map keeps its members as pairs with a const key: such a pair cannot move, so
// every growth of the vector and every erase deep-copied the members after it with their subtrees, and
// a document grew worse than linearly while it was built or parsed. Here keys are plain strings, so
// growth and erase move members. Lookups scan small objects; from INDEXED_FROM members on, a hash index
// of positions (kept up to date by every change, so const lookups never write) finds a key in constant
// time, and parsing or filling an object with many keys stays linear.
//
// Keys must not be changed through iterators.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/json_fwd.h"

namespace platform::json {

// The comparator and allocator nlohmann passes are not used.
template <class Key, class T, class IgnoredLess, class IgnoredAllocator>
class OrderedObject {
 public:
  using key_type = Key;
  using mapped_type = T;
  using value_type = std::pair<Key, T>;
  using Container = std::vector<value_type>;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using size_type = typename Container::size_type;
  using difference_type = typename Container::difference_type;
  using reference = value_type&;
  using const_reference = const value_type&;
  // Transparent: nlohmann looks keys up as string views and C strings without making a string.
  using key_compare = std::equal_to<>;

  static constexpr size_type INDEXED_FROM = 16;

  OrderedObject() noexcept = default;
  template <class It>
  OrderedObject(It first, It last) {
    insert(first, last);
  }
  OrderedObject(std::initializer_list<value_type> init) { insert(init.begin(), init.end()); }

  iterator begin() noexcept { return entries_.begin(); }
  iterator end() noexcept { return entries_.end(); }
  const_iterator begin() const noexcept { return entries_.begin(); }
  const_iterator end() const noexcept { return entries_.end(); }
  const_iterator cbegin() const noexcept { return entries_.cbegin(); }
  const_iterator cend() const noexcept { return entries_.cend(); }
  size_type size() const noexcept { return entries_.size(); }
  size_type max_size() const noexcept { return entries_.max_size(); }
  bool empty() const noexcept { return entries_.empty(); }
  value_type& back() { return entries_.back(); }
  const value_type& back() const { return entries_.back(); }
  void reserve(size_type count) { entries_.reserve(count); }
  void clear() noexcept {
    entries_.clear();
    index_.clear();
  }

  iterator find(std::string_view key) { return begin() + static_cast<difference_type>(Position(key)); }
  const_iterator find(std::string_view key) const {
    return begin() + static_cast<difference_type>(Position(key));
  }
  size_type count(std::string_view key) const { return Position(key) == size() ? 0 : 1; }
  bool contains(std::string_view key) const { return Position(key) != size(); }

  T& at(std::string_view key) {
    const size_type at = Position(key);
    if (at == size()) throw std::out_of_range("key not found");
    return entries_[at].second;
  }
  const T& at(std::string_view key) const {
    const size_type at = Position(key);
    if (at == size()) throw std::out_of_range("key not found");
    return entries_[at].second;
  }

  // Adds the key with a default value at the end when it is new.
  template <class K>
  T& operator[](K&& key) {
    return emplace(std::forward<K>(key), T()).first->second;
  }
  const T& operator[](std::string_view key) const { return at(key); }

  // Adds the member at the end unless the key is there already (then leaves it as it is).
  template <class K, class V>
  std::pair<iterator, bool> emplace(K&& key, V&& value) {
    const size_type at = Position(std::string_view(key));
    if (at != size()) return {begin() + static_cast<difference_type>(at), false};
    return {Append(Key(std::forward<K>(key)), T(std::forward<V>(value))), true};
  }
  // Adds a member the caller knows is new (a record's own fields).
  template <class K, class V>
  value_type& emplace_back(K&& key, V&& value) {
    return *Append(Key(std::forward<K>(key)), T(std::forward<V>(value)));
  }

  std::pair<iterator, bool> insert(value_type&& entry) {
    return emplace(std::move(entry.first), std::move(entry.second));
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }
  template <class It>
  void insert(It first, It last) {
    for (; first != last; ++first) emplace(first->first, first->second);
  }

  size_type erase(std::string_view key) {
    const size_type at = Position(key);
    if (at == size()) return 0;
    erase(begin() + static_cast<difference_type>(at));
    return 1;
  }
  iterator erase(const_iterator position) { return erase(position, std::next(position)); }
  iterator erase(const_iterator first, const_iterator last) {
    const auto offset = first - cbegin();
    entries_.erase(first, last);
    Reindex();
    return begin() + offset;
  }

  friend bool operator==(const OrderedObject& a, const OrderedObject& b) { return a.entries_ == b.entries_; }
  friend bool operator<(const OrderedObject& a, const OrderedObject& b) { return a.entries_ < b.entries_; }

 private:
  static constexpr std::uint32_t EMPTY = UINT32_MAX;

  static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

  // The member's position, or size() when absent.
  size_type Position(std::string_view key) const {
    if (index_.empty()) {
      for (size_type i = 0; i < entries_.size(); ++i) {
        if (std::string_view(entries_[i].first) == key) return i;
      }
      return entries_.size();
    }
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t at = index_[slot];
      if (at == EMPTY) return entries_.size();
      if (std::string_view(entries_[at].first) == key) return at;
    }
  }

  iterator Append(Key&& key, T&& value) {
    entries_.emplace_back(std::move(key), std::move(value));
    if (entries_.size() >= INDEXED_FROM) {
      // Half full at most, so probes stay short.
      if (index_.size() < 2 * entries_.size()) {
        Reindex();
      } else {
        Place(static_cast<std::uint32_t>(entries_.size() - 1));
      }
    }
    return std::prev(entries_.end());
  }

  void Place(std::uint32_t at) {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = Hash(entries_[at].first) & mask;
    while (index_[slot] != EMPTY) slot = (slot + 1) & mask;
    index_[slot] = at;
  }

  void Reindex() {
    index_.clear();
    if (entries_.size() < INDEXED_FROM) return;
    std::size_t slots = 2 * INDEXED_FROM;
    while (slots < 4 * entries_.size()) slots *= 2;
    index_.assign(slots, EMPTY);
    for (std::size_t i = 0; i < entries_.size(); ++i) Place(static_cast<std::uint32_t>(i));
  }

  Container entries_;
  // Positions by key hash, open addressing; empty while the object is small.
  std::vector<std::uint32_t> index_;
};

}  // namespace platform::json
