#pragma once
// The bottom info panel under the board: one rich-text label with the selected item's title and
// description, an optional icon, the action buttons of the current content, the countdown those
// buttons show and the two progress panels (milestone items and consumable-charged generators).
//
// The buttons come from two pools the HUD makes from the templates here (actionButtonTemplate,
// transformerButtonTemplate) and hands over with SetButtonPools; until then no button is shown. Every
// refresh Clears the panel first, so a button never outlives the content it was made for.
//
// Main thread only. The label's fade-in runs detached; the countdown is one tween on unscaled time.

#include <functional>
#include <string>
#include <vector>

#include "merge_board/info_panel/action_button_info.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/tween.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace hollin {

class ActionButton;
class ConsumableChargedGeneratorInfoPanelView;
class TransformerActionButton;
template <class T>
class GameObjectPool;

// Values as written in the designer assets.
enum class ActionToolViewState {
  None = 0,
  EmptySlot = 1,
  RegularItem = 2,
  MilestoneActivityGenerator = 3,
  ConsumableChargedGenerator = 4
};

// Marks an object of the panel that is shown only in one state.
class ActionToolViewStateBehaviour : public platform::SceneComponent {
 public:
  ActionToolViewState state = ActionToolViewState::None;
};

class ActionToolView : public platform::SceneComponent {
 public:
  using State = ActionToolViewState;
  static constexpr float TEXT_FADE_IN_DURATION = 0.3f;
  // The label shrinks its font down to this to fit beside the buttons, and keeps this gap to them.
  static constexpr float LABEL_MIN_FONT_SIZE = 20;
  static constexpr float LABEL_BUTTONS_GAP = 20;
  static constexpr const char* MISSING_ACTION_INFO_ERROR =
      "List element {0} is not setup, you can add it in Merge scene ActionToolView component";

  platform::Ptr<platform::ui::RectTransform> buttonsContainer;
  // Templates of the HUD's two button pools.
  platform::Ptr<ActionButton> actionButtonTemplate;
  platform::Ptr<TransformerActionButton> transformerButtonTemplate;
  platform::Color titleColor{1, 1, 1, 1};
  platform::Color bodyColor{1, 1, 1, 1};
  platform::Ptr<platform::ui::Text> label;
  platform::Ptr<platform::ui::CanvasGroup> descriptionPanelCanvasGroup;
  platform::Ptr<platform::GameObject> iconContainer;
  platform::Ptr<platform::ui::Image> iconImage;
  // Content of the generator recharge options popup.
  platform::Ptr<platform::GameObject> rechargeGeneratorOptionsPopupExtraContentTemplate;
  platform::Ptr<platform::GameObject> milestoneActivityGeneratorView;
  platform::Ptr<ConsumableChargedGeneratorInfoPanelView> consumableChargedGeneratorView;
  std::vector<platform::Ptr<ActionToolViewStateBehaviour>> stateBehaviours;
  std::vector<ActionButtonInfo> actionsInfo;

  // The HUD's pools; null (no buttons) until it hands them over, and again once it closes.
  void SetButtonPools(GameObjectPool<ActionButton>* actionButtons,
                      GameObjectPool<TransformerActionButton>* transformerButtons);
  GameObjectPool<TransformerActionButton>* TransformerButtonsPool() const { return transformerButtonsPool_; }

  const std::string& TitleText() const { return titleText_; }
  const std::string& DescriptionText() const { return descriptionText_; }
  State CurrentState() const { return state_; }

  // Takes every button back to its pool, hides the icon and stops the countdown.
  void Clear();
  void SetState(State state);
  // Shows the RegularItem state with these texts; fades the label in unless the texts are unchanged.
  void SetLabels(const std::string& description, const std::string& title);
  void SetTitle(const std::string& text);
  void SetDescription(const std::string& text);
  void SetIcon(const std::string& sprite);
  // The record of `type`, or null (logged) when the designers left it out.
  const ActionButtonInfo* FindActionInfo(MergeInfoActionType type) const;
  // A button for `type` with the record's label followed by `labelText`; null without a record or pool.
  ActionButton* RegisterNewActionButton(MergeInfoActionType type, std::function<void()> callback,
                                        const std::string& labelText);
  // A transformer requirement button after the buttons so far, for the caller to set up; null without
  // its pool.
  TransformerActionButton* SpawnTransformerButton();
  // Counts `seconds` down to 0 on real time, calling `onUpdate` with the seconds left at every step.
  void Animate(std::function<void(float)> onUpdate, float seconds);

  // The label as the panel shows it: title over description in the designer colours.
  static std::string FormatLabel(const std::string& title, const std::string& description,
                                 platform::Color titleColor, platform::Color bodyColor);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void UpdateLabel();
  void StartFadeIn();
  // Places the label right of the icon (where the icon would be when it is hidden) and ends it left of
  // the shown buttons; the label's auto sizing shrinks its font until its text fits there.
  void FitLabel();

  GameObjectPool<ActionButton>* actionButtonsPool_ = nullptr;
  GameObjectPool<TransformerActionButton>* transformerButtonsPool_ = nullptr;
  std::vector<platform::Ptr<ActionButton>> spawned_;
  std::string titleText_;
  std::string descriptionText_;
  State state_ = State::None;
  platform::tween::Tween countdown_;
  platform::tween::Tween fade_;
  int fadeGeneration_ = 0;
  // The label as built: its left edge and widest width in its parent; and its left edge while no icon
  // is shown.
  bool labelLayoutKnown_ = false;
  float labelLeft_ = 0;
  float labelLeftWithoutIcon_ = 0;
  float labelFullWidth_ = 0;
};

}  // namespace hollin
