/*
 * Binds a view to a slot, refreshes its components and moves its item root. Init comes first, as
 * it creates the component collection and the input; BindToSlot then decides whether the slot is
 * active, and UpdateComponents fills in the look of an active one. One tween and one stored
 * callback serve every item move, so starting, finishing and stopping a move all go through the
 * same two fields.
 */
#include "merge_board/slot_views/merge_slot_view.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "frame/utils/task_extensions.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/components/inactive_slot_component.h"
#include "merge_board/slot_views/i_item_component.h"
#include "merge_board/slot_views/merge_slot_input.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_board/slot_views/slot_view_components_manager.h"
#include "platform/async/awaiters.h"
#include "platform/async/destroy_token.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/tween/transform_shortcuts.h"
#include "ui/components/view_sorting_order_offset.h"
#include "ui/links/game_object_linker.h"

namespace hollin {

namespace {

// Sprite returns a reference, so the "no sprite" answer needs an object that outlives the call.
const std::string NO_SPRITE;

}  // namespace

void MergeSlotView::Init(SlotViewComponentsManager* manager, SlotViewComponentsFactory* factory) {
  manager_ = manager;
  factory_ = factory;
  componentsCollection_ = std::make_unique<SlotViewComponentsCollection>(*this);
  vfxTriggers_.Clear();
  // An input already on the object is reused, so the object does not end up with two inputs
  // answering the same event.
  MergeSlotInput& input = gameObject().GetOrAddComponent<MergeSlotInput>();
  input.view = this;
  input_ = &input;
  if (platform::ui::Graphic* target = inputTarget.get()) target->set_enabled(true);
}

// A null slot is accepted and shown as inactive. For an active slot this only resets the
// components to their defaults; the item's look comes with the next UpdateComponents.
void MergeSlotView::BindToSlot(InventorySlotPtr slot, std::shared_ptr<MergeGrid> grid) {
  slot_ = std::move(slot);
  mergeGrid_ = std::move(grid);
  // A move left over from the previous binding must not carry on, nor call back, under the new
  // slot.
  ResetItemRoot();
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // The slot's flag is copied here, not followed: a later change of the slot's own flag shows only
  // after another binding.
  IsSlotActive = slot_ != nullptr && slot_->isActive;
  if (IsSlotActive) {
    ResetDefaultStateComponents();
  } else {
    SetInactiveSlot();
  }
  SafeFireAndForget(ForceBackgroundTargetNextFrame());
}

platform::async::Task<> MergeSlotView::ForceBackgroundTargetNextFrame() {
  // Copied before the wait: nothing of `this` is touched once the view is destroyed.
  const platform::async::CancellationToken lifetime =
      platform::async::GetCancellationTokenOnDestroy(gameObject());
  try {
    co_await platform::async::NextFrame(platform::Timing::Update, lifetime);
  } catch (const platform::async::OperationCanceledException&) {
    co_return;
  }
  // The token is tested again after the wait, before any member is read.
  if (lifetime.IsCancellationRequested() || componentsCollection_ == nullptr) co_return;
  if (BackgroundComponent* background = componentsCollection_->GetComponent<BackgroundComponent>())
    background->ForceTargetState();
}

// Only the references are dropped. IsSlotActive keeps its value, which is why Item tests the slot
// as well as the flag.
void MergeSlotView::Reset() {
  slot_.reset();
  mergeGrid_.reset();
}

void MergeSlotView::UpdateComponents() {
  if (!IsSlotActive || manager_ == nullptr || componentsCollection_ == nullptr) return;
  // The scene controller's grid wins over the one given at binding, which serves when there is no
  // controller.
  if (MergeSceneController* controller = MergeSceneController::Get()) {
    manager_->UpdateComponents(controller->GridInfo(), *this);
  } else if (mergeGrid_) {
    manager_->UpdateComponents(*mergeGrid_, *this);
  }
  // An early return above leaves the flag set, so a requested animation waits for the first
  // refresh that gets through.
  animateComponentsTransitions_ = false;
}

void MergeSlotView::StopItemTween() {
  // A stopped move neither completes nor calls back.
  itemTweenComplete_ = nullptr;
  // Killing still fires OnKill, which puts the root back at the slot's origin.
  itemTween_.Kill(false);
  itemTween_ = {};
}

void MergeSlotView::ForcePosition(platform::Vector3 worldPosition) {
  // Stopping comes first: the kill moves the root to the origin and would overwrite a position set
  // before it.
  StopItemTween();
  if (platform::Transform* root = itemRootTransform.get()) root->set_position(worldPosition);
}

void MergeSlotView::ResetItemRoot() {
  StopItemTween();
  if (platform::Transform* root = itemRootTransform.get()) root->set_localPosition({0, 0, 0});
}

void MergeSlotView::DoItemEasing(std::function<void()> onComplete, std::optional<float> duration,
                                 platform::tween::Ease ease) {
  // The old move must complete before the new callback is stored, as both use itemTweenComplete_;
  // otherwise the old move would run the new callback.
  if (itemTween_.IsActive()) itemTween_.Complete(true);
  itemTween_ = {};
  platform::Transform* root = itemRootTransform.get();
  // With nothing to move the easing counts as finished at once, so a caller waiting for onComplete
  // is not left hanging.
  if (root == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  itemTweenComplete_ = std::move(onComplete);
  // The tween's callbacks hold this pointer instead of `this`, so they can tell when the view is
  // gone.
  platform::Ptr<MergeSlotView> self(this);
  itemTween_ = platform::tween::DOLocalMove(*root, {0, 0, 0}, duration.value_or(easeDuration));
  itemTween_.SetEase(ease).OnComplete([self] {
    MergeSlotView* view = self.get();
    if (view == nullptr) return;
    // The callback is moved out and both fields are cleared before it is called. It may thus start
    // another easing, whose own callback is stored without replacing the one being run, and
    // IsItemMoving is already false inside it.
    std::function<void()> callback = std::move(view->itemTweenComplete_);
    view->itemTweenComplete_ = nullptr;
    view->itemTween_ = {};
    if (platform::Transform* itemRoot = view->itemRootTransform.get()) itemRoot->set_localPosition({0, 0, 0});
    if (callback) callback();
  });
  itemTween_.OnKill([self] {
    MergeSlotView* view = self.get();
    if (view == nullptr) return;
    if (platform::Transform* itemRoot = view->itemRootTransform.get()) itemRoot->set_localPosition({0, 0, 0});
  });
}

// Unlike the overload without a position, this one drops a running move: ForcePosition kills it,
// so its callback never runs.
void MergeSlotView::DoItemEasing(platform::Vector3 worldPosition, std::function<void()> onComplete,
                                 std::optional<float> duration, platform::tween::Ease ease) {
  ForcePosition(worldPosition);
  DoItemEasing(std::move(onComplete), duration, ease);
}

platform::Vector3 MergeSlotView::GetTargetPosition() const {
  if (platform::Transform* root = itemRootTransform.get()) return root->position();
  return transform().position();
}

platform::Vector3 MergeSlotView::Position() const {
  return transform().position();
}

// The state is remembered even without an offset component. With the defaults, the offset is 2
// when above and 1 otherwise.
void MergeSlotView::DrawAboveOthers(bool above) {
  drawnAboveOthers_ = above;
  if (ViewSortingOrderOffset* offset = sortingOrderOffset.get()) {
    offset->SetOffset(above ? aboveOthersRootSortingDrawOffset : regularRootSortingDrawOffset);
  }
}

void MergeSlotView::TriggerVfx(std::unique_ptr<ISlotViewVfxTrigger> trigger) {
  vfxTriggers_.Add(std::move(trigger));
}

void MergeSlotView::SetInactiveSlot() {
  // Clearing the flag also makes MergeSlotInput ignore the slot's pointer events.
  IsSlotActive = false;
  if (componentsCollection_ == nullptr) return;
  std::vector<ASlotViewComponent*> look;
  // The background first, so the inactive picture is drawn over it.
  if (auto* background = GetOrCreateComponent<BackgroundComponent>()) {
    background->ForceDefault();
    background->SetBlocked();
    look.push_back(background);
  }
  if (auto* inactive = GetOrCreateComponent<InactiveSlotComponent>()) {
    inactive->Init(*this);
    look.push_back(inactive);
  }
  componentsCollection_->UpdateComponents(look, false);
}

// Reads the collection without a null check, so callers test it first, as SetInactiveSlot does.
template <class T>
T* MergeSlotView::GetOrCreateComponent() {
  if (T* kept = componentsCollection_->GetComponent<T>()) return kept;
  return factory_ != nullptr ? factory_->Create<T>() : nullptr;
}

void MergeSlotView::ResetDefaultStateComponents() {
  if (componentsCollection_ == nullptr) return;
  for (ASlotViewComponent* component : componentsCollection_->Components()) {
    if (auto* resettable = dynamic_cast<IDefaultStateSlotViewComponent*>(component))
      resettable->ForceDefault();
  }
}

// Switches the graphic that receives the pointer, not the Interactable flag, which Enable and
// Disable set; input needs both.
void MergeSlotView::SetInteractable(bool interactable) {
  if (platform::ui::Graphic* target = inputTarget.get()) target->set_enabled(interactable);
}

void MergeSlotView::OnClicked() {
  // OnClick listeners run before the handlers added through AddOnClick.
  OnClick.Invoke(*this);
  onClickHandlers_.Invoke(*this);
}

void MergeSlotView::AddGameObjectLinker(const std::string& id) {
  gameObject().GetOrAddComponent<GameObjectLinker>().Initialize(id);
}

const std::string& MergeSlotView::Sprite() const {
  if (componentsCollection_ != nullptr) {
    if (const IItemComponent* item = componentsCollection_->GetComponent<IItemComponent>())
      return item->Sprite();
  }
  return NO_SPRITE;
}

// An inactive slot reports no item, even if it holds one.
MergeItem* MergeSlotView::Item() const {
  return IsSlotActive && slot_ ? slot_->Item().get() : nullptr;
}

platform::Transform& MergeSlotView::SlotViewRoot() const {
  return transform();
}

// Board views hang their components under UI roots; this and SlotComponentsRoot throw instead of
// returning null.
platform::Transform* MergeSlotView::ItemComponentsRoot() const {
  throw std::logic_error(ITEM_COMPONENTS_ROOT_NOT_IMPLEMENTED);
}

platform::ui::RectTransform* MergeSlotView::ItemUiComponentsRoot() const {
  return itemUiComponentsRoot.get();
}

platform::Transform* MergeSlotView::SlotComponentsRoot() const {
  throw std::logic_error(SLOT_COMPONENTS_ROOT_NOT_IMPLEMENTED);
}

platform::ui::RectTransform* MergeSlotView::SlotUiComponentsRoot() const {
  return slotUiComponentsRoot.get();
}

void MergeSlotView::OnDestroy() {
  StopItemTween();
}

}  // namespace hollin
