/*
 * Fills the bottom panel and fits its label between the icon and the buttons. Changes of text,
 * icon or buttons end in FitLabel, which works out the label's left edge and width from what is
 * active at that moment. SetLabels selects the regular state and fades in only when the text
 * changed or the label was blank. The fade starts after a wait, so a generation counter tells a
 * waiting coroutine whether a newer text has replaced its own.
 */
#include "merge_board/info_panel/action_tool_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "frame/log/log.h"
#include "frame/pools/game_object_pool.h"
#include "frame/utils/task_extensions.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/transformer_action_button.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/tween/canvas_shortcuts.h"
#include "ui/labels/ui_view_helper.h"

namespace hollin {

namespace {

constexpr int TITLE_SCALE_PERCENT = 140;

// An empty string also finds no such character, so it counts as blank.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Two frame ends let the label lay its new text out before it shows.
platform::async::Task<> FadeIn(platform::Ptr<platform::ui::CanvasGroup> group, platform::tween::Tween* fade,
                               platform::Ptr<ActionToolView> owner, const int* generation, int started) {
  // The checks come after both waits because the panel can go away meanwhile. `generation` points
  // into the owner, so the owner must be tested before the counter is read.
  co_await platform::async::WaitForEndOfFrame();
  co_await platform::async::WaitForEndOfFrame();
  // A newer text, or the panel gone, owns the fade now.
  if (!owner || *generation != started || !group) co_return;
  *fade = platform::tween::DOFade(*group, 1, ActionToolView::TEXT_FADE_IN_DURATION);
}

}  // namespace

void ActionToolView::SetButtonPools(GameObjectPool<ActionButton>* actionButtons,
                                    GameObjectPool<TransformerActionButton>* transformerButtons) {
  actionButtonsPool_ = actionButtons;
  transformerButtonsPool_ = transformerButtons;
}

void ActionToolView::OnEnable() {
  if (platform::ui::CanvasGroup* group = descriptionPanelCanvasGroup.get()) group->alpha = 0;
}

void ActionToolView::OnDestroy() {
  countdown_.Kill();
  fade_.Kill();
}

void ActionToolView::Clear() {
  // A button parked while the panel is hidden is not deactivated again, so it is reset here too.
  for (const platform::Ptr<ActionButton>& button : spawned_) {
    if (ActionButton* live = button.get()) live->Reset();
  }
  spawned_.clear();
  if (actionButtonsPool_ != nullptr) actionButtonsPool_->DespawnAll();
  if (transformerButtonsPool_ != nullptr) transformerButtonsPool_->DespawnAll();
  if (platform::GameObject* icon = iconContainer.get()) icon->SetActive(false);
  countdown_.Kill();
  // Runs after the icon is hidden and the buttons are returned, so the label gets back the room
  // they took.
  FitLabel();
}

void ActionToolView::SetState(State state) {
  state_ = state;
  // Objects marked with another state are hidden in the same pass; a state that no object carries
  // hides them all.
  for (const auto& behaviour : stateBehaviours) {
    if (ActionToolViewStateBehaviour* live = behaviour.get())
      live->gameObject().SetActive(live->state == state);
  }
  // An empty label makes the next SetLabels fade in again.
  if (state == State::EmptySlot) {
    if (platform::ui::Text* text = label.get()) text->set_text("");
  }
}

void ActionToolView::SetLabels(const std::string& description, const std::string& title) {
  SetState(State::RegularItem);
  // The stored texts survive SetState(EmptySlot), which blanks only the label. Selecting the same
  // item again therefore matches both strings, and the blank label is what still lets the text be
  // written and faded in.
  const std::string shown = label ? label->text() : std::string();
  if (!IsBlank(shown) && title == titleText_ && description == descriptionText_) return;
  titleText_ = title;
  descriptionText_ = description;
  UpdateLabel();
  StartFadeIn();
}

void ActionToolView::SetTitle(const std::string& text) {
  titleText_ = text;
  UpdateLabel();
}

void ActionToolView::SetDescription(const std::string& text) {
  descriptionText_ = text;
  UpdateLabel();
}

void ActionToolView::SetIcon(const std::string& sprite) {
  if (platform::ui::Image* image = iconImage.get()) image->set_sprite(sprite);
  if (platform::GameObject* icon = iconContainer.get()) icon->SetActive(true);
  FitLabel();
}

std::string ActionToolView::FormatLabel(const std::string& title, const std::string& description,
                                        platform::Color titleColor, platform::Color bodyColor) {
  return "<line-height=140%>" +
         UiViewHelper::SetRelativeScale(UiViewHelper::SetColor(title, titleColor), TITLE_SCALE_PERCENT) +
         "\n" + UiViewHelper::SetColor(description, bodyColor);
}

void ActionToolView::UpdateLabel() {
  platform::ui::Text* text = label.get();
  if (text == nullptr) return;
  std::string shown = FormatLabel(titleText_, descriptionText_, titleColor, bodyColor);
  // A countdown writes its title every frame; only a changed text is fitted again.
  if (shown == text->text()) return;
  text->set_text(std::move(shown));
  FitLabel();
}

void ActionToolView::FitLabel() {
  platform::ui::Text* text = label.get();
  if (text == nullptr) return;
  platform::ui::RectTransform& rect = platform::ui::RectOf(*text);
  const auto leftOf = [](const platform::ui::RectTransform& of) {
    return of.localPosition().x + of.rect().x;
  };
  platform::GameObject* icon = iconContainer.get();
  // The designed layout is measured once, before the first resize below. Measuring again later
  // would take an already narrowed label as the full width.
  if (!labelLayoutKnown_) {
    labelLayoutKnown_ = true;
    labelLeft_ = leftOf(rect);
    labelFullWidth_ = rect.rect().width;
    // Without its icon the label starts where the icon would.
    labelLeftWithoutIcon_ = labelLeft_;
    // Local positions compare only under a common parent; otherwise the label keeps its own left
    // edge when the icon is hidden.
    if (platform::ui::RectTransform* iconRect =
            icon != nullptr ? platform::ui::AsRectTransform(&icon->transform()) : nullptr;
        iconRect != nullptr && iconRect->parent() == rect.parent()) {
      labelLeftWithoutIcon_ = std::min(labelLeft_, leftOf(*iconRect));
    }
  }
  const float left = icon != nullptr && icon->activeSelf() ? labelLeft_ : labelLeftWithoutIcon_;
  // The right limit stays that of the designed label even when the left edge moves. With left 120
  // and width 600 it is 720; a button whose left edge is at 500 lowers it to 480, giving a width
  // of 360, or 460 if the hidden icon lets the label start at 20.
  float right = labelLeft_ + labelFullWidth_;
  platform::ui::RectTransform* buttons = buttonsContainer.get();
  platform::Transform* labelParent = rect.parent();
  if (buttons != nullptr && labelParent != nullptr) {
    // The buttons are placed by their layout group only in the canvas stage; place them now.
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*buttons);
    std::array<platform::Vector3, 4> corners;
    for (int i = 0; i < buttons->childCount(); ++i) {
      platform::Transform* child = buttons->GetChild(i);
      platform::ui::RectTransform* button = platform::ui::AsRectTransform(child);
      // Inactive children take no room, so they must not narrow the label.
      if (button == nullptr || !child->gameObject().activeSelf()) continue;
      button->GetWorldCorners(corners);
      // The corner is in world space and is brought into the label parent's space, where the
      // label's edges are measured. Taking the minimum makes the leftmost button decide, whatever
      // the child order.
      right = std::min(right, labelParent->InverseTransformPoint(corners[0]).x - LABEL_BUTTONS_GAP);
    }
  }
  // Buttons reaching past the label's left edge give a width of 0, not a negative one.
  const float width = std::max(right - left, 0.0f);
  if (width != rect.rect().width) rect.SetSizeWithCurrentAnchors(platform::ui::Axis::Horizontal, width);
  // The left edge is read again after the resize, because a new width moves it unless the pivot is
  // on the left.
  if (const float shift = left - leftOf(rect); shift != 0) {
    platform::Vector2 position = rect.anchoredPosition();
    position.x += shift;
    rect.set_anchoredPosition(position);
  }
}

void ActionToolView::StartFadeIn() {
  platform::ui::CanvasGroup* group = descriptionPanelCanvasGroup.get();
  if (group == nullptr) return;
  // Running fades end before the alpha is zeroed, so none of them can write over the 0.
  fade_.Kill(true);
  platform::tween::Kill(group, true);
  group->alpha = 0;
  // Two new texts in one frame start coroutines with, say, 1 and 2 while the counter stands at 2;
  // only the second one creates a tween.
  const int generation = ++fadeGeneration_;
  SafeFireAndForget(FadeIn(group, &fade_, this, &fadeGeneration_, generation));
}

const ActionButtonInfo* ActionToolView::FindActionInfo(MergeInfoActionType type) const {
  // The first record of a type wins if the list holds duplicates.
  for (const ActionButtonInfo& info : actionsInfo) {
    if (info.buttonType == type) return &info;
  }
  Log::Error(MISSING_ACTION_INFO_ERROR, platform::EnumName(type));
  return nullptr;
}

ActionButton* ActionToolView::RegisterNewActionButton(MergeInfoActionType type,
                                                      std::function<void()> callback,
                                                      const std::string& labelText) {
  const ActionButtonInfo* info = FindActionInfo(type);
  if (info == nullptr || actionButtonsPool_ == nullptr) return nullptr;
  ActionButton& button = actionButtonsPool_->SpawnItem(buttonsContainer ? buttonsContainer.get() : nullptr);
  // Setup resets the button first, so it may come from the pool in any earlier state.
  button.Setup(*info, info->ButtonLabel() + labelText, std::move(callback));
  spawned_.emplace_back(&button);
  // The new button takes room from the label, so the label is fitted at once.
  FitLabel();
  return &button;
}

// These buttons are not added to spawned_; Clear returns them through their pool alone.
TransformerActionButton* ActionToolView::SpawnTransformerButton() {
  if (transformerButtonsPool_ == nullptr) return nullptr;
  TransformerActionButton& button =
      transformerButtonsPool_->SpawnItem(buttonsContainer ? buttonsContainer.get() : nullptr);
  FitLabel();
  return &button;
}

void ActionToolView::Animate(std::function<void(float)> onUpdate, float seconds) {
  // Only one countdown runs at a time; a new one replaces it.
  countdown_.Kill();
  // The value runs from `seconds` to 0 over `seconds`, so with the linear ease it equals the time
  // left: 12 seconds into a 30-second countdown the callback gets 18. Another ease would break
  // that match.
  countdown_ = platform::tween::VirtualFloat(seconds, 0, seconds, std::move(onUpdate));
  countdown_.SetEase(platform::tween::Ease::Linear).SetUpdate(true).SetTarget(this);
}

}  // namespace hollin
