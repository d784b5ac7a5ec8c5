/*
 * Looks groups up by a linear scan and passes disposal on to them.
 */
#include "conditions/matchers_collection.h"

namespace hollin {

GroupSOMatcher* MatchersCollection::GetMatcher(std::string_view id) const {
  for (const auto& matcher : matchers) {
    auto* group = dynamic_cast<GroupSOMatcher*>(matcher.get());
    if (group != nullptr && group->Id() == id) return group;
  }
  return nullptr;
}

void MatchersCollection::Dispose() {
  for (const auto& matcher : matchers) {
    // Entries of other types, and null ones, fail the cast and are skipped.
    if (auto* group = dynamic_cast<BaseGroupMatcher*>(matcher.get())) group->Dispose();
  }
}

}  // namespace hollin
