/*
 * Builds the reward panel in code and drives the single item shown in it. Two builders, registered
 * as prefabs, share BuildRewardContainer and differ in root name and tint. The builder creates
 * each child, stores pointers to the parts in the view and leaves the item hidden; Show then fills
 * and reveals it, and Hide conceals it again. IsComplete tells whether the container's own parts
 * have all been wired.
 */
#include "economy/rewards/reward_container_view.h"

#include "economy/views/economy_widgets.h"
#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/text/format.h"
#include "ui/localization/label_extensions.h"

namespace hollin {

// Can be called again while already shown: the sprite and the "x3" style label are replaced, and
// OnShow fires each time.
void RewardItemView::Show(const platform::SpriteReference& sprite, int amount) {
  gameObject().SetActive(true);
  if (image) image->set_sprite(sprite.name);
  if (amountLabel) amountLabel->set_text(platform::Format("x{0}", amount));
  // Fired last, so listeners find the object active and its contents up to date.
  OnShow.Invoke();
}

void RewardItemView::Hide() {
  gameObject().SetActive(false);
}

bool RewardItemView::IsShown() const {
  return gameObject().activeSelf();
}

// Checks only the container's own references; the picture and amount label inside itemView are not
// covered, which is why Show tests those itself.
bool RewardContainerView::IsComplete() const {
  return titleLabel && contentInfoLabel && itemView && collectButton;
}

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

GameObject& BuildDefault(Transform* parent) {
  return BuildRewardContainer(parent, RewardContainerView::DEFAULT_PREFAB, "ui_panel");
}

// The bank's rewards come out of a pink panel.
GameObject& BuildPiggyBank(Transform* parent) {
  GameObject& root = BuildRewardContainer(parent, RewardContainerView::PIGGY_BANK_PREFAB, "ui_panel");
  // The tint goes on the root's own image, the panel background, after the shared builder has
  // created it.
  if (auto* panel = root.GetComponent<ui::Image>()) panel->set_color({1, 0.82f, 0.88f, 1});
  return root;
}

PLATFORM_PREFAB("RewardContainerDefault", &BuildDefault);
PLATFORM_PREFAB("RewardContainerPiggyBank", &BuildPiggyBank);

}  // namespace

// Anchoring both corners at the parent's midpoint keeps the panel a fixed 800 by 900, centred
// whatever the parent's size.
GameObject& BuildRewardContainer(Transform* parent, const char* name, const char* panelSprite) {
  GameObject& root = ui::CreateUiObject(name, parent);
  ui::RectTransform& rect = ui::RectOf(root);
  rect.set_anchorMin({0.5f, 0.5f});
  rect.set_anchorMax({0.5f, 0.5f});
  rect.set_sizeDelta({800, 900});
  root.AddComponent<ui::Image>().set_sprite(panelSprite);
  auto& view = root.AddComponent<RewardContainerView>();
  Transform& content = root.transform();

  // Children are given a size and then an offset from the panel's centre, whose edges lie at 450
  // above and below. The title spans 290 to 410, the collect button -400 to -280. Moving one part
  // means checking its neighbours.
  view.titleLabel = &EconomyWidgets::Label(content, "Title", {720, 120}, {0, 350}, 64);

  GameObject& item = SceneWidgets::Centred(content, "Item", {360, 420}, {0, 40});
  auto& itemView = item.AddComponent<RewardItemView>();
  GameObject& picture = SceneWidgets::Centred(item.transform(), "Image", {300, 300}, {0, 50});
  itemView.image = &picture.AddComponent<ui::Image>();
  // The picture is decoration, so it must not catch touches.
  itemView.image->raycastTarget = false;
  itemView.amountLabel = &EconomyWidgets::Label(item.transform(), "Amount", {360, 100}, {0, -160}, 60);
  // Starts hidden, so the panel does not display an empty item before the first Show.
  item.SetActive(false);
  view.itemView = &itemView;

  view.contentInfoLabel = &EconomyWidgets::Label(content, "ItemsLeft", {720, 70}, {0, -220}, 40);

  GameObject& collect = SceneWidgets::Centred(content, "CollectButton", {360, 120}, {0, -340});
  collect.AddComponent<ui::Image>().set_sprite("ui_button");
  view.collectButton = &collect.AddComponent<ui::Button>();
  // The label is a child of the button with the same size, so it moves along with it and stays
  // centred.
  ui::Text& collectLabel = EconomyWidgets::Label(collect.transform(), "Label", {360, 120}, {}, 48);
  collectLabel.set_color({1, 1, 1, 1});
  LabelExtensions::Localized(collectLabel, "button_label_okay");
  return root;
}

}  // namespace hollin
