/*
 * Simulates a rewarded-video ads SDK against a clock: a video loads after a fill delay, a show
 * uses it up, and the show's script decides which callbacks are sent and when. Once Init has
 * succeeded, a driver component calls Pump each frame, which checks the network, completes a due
 * fill, runs the due steps of the show and refreshes the overlay. Deliver sends callbacks to a
 * worker thread or runs them in the caller. One State object holds everything, and it returns to
 * its defaults when the driver is destroyed from outside.
 */
#include "platform/sdk/rewarded_sdk.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/scene_component.h"
#include "platform/sdk/rewarded_sdk_state.h"
#include "platform/sdk/video_overlay.h"

namespace platform::sdk {

// Moves the simulation each frame; when the engine shuts down and destroys it, the SDK starts over.
class AdsSimulationDriver : public SceneComponent {
 protected:
  void Update() override { RewardedSdk::Get().state_.Pump(); }
  void OnDestroy() override {
    auto& state = RewardedSdk::Get().state_;
    // DropDriver clears this pointer before it destroys the object, so the test stops Reset from
    // being entered again from within itself.
    if (state.driver != &gameObject()) return;
    // Cleared before Reset, so that DropDriver does not try to destroy the object that is already
    // being destroyed.
    state.driver = nullptr;
    state.Reset();
  }
};

namespace {

constexpr const char* SIMULATED_NETWORK = "SimulatedNetwork";
constexpr const char* SIMULATED_INSTANCE = "Simulated";
constexpr const char* DRIVER_NAME = "SimulatedAdsSdk";
// Sums of frame times miss a due time by rounding; this much early still counts as due.
constexpr double DUE_TOLERANCE = 1e-9;

std::string Text(bool value) {
  return value ? "true" : "false";
}

// The network's own table: {"placements": [{"name", "rewardName", "rewardAmount"}]}. Anything
// malformed leaves the table empty, so no placement has information.
std::map<std::string, Placement, std::less<>> LoadPlacements() {
  const auto file = ContentRoot::path() / ADS_PLACEMENTS_FILE;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Debug::LogError("Ads SDK: cannot read the placement table " + file.string() +
                    "; no placement has a reward.");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  const auto document = json::detail::ParseTextOrDiscarded(text.str());
  auto fail = [&](const std::string& path, const std::string& what) {
    Debug::LogError("Ads SDK: the placement table " + file.string() + " is malformed at " + path + " (" +
                    what + "); no placement has a reward.");
    return std::map<std::string, Placement, std::less<>>{};
  };
  if (document.is_discarded()) return fail("(document)", "not JSON");
  if (!document.is_object() || !document.contains("placements") || !document["placements"].is_array())
    return fail("placements", "an array is expected");
  std::map<std::string, Placement, std::less<>> table;
  const auto& list = document["placements"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    const std::string at = "placements[" + std::to_string(i) + "]";
    if (!entry.is_object()) return fail(at, "an object is expected");
    for (const char* field : {"name", "rewardName"}) {
      if (!entry.contains(field) || !entry[field].is_string() || entry[field].get<std::string>().empty())
        return fail(at + "." + field, "a non-empty string is expected");
    }
    // The JSON number must be written as an integer: 5 passes, while 5.0 and "5" are rejected.
    if (!entry.contains("rewardAmount") || !entry["rewardAmount"].is_number_integer())
      return fail(at + ".rewardAmount", "an integer is expected");
    Placement placement{entry["name"].get<std::string>(), entry["rewardName"].get<std::string>(),
                        entry["rewardAmount"].get<int>()};
    // A duplicate name rejects the whole table; neither the first nor the last entry wins.
    if (table.contains(placement.name))
      return fail(at + ".name", "placement " + placement.name + " is listed twice");
    // The key is copied from the name before the value is moved, because a pair constructs its
    // first member before its second.
    table.emplace(placement.name, std::move(placement));
  }
  return table;
}

// Takes what follows the first underscore: "en_US" gives "US", and a locale without an underscore
// gives an empty country.
std::string Country() {
  const std::string locale = DeviceLocale::GetLocaleIdentifier();
  const auto split = locale.find('_');
  return split == std::string::npos ? std::string() : locale.substr(split + 1);
}

}  // namespace

// The comparisons are strict, so steps at equal times are accepted. A reward at 16 with a close at
// 15 passes as a late reward, while a reward at 5 with a failure at 4 throws. An absent time is
// left out of the comparisons.
void ShowScript::Validate() const {
  auto negative = [](const std::optional<double>& at) { return at && *at < 0; };
  if (negative(openAt) || negative(rewardAt) || negative(closeAt) || negative(failAt))
    throw std::invalid_argument("show script: times must not be negative");
  if (!openAt && (rewardAt || closeAt))
    throw std::invalid_argument("show script: a video that never opens can neither reward nor close");
  if (rewardAt && openAt && *rewardAt < *openAt)
    throw std::invalid_argument("show script: the reward comes before the video opens");
  if (rewardAt && failAt && *rewardAt > *failAt)
    throw std::invalid_argument("show script: the reward comes after the show failed");
  if (failAt && closeAt && *failAt > *closeAt)
    throw std::invalid_argument("show script: the show fails after the video closed");
  if (openAt && closeAt && *closeAt < *openAt)
    throw std::invalid_argument("show script: the video closes before it opens");
}

RewardedSdk& RewardedSdk::Get() {
  // Never destroyed: a worker may still be delivering at exit.
  static RewardedSdk* sdk = new RewardedSdk();
  return *sdk;
}

// The reference owns its State, which lets the header leave that type incomplete. The State
// receives this object so that it can raise its events.
RewardedSdk::RewardedSdk() : state_(*new State(*this)) {}

RewardedSdk::~RewardedSdk() {
  delete &state_;
}

void RewardedSdk::SetUserId(std::string userId) {
  state_.Record("SetUserId", {userId});
  state_.userId = std::move(userId);
}

void RewardedSdk::Init(std::string appKey, std::vector<std::string> adUnits) {
  // Recorded before the checks, so a repeated or refused Init also appears in the call list.
  state_.Record("Init", [&] {
    std::vector<std::string> arguments{appKey};
    arguments.insert(arguments.end(), adUnits.begin(), adUnits.end());
    return arguments;
  }());
  if (state_.initialised) {
    Debug::LogWarning("Ads SDK: Init was called again; the first initialisation stays.");
    return;
  }
  if (appKey.empty()) {
    Debug::LogError("Ads SDK: initialisation without an app key; no video will load.");
    return;
  }
  if (std::find(adUnits.begin(), adUnits.end(), REWARDED_VIDEO_AD_UNIT) == adUnits.end()) {
    Debug::LogWarning("Ads SDK: initialised without the rewardedvideo ad unit; no video will load.");
    return;
  }
  // Set only after the checks have passed, so an Init refused for its key or ad units can be
  // followed by a successful one.
  state_.initialised = true;
  state_.placements = LoadPlacements();
  state_.EnsureDriver();
  // Sampled here so that the first Pump compares against a real value. When the device starts
  // offline no fill is scheduled, and CheckReachability starts one once the network appears.
  state_.reachable = Application::internetReachability() != NetworkReachability::NotReachable;
  if (state_.reachable) state_.StartFill(State::Now());
  Debug::Log("Ads SDK: initialised with the rewardedvideo ad unit.");
}

void RewardedSdk::ShouldTrackNetworkState(bool track) {
  state_.Record("ShouldTrackNetworkState", {Text(track)});
  state_.trackNetworkState = track;
}

void RewardedSdk::SetConsent(bool consent) {
  state_.Record("SetConsent", {Text(consent)});
  state_.consent = consent;
}

void RewardedSdk::AdQualityInitialize(std::string appKey, std::string userId,
                                      std::function<void(bool ok, std::string error)> onResult) {
  state_.Record("AdQualityInitialize", {appKey, userId});
  if (!onResult) return;
  const bool ok = !appKey.empty();
  state_.Deliver(CallbackThread::Worker, [ok, onResult = std::move(onResult)] {
    onResult(ok, ok ? std::string() : std::string("the app key is empty"));
  });
}

void RewardedSdk::AdQualitySetUserConsent(bool consent) {
  state_.Record("AdQualitySetUserConsent", {Text(consent)});
  state_.adQualityConsent = consent;
}

bool RewardedSdk::IsRewardedVideoAvailable() const {
  // False for as long as a show exists: the show takes the video, and Pump loads no other until
  // the show is removed.
  return state_.loaded.has_value();
}

std::optional<Placement> RewardedSdk::GetPlacementInfo(std::string_view placement) const {
  auto found = state_.placements.find(placement);
  if (found == state_.placements.end()) return std::nullopt;
  return found->second;
}

void RewardedSdk::ShowRewardedVideo(std::string_view placement) {
  state_.Record("ShowRewardedVideo", {std::string(placement)});
  ShowScript script = state_.nextScript.value_or(ShowScript{});
  // The script is used up by this request even if the request fails below, so it cannot carry over
  // to a later show. The failure still uses the script's callback thread.
  state_.nextScript.reset();
  if (!state_.loaded || state_.show) {
    Debug::LogWarning("Ads SDK: no video is loaded for placement " + std::string(placement) + ".");
    state_.Deliver(script.callbackThread,
                   [this] { OnShowFailed.Invoke(NO_ADS_TO_SHOW_CODE, "Show Fail - No ads to show"); });
    return;
  }
  State::Show show;
  show.placement = std::string(placement);
  show.requestedAt = State::Now();
  show.video = *state_.loaded;
  // The show keeps its own copy of the video, which the reward and impression callbacks report
  // from.
  state_.loaded.reset();
  using Kind = State::StepKind;
  if (script.openAt) show.steps.push_back({*script.openAt, Kind::Open});
  if (script.rewardAt) show.steps.push_back({*script.rewardAt, Kind::Reward});
  if (script.failAt) show.steps.push_back({*script.failAt, Kind::Fail});
  // A failure ends the show: the close it would have had is not sent.
  if (script.closeAt && !script.failAt) show.steps.push_back({*script.closeAt, Kind::Close});
  // Sorts by time, and by the order of the StepKind enumerators at equal times. The default script
  // gives open at 0.2, reward at 14.8 and close at 15; moving the reward to 16 puts it after the
  // close.
  std::stable_sort(show.steps.begin(), show.steps.end(), [](const State::Step& a, const State::Step& b) {
    return a.at < b.at || (a.at == b.at && a.kind < b.kind);
  });
  show.script = std::move(script);
  state_.show = std::move(show);
  Debug::Log("Ads SDK: showing a rewarded video at placement " + std::string(placement) + ".");
  // Pumped at once, so a step at time 0 runs within this call and does not wait for the next
  // frame.
  state_.Pump();
}

void RewardedSdk::OnApplicationPause(bool paused) {
  state_.Record("OnApplicationPause", {Text(paused)});
}

void SecondNetwork::SetDataProcessingOptions(std::vector<std::string> options, int country, int state) {
  std::vector<std::string> arguments = std::move(options);
  arguments.push_back(std::to_string(country));
  arguments.push_back(std::to_string(state));
  RewardedSdk::Get().state_.Record("SecondNetwork.SetDataProcessingOptions", std::move(arguments));
}

double RewardedSdk::State::Now() {
  const Engine* engine = Engine::current();
  // Time stands at 0 while no engine exists.
  return engine ? engine->clock().RealtimeSeconds() : 0;
}

void RewardedSdk::State::Record(std::string name, std::vector<std::string> arguments) {
  calls.push_back({std::move(name), std::move(arguments)});
}

void RewardedSdk::State::EnsureDriver() {
  // Without an engine there is no object to attach to, so nothing drives the simulation frame by
  // frame.
  if (driver || !Engine::current()) return;
  GameObject& object = GameObject::Create(DRIVER_NAME);
  Object::DontDestroyOnLoad(object);
  object.AddComponent<AdsSimulationDriver>();
  driver = &object;
}

// A Calling callback finishes before Deliver returns, whereas the worker runs its callbacks later,
// in posting order. Queued callbacks may capture the State's address because the SDK object from
// Get is never destroyed.
void RewardedSdk::State::Deliver(CallbackThread thread, std::function<void()> callback) {
  if (thread == CallbackThread::Calling) {
    callback();
  } else {
    worker->Post(std::move(callback));
  }
}

void RewardedSdk::State::StartFill(double from) {
  fillDue = from + fillDelay;
}

// Acts only when reachability changes. A loss cancels the pending fill and announces
// unavailability only if a video was loaded; a running show carries on.
void RewardedSdk::State::CheckReachability(double now) {
  const bool nowReachable = Application::internetReachability() != NetworkReachability::NotReachable;
  if (nowReachable == reachable) return;
  reachable = nowReachable;
  if (!reachable) {
    fillDue.reset();
    if (loaded) {
      loaded.reset();
      Deliver(CallbackThread::Worker, [this] { sdk.OnUnavailable.Invoke(); });
    }
  } else if (!loaded && !show) {
    // The full delay starts afresh: with a delay of 3, a network that returns at 20 gives a video
    // at 23. A show that has yet to end schedules its own fill through EndShow.
    StartFill(now);
  }
}

void RewardedSdk::State::Pump() {
  if (!initialised) return;
  const double now = Now();
  // Comes before the fill test, so a fill that falls due in the same frame as a network loss is
  // cancelled and not announced.
  CheckReachability(now);
  // A due fill waits until the show is gone, including its late reward. With a close at 15, a
  // delay of 3 and a reward at 20, the fill is due at 18 but loads in the first Pump after the
  // reward.
  if (fillDue && now + DUE_TOLERANCE >= *fillDue && !show) {
    fillDue.reset();
    loaded = AdInfo{revenue, SIMULATED_NETWORK, std::string(REWARDED_VIDEO_AD_UNIT), SIMULATED_INSTANCE};
    Deliver(CallbackThread::Worker, [this, info = *loaded] { sdk.OnAvailable.Invoke(info); });
  }
  // Catches up on all overdue steps in one call. For the default script requested at 10, a Pump at
  // 25 finds steps due at 10.2, 24.8 and 25, and sends open, reward and close in that order.
  while (show && !show->steps.empty() && now + DUE_TOLERANCE >= show->requestedAt + show->steps.front().at) {
    const Step step = show->steps.front();
    // Removed before it runs, because EndShow strips the same list; removing the front afterwards
    // could take away a late reward.
    show->steps.erase(show->steps.begin());
    RunStep(step);
  }
  if (show && show->steps.empty()) {
    // A script that never opens and never fails ends with its request; otherwise with its last step.
    if (!show->ended) EndShow(show->requestedAt);
    show.reset();
  }
  // Comes last so that the overlay matches the steps just run. A video that opens and ends within
  // one Pump gets no overlay.
  UpdateOverlay();
}

void RewardedSdk::State::RunStep(const Step& step) {
  const CallbackThread thread = show->script.callbackThread;
  switch (step.kind) {
    case StepKind::Open:
      show->opened = true;
      Deliver(thread, [this] { sdk.OnOpened.Invoke(); });
      break;
    case StepKind::Reward: {
      show->rewarded = true;
      const std::string& name =
          show->script.rewardPlacement.empty() ? show->placement : show->script.rewardPlacement;
      // A placement that is not in the table still gets its reward callback, with an empty reward
      // name and an amount of 0.
      Placement placement =
          placements.contains(name) ? placements.find(name)->second : Placement{name, "", 0};
      // Captured by value, since the show may be gone by the time the worker runs this.
      Deliver(thread, [this, placement = std::move(placement), info = show->video] {
        sdk.OnRewarded.Invoke(placement, info);
      });
      break;
    }
    case StepKind::Fail:
      Deliver(thread, [this] { sdk.OnShowFailed.Invoke(SHOW_FAILED_CODE, "Show Fail - Simulated failure"); });
      EndShow(show->requestedAt + step.at);
      break;
    case StepKind::Close:
      // Revenue counts only when an opened video closes; a failure adds none. Two closed shows at
      // 0.02 each report lifetime totals of 0.02 and 0.04. The impression is delivered before the
      // close callback.
      if (show->opened) {
        lifetimeRevenue += show->video.revenue;
        ImpressionData impression{show->video.revenue,
                                  lifetimeRevenue,
                                  show->video.adNetwork,
                                  show->video.adUnit,
                                  show->video.instanceName,
                                  show->placement,
                                  Country()};
        Deliver(thread,
                [this, impression = std::move(impression)] { sdk.OnImpressionDataReady.Invoke(impression); });
      }
      Deliver(thread, [this] { sdk.OnClosed.Invoke(); });
      EndShow(show->requestedAt + step.at);
      break;
  }
}

// Takes the scheduled end, not the frame's time, so slow frames do not delay the next video. A
// show requested at 10 that fails at 4 ends at 14, and a delay of 3 makes the fill due at 17 even
// if the frame came at 14.3.
void RewardedSdk::State::EndShow(double at) {
  show->ended = true;
  // Only a late reward may follow the end.
  std::erase_if(show->steps, [](const Step& step) { return step.kind != StepKind::Reward; });
  // While offline nothing is scheduled at the end of a show.
  if (reachable) StartFill(at);
}

void RewardedSdk::State::CloseNow() {
  // A show that has already ended is left alone, so its pending late reward is still sent.
  if (!show || show->ended) return;
  // Drops every scheduled step, a late reward included, before the close is sent.
  show->steps.clear();
  // Step times are relative to the request: closing at 14 a show requested at 10 makes a step at
  // 4, which RunStep turns back into 14 for EndShow.
  RunStep({Now() - show->requestedAt, StepKind::Close});
  Pump();
}

void RewardedSdk::State::FailNow(std::string description) {
  if (!show || show->ended) return;
  show->steps.clear();
  // Sent directly because a Fail step would report its fixed text and not this description.
  Deliver(show->script.callbackThread, [this, description = std::move(description)] {
    sdk.OnShowFailed.Invoke(SHOW_FAILED_CODE, description);
  });
  EndShow(Now());
  // Steps are empty by now, so this Pump removes the show and its overlay without waiting for a
  // frame.
  Pump();
}

bool RewardedSdk::State::OverlayAllowed() const {
  const Engine* engine = Engine::current();
  // A headless engine shows the overlay only when it is explicitly wanted.
  return engine && (overlayWanted || !engine->options().headless);
}

void RewardedSdk::State::UpdateOverlay() {
  const bool playing = show && show->opened && !show->ended;
  if (!playing || !OverlayAllowed()) {
    if (overlay) {
      Object::Destroy(&overlay->gameObject());
      // Cleared at once so that later Pumps do not touch the destroyed object and a new show
      // creates its own overlay.
      overlay = nullptr;
    }
    return;
  }
  if (!overlay) overlay = &VideoOverlay::Create(show->placement);
  const auto& closeAt = show->script.closeAt;
  // Seconds until the close: requested at 10 with a close at 15, the overlay shows 13 when the
  // clock reads 12. A script that fails or has no close gets no countdown, as no scheduled close
  // will come.
  overlay->SetRemaining(closeAt && !show->script.failAt
                            ? std::optional<double>(show->requestedAt + *closeAt - Now())
                            : std::nullopt);
}

// Replacing the worker waits for the callback in progress before the fields below are cleared. For
// that reason Reset must not run on the worker itself, since a thread cannot join itself.
void RewardedSdk::State::Reset() {
  sdk.OnAvailable.Clear();
  sdk.OnUnavailable.Clear();
  sdk.OnOpened.Clear();
  sdk.OnClosed.Clear();
  sdk.OnRewarded.Clear();
  sdk.OnShowFailed.Clear();
  sdk.OnImpressionDataReady.Clear();
  // Joins the worker; what it had not delivered yet is dropped.
  worker = std::make_unique<CallbackWorker>();
  DropDriver();
  initialised = false;
  userId.clear();
  consent.reset();
  adQualityConsent.reset();
  trackNetworkState = false;
  calls.clear();
  placements.clear();
  fillDelay = DEFAULT_FILL_DELAY;
  revenue = DEFAULT_REVENUE;
  lifetimeRevenue = 0;
  fillDue.reset();
  loaded.reset();
  reachable = false;
  show.reset();
  nextScript.reset();
  overlayWanted = false;
}

void RewardedSdk::State::DropDriver() {
  // While the engine shuts down it destroys them itself.
  if (overlay && Application::isPlaying()) Object::Destroy(&overlay->gameObject());
  overlay = nullptr;
  if (driver && Application::isPlaying()) {
    GameObject* object = driver;
    driver = nullptr;
    Object::DestroyImmediate(object);
  }
  // Outside play the object is only forgotten here, not destroyed.
  driver = nullptr;
}

}  // namespace platform::sdk
