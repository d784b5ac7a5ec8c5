/*
 * Evaluates a condition group whose members come from a remote override or from a config asset.
 * BuildActiveSet makes that choice once and caches the result, and the non-const accessors,
 * Matches and Initialize all go through it. The cache lives until CleanupReferences drops it.
 * While initialized, the group listens for remote value activations, restarts its watching on each
 * one and reports the result.
 */
#include "conditions/group_so_matcher.h"

#include <exception>
#include <stdexcept>

#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/engine/json.h"
#include "save/remote_config/remote_config_service.h"
#include "save/remote_config/remote_config_values_activated_signal.h"

namespace hollin {

GroupSOMatcher::~GroupSOMatcher() {
  // Runs while this class's members and overrides still exist; by the time the base destructor
  // runs, both are gone.
  ReleaseWatching();
}

std::string GroupSOMatcher::Id() const {
  return groupSOMatcherData != nullptr ? groupSOMatcherData->groupMatcherId : std::string();
}

GroupSOMatcher::ActiveSet& GroupSOMatcher::BuildActiveSet() {
  if (activeMatcherData_ != nullptr) return *activeMatcherData_;
  auto active = std::make_unique<ActiveSet>();
  // An asset id of "vip" gives the key "matcher_vip".
  const std::string key = std::string(MATCHER_ID_OVERRIDE_PREFIX) + Id();
  bool fromRemote = false;
  RemoteConfigService* remote = RemoteConfigService::TryGet();
  if (remote != nullptr && groupSOMatcherData != nullptr && remote->HasKey(key)) {
    std::unique_ptr<GroupSOMatcherData> read;
    try {
      read = GroupSOMatcherData::FromJson(remote->GetStringValue(key));
    } catch (const std::exception&) {
      // An exception and a null result are treated alike, so both lead to the warning and the
      // asset's set.
      read = nullptr;
    }
    if (read != nullptr) {
      active->evaluationType = read->evaluationType;
      active->matchers = std::move(read->matchers);
      fromRemote = true;
    } else if (!warnedThisActivation_) {
      warnedThisActivation_ = true;
      Log::Warning("Remote matcher group " + key + " does not parse; using the asset's set");
    }
  }
  if (!fromRemote && groupSOMatcherData != nullptr) {
    active->evaluationType = groupSOMatcherData->evaluationType;
    auto& registry = platform::PolyRegistry<IReactiveMatcher>::Get();
    for (const auto& member : groupSOMatcherData->matchers) {
      // The round trip through a registry value creates a new object. Pushing the shared_ptr
      // itself would put the asset's own member into this group, shared with other groups that use
      // the asset.
      if (member != nullptr) active->matchers.push_back(registry.FromValue(registry.ToValue(*member)));
    }
  }
  // Cached only when complete, so an exception during copying leaves no half-filled set behind.
  // With neither a remote set nor an asset, an empty set with type Any is cached.
  activeMatcherData_ = std::move(active);
  return *activeMatcherData_;
}

BaseGroupMatcher::Members& GroupSOMatcher::Matchers() {
  return BuildActiveSet().matchers;
}

MatcherEvaluationType GroupSOMatcher::EvaluationType() {
  return BuildActiveSet().evaluationType;
}

void GroupSOMatcher::SetEvaluationType(MatcherEvaluationType type) {
  // Changes the cached set only; the asset keeps its type, and the change is lost when the cache
  // is dropped.
  BuildActiveSet().evaluationType = type;
}

const BaseGroupMatcher::Members* GroupSOMatcher::ConstMatchers() const {
  // A const call cannot build the set, so before the first build it shows the asset's members even
  // if a remote override exists.
  if (activeMatcherData_ != nullptr) return &activeMatcherData_->matchers;
  return groupSOMatcherData != nullptr ? &groupSOMatcherData->matchers : nullptr;
}

MatcherEvaluationType GroupSOMatcher::ConstEvaluationType() const {
  if (activeMatcherData_ != nullptr) return activeMatcherData_->evaluationType;
  return groupSOMatcherData != nullptr ? groupSOMatcherData->evaluationType : MatcherEvaluationType::Any;
}

bool GroupSOMatcher::Matches() {
  // Built first so that the const accessors also see the active set during the base evaluation.
  BuildActiveSet();
  return BaseGroupMatcher::Matches();
}

std::string GroupSOMatcher::Serialize() const {
  throw std::logic_error("GroupSOMatcher can not be serialized");
}

void GroupSOMatcher::Deserialize(std::string_view /*json*/) {
  throw std::logic_error("GroupSOMatcher can not be deserialized");
}

void GroupSOMatcher::Initialize() {
  BuildActiveSet();
  if (SignalBusService* service = SignalBusService::TryGet()) {
    service->SignalBus().Subscribe(this, &GroupSOMatcher::OnRemoteValuesActivated, InvokeTime::Immediate);
    // Set only after a real subscription, so Deinitialize does not unsubscribe a handler that was
    // never registered.
    subscribed_ = true;
  }
  BaseGroupMatcher::Initialize();
}

void GroupSOMatcher::Deinitialize() {
  if (subscribed_) {
    if (SignalBusService* service = SignalBusService::TryGet()) {
      service->SignalBus().Unsubscribe(this, &GroupSOMatcher::OnRemoteValuesActivated, InvokeTime::Immediate);
    }
    subscribed_ = false;
  }
  BaseGroupMatcher::Deinitialize();
}

void GroupSOMatcher::CleanupReferences() {
  // The next BuildActiveSet call chooses again between the remote value and the asset.
  activeMatcherData_.reset();
  BaseGroupMatcher::CleanupReferences();
}

void GroupSOMatcher::OnRemoteValuesActivated(const RemoteConfigValuesActivatedSignal& /*signal*/) {
  // Allows one new warning for this activation. Deinitialize then has to precede Initialize, or
  // the handler would be subscribed a second time.
  warnedThisActivation_ = false;
  Deinitialize();
  Initialize();
  ReactToNewEvaluationResult(Matches());
}

}  // namespace hollin
