#include "missions/info/level_reward_item.h"

#include <string>
#include <utility>

#include "frame/scenes/scene_widgets.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/model/i_reward.h"
#include "missions/rewards/currency_reward.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

using Widgets = MissionScreenWidgets;

// "+3". Appended, not "+" + a temporary: GCC 12 warns falsely (-Wrestrict) on that in release builds.
std::string Gain(int amount) {
  std::string text = "+";
  text += std::to_string(amount);
  return text;
}

constexpr platform::Color PLATE{1, 0.97f, 0.88f, 1};

// The reward on its plate, the amount under it and a small info button at the top right.
GameObject& BuildLevelRewardItem(platform::Transform* parent) {
  GameObject& root = ui::CreateUiObject(LevelRewardItem::PREFAB, parent);
  ui::RectOf(root).set_sizeDelta({170, 190});
  auto& item = root.AddComponent<LevelRewardItem>();
  item.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  GameObject& plate = SceneWidgets::Centred(root.transform(), "Plate", {140, 140}, {0, 20});
  item.rewardImageBackground = &Widgets::Picture(plate, "ui_panel", PLATE);
  item.rewardImageBackgroundColor = PLATE;
  item.rewardImage = &Widgets::Picture(SceneWidgets::Centred(plate.transform(), "Reward", {110, 110}), "");
  item.rewardAmount =
      &Widgets::Label(SceneWidgets::Centred(root.transform(), "Amount", {170, 60}, {0, -70}), 44);
  item.rewardAmountColor = Widgets::INK;
  item.infoButton =
      &Widgets::SpriteButton(root.transform(), "InfoButtonContainer", {56, 56}, {60, 80}, "button_info");
  item.infoButtonContainer = &item.infoButton->gameObject();
  return root;
}

PLATFORM_PREFAB("LevelRewardItem", &BuildLevelRewardItem);

}  // namespace

void LevelRewardItem::Awake() {
  if (infoButton)
    infoButton->onClick.Add(platform::Event<>::Handler::From(this, &LevelRewardItem::OnInfoButton));
}

void LevelRewardItem::OnDestroy() {
  if (infoButton)
    infoButton->onClick.Remove(platform::Event<>::Handler::From(this, &LevelRewardItem::OnInfoButton));
}

void LevelRewardItem::Setup(const platform::SpriteReference& sprite, int amount,
                            std::function<void()> infoAction, bool ignoreOne) {
  if (canvasGroup) canvasGroup->alpha = 1;
  if (infoButtonContainer) infoButtonContainer->SetActive(static_cast<bool>(infoAction));
  infoButtonAction = std::move(infoAction);
  if (rewardAmount) {
    const bool hidden = amount == 0 || (amount == 1 && ignoreOne);
    rewardAmount->set_text(hidden ? std::string() : Gain(amount));
  }
  sprite_ = sprite;
  if (rewardImage) rewardImage->set_sprite(sprite.name);
}

void LevelRewardItem::SetupWithReward(const IReward& reward, std::function<void()> infoAction,
                                      bool forceShowOne) {
  // City points count like a currency once they exist.
  const bool ignoreOne = !forceShowOne && dynamic_cast<const CurrencyReward*>(&reward) == nullptr;
  Setup(reward.Sprite(), static_cast<int>(reward.Amount()), std::move(infoAction), ignoreOne);
}

void LevelRewardItem::SetAmountLabel(int amount) {
  if (rewardAmount) rewardAmount->set_text(Gain(amount));
}

void LevelRewardItem::OnInfoButton() {
  if (infoButtonAction) infoButtonAction();
}

}  // namespace hollin
