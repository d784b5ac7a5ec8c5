/*
 * Shows how far the current recharge cycle of a generator is fed, as a "gathered/needed" label and
 * a sliding bar. Configure takes the item's property and component, subscribes to the property's
 * tracker and draws once; after that each change the tracker reports redraws the progress. The
 * followed tracker is held weakly, and disabling or destroying the view unsubscribes from it.
 */
#include "merge_board/info_panel/consumable_charged_generator_info_panel_view.h"

#include <algorithm>

#include "economy/doobering/resource_doobering_helper.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

// A null item clears the stored pointers and ends the following, but leaves the last texts and
// pictures in place.
void ConsumableChargedGeneratorInfoPanelView::Configure(const MergeItemPtr& item) {
  item_ = item;
  const IItemConfig* config = item ? item->ItemConfig() : nullptr;
  property_ = config != nullptr ? config->GetCustomProperty<ConsumableChargedGeneratorProperty>() : nullptr;
  component_ = item ? item->GetComponent<ConsumableChargedGeneratorComponent>() : nullptr;
  // Must run before the early return, so that a null item drops the old tracker, and before
  // UpdateProgress, which reads the followed one.
  FollowCurrentAnimator();
  if (!item) return;
  if (platform::ui::Text* name = nameLabel.get()) {
    name->set_text(
        Hook<ILocalizedTextProvider>::Get().GetLocalizedText(NAME_KEY_PREFIX + item->TemplateId(), {}));
  }
  if (property_ != nullptr) {
    if (platform::ui::Image* icon = iconImage.get()) icon->set_sprite(property_->consumableSprite.name);
    if (platform::ui::Image* reward = rewardImage.get()) reward->set_sprite(property_->rewardSprite.name);
  }
  UpdateProgress();
}

void ConsumableChargedGeneratorInfoPanelView::OnEnable() {
  FollowCurrentAnimator();
}

void ConsumableChargedGeneratorInfoPanelView::OnDisable() {
  StopFollowing();
}

void ConsumableChargedGeneratorInfoPanelView::OnDestroy() {
  StopFollowing();
}

void ConsumableChargedGeneratorInfoPanelView::FollowCurrentAnimator() {
  const std::shared_ptr<ResourceDooberingHelper> current =
      property_ != nullptr ? property_->DooberingHelper : nullptr;
  // Guards against subscribing twice when Configure and OnEnable both come here with the same
  // tracker. It also returns when there is neither an old nor a new one.
  if (followed_.lock() == current) return;
  StopFollowing();
  if (!current) return;
  current->OnVisualBalanceChanged += ResourceDooberingVisualUpdateHandler::Handler::From(
      this, &ConsumableChargedGeneratorInfoPanelView::OnVisualBalanceChanged);
  followed_ = current;
}

void ConsumableChargedGeneratorInfoPanelView::StopFollowing() {
  // A tracker that no longer exists took its handler list with it, so only the weak pointer is
  // left to reset.
  if (std::shared_ptr<ResourceDooberingHelper> followed = followed_.lock()) {
    followed->OnVisualBalanceChanged -= ResourceDooberingVisualUpdateHandler::Handler::From(
        this, &ConsumableChargedGeneratorInfoPanelView::OnVisualBalanceChanged);
  }
  followed_.reset();
}

void ConsumableChargedGeneratorInfoPanelView::OnVisualBalanceChanged(
    const DooberingOperation& /*operation*/) {
  UpdateProgress();
}

void ConsumableChargedGeneratorInfoPanelView::UpdateProgress() {
  if (property_ == nullptr || component_ == nullptr) return;
  int balance = component_->consumableAmount;
  // The smaller value wins: with 10 stored and 7 shown as arrived it counts 7, and a visual
  // balance of 12 is still held to 10.
  if (std::shared_ptr<ResourceDooberingHelper> animator = followed_.lock())
    balance = std::min(balance, animator->GetVisualBalance(balance));
  const CycleChargeInfoResult info =
      ConsumableChargedGeneratorComponent::CycleChargeInfo(*property_, balance, component_->drawIndex);
  if (platform::ui::Text* text = progressBarLabel.get())
    text->set_text(std::to_string(info.gathered) + "/" + std::to_string(info.needed));
  if (platform::ui::RectTransform* filler = progressBarFiller.get()) {
    // With nothing needed the bar stays empty, which also avoids a division by zero.
    const float share =
        info.needed > 0
            ? std::clamp(static_cast<float>(info.gathered) / static_cast<float>(info.needed), 0.0f, 1.0f)
            : 0.0f;
    platform::Vector2 position = filler->anchoredPosition();
    // With a width of 400, a share of 0.25 gives -300, so a quarter stays visible; a full bar sits
    // at 0 and an empty one at -400.
    position.x = (share - 1) * filler->rect().width;
    filler->set_anchoredPosition(position);
  }
}

}  // namespace hollin
