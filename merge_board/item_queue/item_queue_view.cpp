/*
 * The setters write picture, counter and display state independently of each other, and each
 * tolerates missing references, so a partly wired view still works. Show and hide share one tween,
 * scaling_, and a run number tells a finished tween from a replaced one. The builder assembles the
 * object tree, assigns the references and ties the events to punch animations on an inner child.
 */
#include "merge_board/item_queue/item_queue_view.h"

#include "economy/doobering/doober_punch_scale_animation.h"
#include "economy/doobering/doobering_service.h"
#include "economy/doobering/simple_doobering_target.h"
#include "economy/views/hud_counters.h"
#include "frame/configs/config_service.h"
#include "frame/scenes/scene_widgets.h"
#include "merge_board/configs/item_queue_view_config.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/format.h"
#include "platform/engine/transform.h"
#include "platform/tween/transform_shortcuts.h"
#include "ui/clickables/clickable_button.h"

namespace hollin {

// Clears the picture and counter so that nothing left over shows when the button first scales up.
// isDisplayed_ is already false, so no event is raised here.
void ItemQueueView::Awake() {
  SetSprite({});
  SetCount(0);
  // Hidden at creation, as isDisplayed says.
  if (platform::ui::CanvasGroup* group = canvasGroup.get()) group->interactable = false;
  if (platform::Transform* root = displayAnimationRoot.get()) root->set_localScale(platform::Vector3::zero());
}

// Stops the tween from driving a transform that is going away. Its kill handler checks its weak
// pointers before it writes.
void ItemQueueView::OnDestroy() {
  scaling_.Kill();
}

// Without a display root the component's own transform gives the position, so callers get a usable
// flight start either way.
platform::Vector3 ItemQueueView::ItemPosition() const {
  const platform::Transform* root = displayAnimationRoot.get();
  return root != nullptr ? root->position() : transform().position();
}

void ItemQueueView::SetSprite(const std::string& sprite) {
  if (!sprite.empty()) {
    if (platform::ui::Image* picture = image.get()) picture->set_sprite(sprite);
  }
  if (platform::GameObject* container = activeItemContainer.get()) container->SetActive(!sprite.empty());
}

void ItemQueueView::SetCount(int count) {
  // A single item shows no counter. The label is written regardless, so its text is already right
  // when the container appears.
  if (platform::GameObject* container = counterContainer.get()) container->SetActive(count > 1);
  if (platform::ui::Text* label = counterLabel.get()) label->set_text(platform::Format("{0}", count));
}

void ItemQueueView::SetDisplayState(bool state) {
  // Input switches at once, before the scaling: a button on its way out no longer takes taps while
  // it is still visible.
  if (platform::ui::CanvasGroup* group = canvasGroup.get()) group->interactable = state;
  const platform::Vector3 target = state ? platform::Vector3::one() : platform::Vector3::zero();
  platform::Transform* root = displayAnimationRoot.get();
  // Asking for the current state during its own animation cuts that animation short. A second show
  // while the scale is at 0.4 jumps it straight to 1.
  if (state == isDisplayed_) {
    scaling_.Kill();
    if (root != nullptr) root->set_localScale(target);
    return;
  }
  // Stored before the event at the end, so a handler that asks IsDisplayed gets the new state.
  isDisplayed_ = state;
  // The scaling being replaced must not snap the root to its own target: the new one starts from here.
  const int run = ++scalingRun_;
  // If a hide comes while show run 1 is at scale 0.6, the run number is already 2. The kill
  // handler of run 1 then sees a mismatch and leaves 0.6 as the start of the hide.
  scaling_.Kill();
  // Without a root there is nothing to scale, but the state has changed and the event is still
  // raised.
  if (root != nullptr) {
    platform::Ptr<platform::Transform> weak(root);
    platform::Ptr<ItemQueueView> self(this);
    // Used for both completion and kill, so a scaling that was not replaced ends exactly at its
    // target even if something else cuts it short. The weak pointers cover a view or root
    // destroyed in the meantime.
    auto snap = [weak, self, run, target] {
      ItemQueueView* view = self.get();
      platform::Transform* live = weak.get();
      if (view != nullptr && live != nullptr && view->scalingRun_ == run) live->set_localScale(target);
    };
    scaling_ = platform::tween::DOScale(*root, target, displayAnimDuration);
    scaling_.SetEase(displayAnimEasing).OnComplete(snap).OnKill(snap);
  }
  (state ? onShow : onHide).Invoke();
}

// ---- the HUD's control ----

namespace {

constexpr float BUTTON_SIZE = 160;
constexpr float COUNTER_SIZE = 56;
constexpr float COUNTER_FONT_SIZE = 32;

}  // namespace

ItemQueueView& BuildItemQueueView(platform::Transform& parent, const ItemQueueViewConfig* config) {
  namespace ui = platform::ui;
  // config can stay null here when no config service runs; the wiring further down allows for
  // that.
  if (config == nullptr) {
    if (ConfigService* configs = ConfigService::TryGet()) config = &configs->Load<ItemQueueViewConfig>();
  }
  platform::GameObject& root = SceneWidgets::Centred(parent, "ItemQueueView", {BUTTON_SIZE, BUTTON_SIZE});
  // Kept inactive while it is assembled, so that the view does not wake before its references and
  // settings are assigned.
  root.SetActive(false);
  // Placed on the root so that its interactable flag governs the tap target nested below.
  auto& group = root.AddComponent<ui::CanvasGroup>();

  platform::GameObject& display = SceneWidgets::UiStretched(root.transform(), "DisplayAnimationRoot");
  // Where rewarded items fly to, announced while the button exists.
  SimpleDooberingTarget& dooberingTarget = AddDooberTarget(
      display, DooberingService::MERGE_ITEM_TARGET_GROUP_ID, DooberingService::ITEM_QUEUE_TARGET_UID);
  // The hooks punch this child, so that they never fight the show and hide scaling.
  platform::GameObject& punched = SceneWidgets::UiStretched(display.transform(), "Content");
  // Every item that lands punches the button.
  auto& landingPunch = punched.AddComponent<DooberPunchScaleAnimation>();
  dooberingTarget.onEntityHit.Add(
      platform::Event<>::Handler::From(&landingPunch, &DooberPunchScaleAnimation::Do));
  platform::GameObject& buttonObject = SceneWidgets::UiStretched(punched.transform(), "Button");
  buttonObject.AddComponent<ui::Image>().set_sprite("ui_button");
  buttonObject.AddComponent<ui::Button>();
  auto& clickable = buttonObject.AddComponent<ClickableButton>();

  platform::GameObject& itemContainer = SceneWidgets::UiStretched(punched.transform(), "ActiveItemContainer");
  auto& picture = SceneWidgets::UiStretched(itemContainer.transform(), "Image").AddComponent<ui::Image>();
  // Picture, badge and label are drawn over the button, so each gives up raycasts; otherwise it
  // would catch the taps meant for the button.
  picture.raycastTarget = false;
  picture.set_preserveAspect(true);

  // The offset is 160 / 2 - 56 / 2 = 52 on both axes. With the badge's half size of 28 that
  // reaches 80, half the button, so the badge sits flush in a corner.
  platform::GameObject& counter =
      SceneWidgets::Centred(punched.transform(), "CounterContainer", {COUNTER_SIZE, COUNTER_SIZE},
                            {BUTTON_SIZE / 2 - COUNTER_SIZE / 2, BUTTON_SIZE / 2 - COUNTER_SIZE / 2});
  auto& badge = counter.AddComponent<ui::Image>();
  badge.set_color({0.85f, 0.2f, 0.2f, 1});
  badge.raycastTarget = false;
  ui::Text& label = SceneWidgets::CentredLabel(counter.transform(), "CounterLabel", COUNTER_FONT_SIZE);
  label.raycastTarget = false;

  auto& view = root.AddComponent<ItemQueueView>();
  view.image = &picture;
  view.canvasGroup = &group;
  view.activeItemContainer = &itemContainer;
  view.displayAnimationRoot = &display.transform();
  view.button = &clickable;
  view.counterContainer = &counter;
  view.counterLabel = &label;
  // Without a config the view keeps duration 0 and linear easing, and its four events play no
  // punch.
  if (config != nullptr) {
    view.displayAnimDuration = config->displayAnimDuration;
    view.displayAnimEasing = config->displayAnimEasing;
    AddScalePunch(view.onError, punched.transform(), config->errorAnimation);
    AddScalePunch(view.onNudge, punched.transform(), config->nudgeAnimation);
    AddScalePunch(view.onShow, punched.transform(), config->showAnimation);
    AddScalePunch(view.onHide, punched.transform(), config->hideAnimation);
  }
  root.SetActive(true);
  return view;
}

}  // namespace hollin
