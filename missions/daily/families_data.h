#pragma once
// An ordered list of family names (duplicates allowed unless added with AddDistinct).

#include <string>
#include <vector>

namespace hollin {

class IMissionRandom;

class FamiliesData {
 public:
  FamiliesData() = default;
  explicit FamiliesData(std::vector<std::string> families) : families_(std::move(families)) {}

  int Count() const { return static_cast<int>(families_.size()); }
  const std::string& ElementAt(int index) const { return families_.at(static_cast<std::size_t>(index)); }
  // -1 when absent.
  int IndexOf(const std::string& family) const;
  bool HasFamily(const std::string& family) const { return IndexOf(family) >= 0; }
  bool HasAnyFamily() const { return !families_.empty(); }
  void AddFamily(const std::string& family) { families_.push_back(family); }
  void AddDistinct(const std::string& family);
  const std::vector<std::string>& GetAllFamilies() const { return families_; }
  void Clear() { families_.clear(); }
  // A uniformly drawn entry; the list must not be empty.
  const std::string& Random(IMissionRandom& random) const;
  // The first occurrence.
  void Remove(const std::string& family);
  // Every family of this list is among the names; true for an empty list.
  bool AllIncludedIn(const std::vector<std::string>& names) const;
  // This list's families, then the names not yet present.
  FamiliesData Union(const std::vector<std::string>& names) const;
  // Joined by ", ".
  std::string ToString() const;

  friend bool operator==(const FamiliesData&, const FamiliesData&) = default;

 private:
  std::vector<std::string> families_;
};

}  // namespace hollin
