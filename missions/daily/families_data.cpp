/*
 * Implements the name list by linear search over a vector, so order and duplicates stay exactly as
 * they were added.
 */
#include "missions/daily/families_data.h"

#include <algorithm>
#include <stdexcept>

#include "missions/daily/mission_random.h"

namespace hollin {

int FamiliesData::IndexOf(const std::string& family) const {
  auto found = std::find(families_.begin(), families_.end(), family);
  return found == families_.end() ? -1 : static_cast<int>(found - families_.begin());
}

void FamiliesData::AddDistinct(const std::string& family) {
  // Only the new name is checked; duplicates already in the list stay.
  if (!HasFamily(family)) families_.push_back(family);
}

const std::string& FamiliesData::Random(IMissionRandom& random) const {
  if (families_.empty()) throw std::logic_error("FamiliesData::Random on an empty list");
  // The draw must stay below Count(), as operator[] does not check it: three families allow
  // indexes 0 to 2.
  return families_[static_cast<std::size_t>(random.Range(0, Count()))];
}

void FamiliesData::Remove(const std::string& family) {
  auto found = std::find(families_.begin(), families_.end(), family);
  // Later duplicates stay: removing A from A, B, A leaves B, A.
  if (found != families_.end()) families_.erase(found);
}

bool FamiliesData::AllIncludedIn(const std::vector<std::string>& names) const {
  return std::all_of(families_.begin(), families_.end(), [&](const std::string& family) {
    return std::find(names.begin(), names.end(), family) != names.end();
  });
}

FamiliesData FamiliesData::Union(const std::vector<std::string>& names) const {
  // The copy keeps this list's own duplicates: A, A joined with B, B gives A, A, B.
  FamiliesData result(*this);
  for (const std::string& name : names) result.AddDistinct(name);
  return result;
}

std::string FamiliesData::ToString() const {
  std::string text;
  for (const std::string& family : families_) {
    if (!text.empty()) text += ", ";
    text += family;
  }
  return text;
}

}  // namespace hollin
