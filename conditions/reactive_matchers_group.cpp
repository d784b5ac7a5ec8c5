/*
 * Combines the answers of several matchers into one and reports its flips to a handler.
 * Subscribing yields each member's first answer; later reports update the stored state, from which
 * Matches works out the result. When a final member appears, FreezeTest checks whether the result
 * can still change, and if not stores it and ends the subscriptions. The running flag separates
 * live groups from stopped ones.
 */
#include "conditions/reactive_matchers_group.h"

#include <algorithm>

#include "conditions/a_reactive_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "platform/engine/application.h"

namespace hollin {

namespace {

bool IsPersistent(IReactiveMatcher& member) {
  auto* persistent = dynamic_cast<IPersistentStateMatcher*>(&member);
  // A member without the persistent capability counts as never final.
  return persistent != nullptr && persistent->IsPersistentState();
}

}  // namespace

ReactiveMatchersGroup::ReactiveMatchersGroup(const Members& matchers, IReactiveMatchersGroupHandler* handler,
                                             bool matchAny)
    : matchers_(matchers), handler_(handler), matchAny_(matchAny) {
  // Handled apart because an Any group over no states would otherwise answer false. StartGroup is
  // skipped, so there is nothing to stop later.
  if (matchers_.empty()) {
    inPersistentState_ = true;
    persistentState_ = true;
    previousEvaluationResult_ = true;
    return;
  }
  StartGroup();
}

ReactiveMatchersGroup::~ReactiveMatchersGroup() {
  StopGroup();
}

// Subscribe and Unsubscribe both take their handler from here, so the two always name the same
// object and method.
MatcherStateChangedHandler ReactiveMatchersGroup::MemberHandler() {
  return MatcherStateChangedHandler::From(this, &ReactiveMatchersGroup::OnMemberStateChanged);
}

void ReactiveMatchersGroup::StartGroup() {
  matcherStates_.clear();
  running_ = true;
  bool anyPersistent = false;
  for (const auto& member : matchers_) {
    if (member == nullptr) continue;
    const bool seen = std::any_of(matcherStates_.begin(), matcherStates_.end(),
                                  [&](const auto& state) { return state.first == member.get(); });
    if (seen) continue;
    // The entry exists before Subscribe, so a report made during that call finds it; the returned
    // answer then overwrites it.
    matcherStates_.emplace_back(member.get(), false);
    const std::size_t index = matcherStates_.size() - 1;
    const bool result = member->Subscribe(MemberHandler());
    matcherStates_[index].second = result;
    anyPersistent = anyPersistent || IsPersistent(*member);
  }
  previousEvaluationResult_ = Matches();
  // Tested only after the loop, since "all persistent" means nothing until every member is listed.
  if (anyPersistent) FreezeTest();
}

void ReactiveMatchersGroup::StopGroup() {
  if (!running_) return;
  // Cleared before unsubscribing, so a report arriving meanwhile is dropped while the list is
  // being walked.
  running_ = false;
  for (const auto& [member, state] : matcherStates_) member->Unsubscribe(MemberHandler());
  matcherStates_.clear();
}

bool ReactiveMatchersGroup::Matches() const {
  if (inPersistentState_) return persistentState_;
  if (matchAny_) {
    return std::any_of(matcherStates_.begin(), matcherStates_.end(), [](const auto& s) { return s.second; });
  }
  return std::all_of(matcherStates_.begin(), matcherStates_.end(), [](const auto& s) { return s.second; });
}

void ReactiveMatchersGroup::OnMemberStateChanged(IReactiveMatcher& member, bool result) {
  // A snapshot taken before a freeze or a disposal may still call: those report nothing.
  if (!running_) return;
  auto state = std::find_if(matcherStates_.begin(), matcherStates_.end(),
                            [&](const auto& s) { return s.first == &member; });
  if (state == matcherStates_.end()) return;
  state->second = result;
  // Taken before FreezeTest, which may clear the states. The flip that causes a freeze is still
  // reported below, and the handler then already sees the group as frozen.
  const bool combined = Matches();
  if (IsPersistent(member)) FreezeTest();
  if (combined != previousEvaluationResult_) {
    previousEvaluationResult_ = combined;
    if (handler_ != nullptr) handler_->MatchersStateChangedHandler(combined);
  }
}

void ReactiveMatchersGroup::FreezeTest() {
  bool decided = false;
  bool allPersistent = true;
  for (const auto& [member, state] : matcherStates_) {
    const bool persistent = IsPersistent(*member);
    allPersistent = allPersistent && persistent;
    // One final true settles Any and one final false settles All. In an All group with states true
    // and final false, the first may still change but the result stays false.
    if (persistent && ((matchAny_ && state) || (!matchAny_ && !state))) decided = true;
  }
  if (!(decided || allPersistent) || platform::Application::isDevelopmentBuild()) return;
  // Must come before the two lines below: once the flag is set, Matches returns persistentState_
  // itself, and StopGroup empties the states it would count.
  persistentState_ = Matches();
  inPersistentState_ = true;
  StopGroup();
}

void ReactiveMatchersGroup::Dispose() {
  StopGroup();
  for (const auto& member : matchers_) {
    // The cast gives null for null entries and for members of another kind, so both are passed
    // over.
    if (auto* disposable = dynamic_cast<AReactiveMatcher*>(member.get())) disposable->Dispose();
  }
  // Lifts the freeze, so an Any group frozen at true answers false from here on.
  inPersistentState_ = false;
}

}  // namespace hollin
