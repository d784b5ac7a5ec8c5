/*
 * Drives one grant at a time through shared state: the queue, the current container, two callbacks
 * and a handler flag. GrantRewards first settles which container to use, then Open shows the
 * screen and SetQueue puts up the head of the queue. A tap runs Collect, which pops and grants
 * that head and then either shows the next reward or closes. SetHandler decides when taps count,
 * so it is switched off before a container is replaced or Collect waits. The view and the builder
 * of its scene stand at the end.
 */
#include "economy/rewards/reward_scene_controller.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <utility>

#include "economy/currency/currency_service.h"
#include "economy/currency/currency_type.h"
#include "economy/doobering/doobering_service.h"
#include "economy/rewards/reward_container_view.h"
#include "economy/rewards/reward_view_config.h"
#include "frame/configs/config_service.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/utils/task_extensions.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "ui/localization/localization_service.h"

namespace hollin {

namespace {

// True for an empty string too, since all_of holds over no characters. The parameter is unsigned
// char because isspace is undefined for negative values, which a plain char can hold.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Null stands for no template, as with a missing config or an empty reference. Callers compare the
// returned address with the current container's identity, and UseTemplate refuses a null.
const platform::Prefab* TemplateOf(const RewardViewConfig* config) {
  if (config == nullptr || config->rewardContainerTemplate.empty()) return nullptr;
  return platform::Prefab::Find(config->rewardContainerTemplate.name);
}

}  // namespace

void RewardSceneController::Init() {
  // Load runs only once the collection is known to hold the config. Otherwise the pointer stays
  // null and default grants use the scene's own container until a template replaces it.
  if (ConfigService* configs = ConfigService::TryGet();
      configs != nullptr &&
      platform::ConfigsCollection::Get().FindByName(RewardViewConfig::DEFAULT) != nullptr)
    defaultRewardViewConfig_ = &configs->Load<RewardViewConfig>(RewardViewConfig::DEFAULT);
  if (RewardSceneView* view = View()) {
    rewardContainerView_ = view->rewardContainerView;
    view->OnFadeInComplete.Add(
        platform::Delegate<void()>::From(this, &RewardSceneController::HandleFadeInComplete));
  }
  SceneControllerBase::Init();
}

void RewardSceneController::OnDispose() {
  // Stops a Collect that is waiting in its pause; it would otherwise go on to ShowNextReward and
  // attach the handlers again after the next line has removed them.
  lifetime_.Cancel();
  SetHandler(false);
  if (RewardSceneView* view = View())
    view->OnFadeInComplete.Remove(
        platform::Delegate<void()>::From(this, &RewardSceneController::HandleFadeInComplete));
}

std::function<void()> RewardSceneController::BackButtonHandler() {
  // The rewards are handed out only by taps; the back button neither skips nor closes them.
  return [] {};
}

void RewardSceneController::GrantRewards(const std::string& title, RewardObjectQueue queue,
                                         std::function<void()> onBeforeHide,
                                         std::function<void()> onAfterHide) {
  if (queue.Length() > 0) {
    // Kept only while it is the default template's.
    const platform::Prefab* prefab = TemplateOf(defaultRewardViewConfig_);
    if (!rewardContainerView_ || templateIdentity_ != prefab)
      UseTemplate(prefab, std::string(RewardViewConfig::DEFAULT));
  }
  Open(title, std::move(queue), std::move(onBeforeHide), std::move(onAfterHide));
}

void RewardSceneController::GrantRewards(const RewardViewConfig& viewConfig, const std::string& title,
                                         RewardObjectQueue queue, std::function<void()> onBeforeHide,
                                         std::function<void()> onAfterHide) {
  if (queue.Length() > 0) {
    const platform::Prefab* prefab = TemplateOf(&viewConfig);
    // Compared by prefab address, so configs that name the same template share a container: grants
    // with templates A, A, B build two containers, not three.
    if (prefab != templateIdentity_) UseTemplate(prefab, viewConfig.name());
  }
  Open(title, std::move(queue), std::move(onBeforeHide), std::move(onAfterHide));
}

// Every check comes before the old container is touched, so a failure leaves the screen as it was.
// The identity changes only on success; a broken template is therefore tried and logged again at
// the next grant that names it.
void RewardSceneController::UseTemplate(const platform::Prefab* prefab, const std::string& source) {
  RewardSceneView* view = View();
  if (prefab == nullptr || view == nullptr || !view->rewardContentHolder) {
    platform::Debug::LogError("RewardSceneController: the RewardViewConfig '" + source +
                              "' has no usable rewardContainerTemplate; the current container stays.");
    return;
  }
  platform::GameObject* object = platform::Object::Instantiate(*prefab, view->rewardContentHolder.get());
  auto* container = object != nullptr ? object->GetComponent<RewardContainerView>() : nullptr;
  if (container == nullptr || !container->IsComplete()) {
    platform::Debug::LogError("RewardSceneController: the template '" + prefab->name() + "' of '" + source +
                              "' carries no complete RewardContainerView; the current container stays.");
    if (object != nullptr) platform::Object::DestroyImmediate(object);
    return;
  }
  // The handler has to leave the old collect button while that button still exists; ShowNextReward
  // attaches it to the new one.
  SetHandler(false);
  if (rewardContainerView_) platform::Object::Destroy(&rewardContainerView_->gameObject());
  templateIdentity_ = prefab;
  rewardContainerView_ = container;
}

void RewardSceneController::Open(const std::string& title, RewardObjectQueue queue,
                                 std::function<void()> onBeforeHide, std::function<void()> onAfterHide) {
  if (queue.Length() == 0) {
    // Nothing to hand out: the caller still hears that the screen is done.
    platform::Debug::LogError("RewardSceneController: GrantRewards was given an empty reward queue.");
    if (onBeforeHide) onBeforeHide();
    if (onAfterHide) onAfterHide();
    return;
  }
  Show();
  // A kept container comes back with its button disabled, since the Collect that emptied the last
  // queue turned it off and had no next reward to turn it on for.
  if (RewardContainerView* container = rewardContainerView_.get()) {
    if (container->collectButton) container->collectButton->set_interactable(true);
    if (container->titleLabel) container->titleLabel->set_text(title);
  }
  SetQueue(std::move(queue));
  onBeforeHide_ = std::move(onBeforeHide);
  onAfterHide_ = std::move(onAfterHide);
}

void RewardSceneController::SetQueue(RewardObjectQueue queue) {
  objectQueue_ = std::move(queue);
  ShowNextReward();
}

// The head is only peeked at and stays in the queue until its tap, so the label counts it: with
// three rewards it gets 3, then 2, then 1. Without the localization service it shows the bare
// number.
void RewardSceneController::ShowNextReward() {
  if (objectQueue_.Length() == 0) return;
  SetHandler(true);
  ShowReward(objectQueue_.Peek());
  RewardContainerView* container = rewardContainerView_.get();
  if (container == nullptr || !container->contentInfoLabel) return;
  const std::string left = std::to_string(objectQueue_.Length());
  const LocalizationService* texts = LocalizationService::TryGet();
  container->contentInfoLabel->set_text(texts != nullptr ? texts->GetLocalizedText(ITEMS_LEFT_KEY, {left})
                                                         : left);
}

// Only the first kind that matches is shown, in the order item, generic picture, hard, soft,
// currency by id. An object with 50 soft and 5 hard shows the 5 hard, while GrantRewardItem adds
// both.
void RewardSceneController::ShowReward(const RewardScreenObject& reward) {
  RewardContainerView* container = rewardContainerView_.get();
  if (container == nullptr || !container->itemView) return;
  RewardItemView& item = *container->itemView;
  const CurrencyService* currencies = CurrencyService::TryGet();
  const auto icon = [currencies](const std::string& id) {
    return currencies != nullptr ? currencies->GetIcon(id) : platform::SpriteReference{};
  };
  if (reward.ItemConfig != nullptr) {
    item.Show(reward.ItemConfig->ItemSprite(), reward.MergeItemAmount);
  } else if (reward.GenericObject.second != 0 || !reward.GenericObject.first.name.empty()) {
    // A named sprite with amount 0 still lands here, and so does a nonzero amount without a name.
    // GrantRewardItem has no step for this kind.
    item.Show(reward.GenericObject.first, reward.GenericObject.second);
  } else if (reward.HardCurrency >= 1) {
    item.Show(icon(GameConstants::Currencies::HARD), reward.HardCurrency);
  } else if (reward.SoftCurrency >= 1) {
    item.Show(icon(GameConstants::Currencies::SOFT), reward.SoftCurrency);
  } else if (reward.CurrencyAmount >= 1 && !IsBlank(reward.CurrencyId)) {
    item.Show(icon(reward.CurrencyId), reward.CurrencyAmount);
  }
}

// Detaches first even when asked to attach, so two calls with true leave one subscription and a
// tap starts one Collect.
void RewardSceneController::SetHandler(bool attached) {
  const auto handler = platform::Delegate<void()>::From(this, &RewardSceneController::OnButtonClicked);
  if (handlerAttached_) {
    // Removal goes to the button remembered when attaching, so it does not depend on which
    // container is current.
    if (handledCollectButton_) handledCollectButton_->onClick.Remove(handler);
    if (platform::ui::Button* background = Background()) background->onClick.Remove(handler);
    handledCollectButton_.reset();
    handlerAttached_ = false;
  }
  if (!attached) return;
  RewardContainerView* container = rewardContainerView_.get();
  if (container != nullptr && container->collectButton) {
    handledCollectButton_ = container->collectButton;
    handledCollectButton_->onClick.Add(handler);
  }
  if (platform::ui::Button* background = Background()) background->onClick.Add(handler);
  handlerAttached_ = true;
}

platform::ui::Button* RewardSceneController::Background() const {
  RewardSceneView* view = View();
  return view != nullptr ? view->backgroundButton.get() : nullptr;
}

void RewardSceneController::OnButtonClicked() {
  SafeFireAndForget(Collect(lifetime_.Token()));
}

// Does the work of one tap. With two rewards queued, the first tap pops one, finds one left, waits
// and shows it; the second pops the last, finds none and closes. The handler goes off before
// anything else, so another tap cannot start a second Collect during a wait.
platform::async::Task<> RewardSceneController::Collect(platform::async::CancellationToken token) {
  SetHandler(false);
  if (RewardContainerView* container = rewardContainerView_.get()) {
    if (container->itemView) container->itemView->Hide();
    if (container->collectButton) container->collectButton->set_interactable(false);
  }
  // Pop throws on an empty queue, hence the test. The grant comes before the wait, so disposal
  // during the pause cannot lose a reward already popped.
  if (objectQueue_.Length() > 0) GrantRewardItem(objectQueue_.Pop());
  if (objectQueue_.Length() > 0) {
    platform::async::Task<> pause =
        platform::async::Delay(std::chrono::milliseconds(DELAY_BETWEEN_ITEMS_IN_MS),
                               platform::async::DelayType::Realtime, platform::Timing::Update, token);
    co_await pause;
    // Checked before the container is touched or the handlers go back on.
    if (token.IsCancellationRequested()) co_return;
    if (RewardContainerView* container = rewardContainerView_.get(); container && container->collectButton)
      container->collectButton->set_interactable(true);
    ShowNextReward();
    co_return;
  }
  // Emptying the member before the call means a callback runs once per grant; a later SetQueue
  // without new callbacks does not repeat it.
  if (std::function<void()> before = std::exchange(onBeforeHide_, nullptr)) before();
  platform::async::Task<> frame = platform::async::NextFrame(platform::Timing::Update, token);
  co_await frame;
  // Disposal during this frame ends the flow without Hide or onAfterHide.
  if (token.IsCancellationRequested()) co_return;
  Hide();
  if (std::function<void()> after = std::exchange(onAfterHide_, nullptr)) after();
}

// Each service is looked up on its own: when one is missing its part is skipped and the others
// still run. Without a container the origin passed to them is a null pointer.
void RewardSceneController::GrantRewardItem(const RewardScreenObject& reward) {
  RewardContainerView* container = rewardContainerView_.get();
  const platform::Ptr<platform::Transform> from =
      container != nullptr ? platform::Ptr<platform::Transform>(&container->transform())
                           : platform::Ptr<platform::Transform>();
  if (CurrencyService* currencies = CurrencyService::TryGet()) {
    if (reward.SoftCurrency > 0)
      currencies->Add(GameConstants::Currencies::SOFT, reward.SoftCurrency, reward.CurrencyChangedAction,
                      from);
    if (reward.HardCurrency > 0)
      currencies->Add(GameConstants::Currencies::HARD, reward.HardCurrency, reward.CurrencyChangedAction,
                      from);
    if (!IsBlank(reward.CurrencyId) && reward.CurrencyAmount > 0)
      currencies->Add(reward.CurrencyId, reward.CurrencyAmount, reward.CurrencyChangedAction, from);
  }
  if (reward.ItemConfig != nullptr) {
    if (InventoryService* inventory = InventoryService::TryGet())
      inventory->AddQueueItemsToGrid(reward.ItemConfig->TemplateId(), reward.MergeItemAmount,
                                     reward.MergeItemTargetGrid);
    if (DooberingService* doobering = DooberingService::TryGet())
      doobering->DooberMergeItem(reward.ItemConfig->ItemSprite(), reward.MergeItemAmount, from);
  }
}

void RewardSceneController::HandleFadeInComplete() {
  OnIntroPlayed.Invoke();
}

// ---- the view ----

void RewardSceneView::ShowView() {
  AnimatedSceneViewBase::ShowView();
  OnShow.Invoke();
}

// ---- the scene ----

namespace {

namespace ui = platform::ui;
using platform::GameObject;

// The scene's own container sits under the same holder that UseTemplate instantiates into, so a
// replacement takes its place in the hierarchy. The dim panel carries the background button that
// SetHandler listens to.
void BuildRewardScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("Reward", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<RewardSceneView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  view.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  view.hideOnAwake = true;
  view.sortOrderOverride = RewardSceneController::SORTING_ORDER;

  GameObject& dim = SceneWidgets::FullScreenPanel(root.transform(), "Background", {0, 0, 0, 0.7f});
  view.backgroundButton = &dim.AddComponent<ui::Button>();

  GameObject& holder = SceneWidgets::UiStretched(root.transform(), "RewardContentHolder");
  view.rewardContentHolder = &holder.transform();
  view.moveRoot = &holder.transform();
  GameObject& own = BuildRewardContainer(&holder.transform(), "RewardContainer", "ui_panel");
  view.rewardContainerView = own.GetComponent<RewardContainerView>();
}

PLATFORM_SCENE("Reward", &BuildRewardScene);

}  // namespace

}  // namespace hollin
