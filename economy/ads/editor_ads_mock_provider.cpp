#include "economy/ads/editor_ads_mock_provider.h"

#include <cmath>
#include <utility>

#include "frame/log/log.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/gui.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/format.h"
#include "platform/engine/time.h"

namespace hollin {
namespace {

constexpr int BLOCKER_SORTING_ORDER = 32767;
constexpr platform::Color BLOCKER_COLOR{0, 0, 0, 0.75f};

// Shares of the screen.
constexpr float BUTTON_WIDTH = 0.8f;
constexpr float BUTTON_HEIGHT = 0.1f;
constexpr float BUTTON_GAP = 0.04f;
constexpr float BUTTON_TEXT = 0.03f;

platform::GameObject& MakeBlocker(platform::Transform& parent) {
  platform::GameObject& blocker = platform::ui::CreateUiObject("RaycastBlocker", &parent);
  auto& canvas = blocker.AddComponent<platform::ui::Canvas>();
  canvas.renderMode = platform::ui::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = BLOCKER_SORTING_ORDER;
  blocker.AddComponent<platform::ui::GraphicRaycaster>();
  platform::ui::RectTransform& rect = platform::ui::RectOf(blocker);
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  rect.set_sizeDelta({0, 0});
  blocker.AddComponent<platform::ui::Image>().set_color(BLOCKER_COLOR);
  blocker.SetActive(false);
  return blocker;
}

}  // namespace

void EditorAdsMock::Update() {
  sincePoll_ += platform::Time::unscaledDeltaTime;
  if (sincePoll_ >= POLL_SECONDS) {
    sincePoll_ = 0;
    const bool reachable =
        platform::Application::internetReachability() != platform::NetworkReachability::NotReachable;
    if (reachable != reachable_) {
      reachable_ = reachable;
      OnNetworkChanged.Invoke(reachable_);
    }
  }

  AdShowResult* show = provider != nullptr ? provider->ShowUnderWay() : nullptr;
  const bool waiting = show != nullptr && show->Result == RewardedVideoStatus::None;
  if (platform::GameObject* shade = blocker.get(); shade != nullptr && shade->activeSelf() != waiting)
    shade->SetActive(waiting);
  if (!waiting) return;

  const auto width = static_cast<float>(platform::Screen::width());
  const auto height = static_cast<float>(platform::Screen::height());
  const float buttonWidth = width * BUTTON_WIDTH;
  const float buttonHeight = height * BUTTON_HEIGHT;
  const float gap = height * BUTTON_GAP;
  const int fontSize = static_cast<int>(std::lround(height * BUTTON_TEXT));
  const float left = (width - buttonWidth) / 2;
  float top = height / 2 - 1.5f * buttonHeight - gap;
  auto next = [&] {
    const platform::Rect rect{left, top, buttonWidth, buttonHeight};
    top += buttonHeight + gap;
    return rect;
  };
  if (platform::ui::Gui::Button(next(), "Report completed", fontSize)) {
    show->PlacementData = AdPlacementData{EditorAdsMockProvider::MOCK_REWARD_NAME, 1};
    show->Result = RewardedVideoStatus::Completed;
  }
  if (platform::ui::Gui::Button(next(), "Report skipped", fontSize) &&
      show->Result == RewardedVideoStatus::None)
    show->Result = RewardedVideoStatus::Skipped;
  if (platform::ui::Gui::Button(next(), "Report failed", fontSize) &&
      show->Result == RewardedVideoStatus::None)
    show->Result = RewardedVideoStatus::Failed;
}

EditorAdsMockProvider::EditorAdsMockProvider(LimitedAdsManager& limits) : limitedAdsManager_(limits) {}

EditorAdsMockProvider::~EditorAdsMockProvider() {
  Dispose();
}

void EditorAdsMockProvider::Init() {
  platform::GameObject& object = platform::GameObject::Create("EditorAdsMock");
  platform::Object::DontDestroyOnLoad(object);
  auto& mock = object.AddComponent<EditorAdsMock>();
  mock.provider = this;
  mock.blocker = &MakeBlocker(object.transform());
  mock_ = &mock;
  networkHandler_ = platform::Event<bool>::Handler::From(this, &EditorAdsMockProvider::OnNetworkChanged);
  mock.OnNetworkChanged.Add(networkHandler_);
}

void EditorAdsMockProvider::OnNetworkChanged(bool reachable) {
  reachable_ = reachable;
  OnRewardedVideoAvailabilityChanged.Invoke(RewardedVideoData{reachable, EditorAdsMock::AD_REVENUE});
}

void EditorAdsMockProvider::CollectSensitiveData(bool consent) {
  platform::Debug::Log(platform::Format("EditorAdsMockProvider: Collect sensitive data set to {0}", consent));
}

AdAvailability EditorAdsMockProvider::GetRewardedAvailability(const std::string& placement) {
  if (placement == CAPPED_PLACEMENT_ID || limitedAdsManager_.IsRewardedVideoPlacementCapped(placement))
    return AdAvailability::NotAvailablePlacementCapped;
  return reachable_ ? AdAvailability::Available : AdAvailability::NotAvailable;
}

AdPlacementData EditorAdsMockProvider::GetPlacementData(const std::string& /*placement*/) {
  return AdPlacementData{MOCK_REWARD_NAME, 1};
}

platform::async::Task<AdShowResult> EditorAdsMockProvider::ShowRewarded(std::string placement) {
  if (show_) {
    Log::Warning("Can't start another rewarded video while waiting for another rewarded video to complete (" +
                 show_->Placement + ").");
    co_return AdShowResult(std::move(placement), RewardedVideoStatus::Failed);
  }
  auto show = std::make_shared<AdShowResult>(std::move(placement));
  show_ = show;
  platform::async::Task<> outcome =
      platform::async::WaitWhile([show] { return show->Result == RewardedVideoStatus::None; });
  co_await outcome;
  if (show_ == show) show_.reset();
  if (show->Result == RewardedVideoStatus::Completed)
    limitedAdsManager_.SetAdPlacementWatched(show->Placement);
  co_return *show;
}

void EditorAdsMockProvider::Dispose() {
  EditorAdsMock* mock = mock_.get();
  mock_ = nullptr;
  if (mock == nullptr) return;
  mock->OnNetworkChanged.Remove(networkHandler_);
  mock->provider = nullptr;
  platform::Object::Destroy(&mock->gameObject());
}

}  // namespace hollin
