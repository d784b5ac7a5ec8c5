/*
 * Decides whether a removal rule applies, releases the condition groups the rules hold, and
 * converts such a group to and from JSON. Read stores a failure as text in readError, and
 * RemovalConditionsMet later turns that text into a refusal.
 */
#include "merge_board/removal/item_removal_config.h"

#include "conditions/base_group_matcher.h"
#include "frame/features/i_reactive_matcher.h"
#include "frame/log/log.h"
#include "platform/engine/json.h"
#include "platform/engine/poly_registry.h"

namespace hollin {

bool ItemRemovalConfig::RemovalConditionsMet() const {
  // This test must come before the null test: an unreadable group is null as well, and would
  // otherwise count as having no conditions and let the rule apply.
  if (!groupMatcher.readError.empty()) {
    Log::Error("ItemRemovalConfig {0}: groupMatcher cannot be read ({1}); the config does not apply.",
               removalConfigId, groupMatcher.readError);
    return false;
  }
  if (groupMatcher.group == nullptr || !groupMatcher.group->HasMatchers()) return true;
  return !groupMatcher.group->Matches();
}

void ItemRemovalConfig::Dispose() {
  if (groupMatcher.group != nullptr) groupMatcher.group->Dispose();
}

void ItemRemovalDefinitionsConfig::Dispose() {
  for (ItemRemovalConfig* config : itemRemovalConfigs) {
    // The cast gives null for a null entry, so gaps in the list are skipped.
    if (auto* disposable = dynamic_cast<IDisposableConfig*>(config)) disposable->Dispose();
  }
}

}  // namespace hollin

namespace platform::json::detail {

void Adapter<hollin::RemovalGroupMatcher>::Write(const hollin::RemovalGroupMatcher& value, Value& out) {
  if (value.group == nullptr) {
    out = nullptr;
    return;
  }
  out = PolyRegistry<hollin::IReactiveMatcher>::Get().ToValue(*value.group);
}

void Adapter<hollin::RemovalGroupMatcher>::Read(const Value& in, hollin::RemovalGroupMatcher& target,
                                                const Path& path) {
  // Clears the earlier group and error, so a target read twice keeps nothing of the first value.
  target = {};
  if (in.is_null()) return;
  try {
    std::shared_ptr<hollin::IReactiveMatcher> matcher =
        PolyRegistry<hollin::IReactiveMatcher>::Get().FromValue(in, path);
    target.group = std::dynamic_pointer_cast<hollin::BaseGroupMatcher>(matcher);
    // The value may be a valid matcher of another kind; the cast then gives null and the path is
    // kept for the log.
    if (target.group == nullptr) target.readError = path.ToString() + " is not a condition group";
  } catch (const JsonError& error) {
    target.readError = error.what();
  }
}

}  // namespace platform::json::detail
