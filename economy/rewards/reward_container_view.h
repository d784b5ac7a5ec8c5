#pragma once
// The parts of the reward collect screen that a container template carries: the title, how many
// rewards are left, the reward shown and the collect button. The two prefabs "RewardContainerDefault"
// and "RewardContainerPiggyBank" are built in reward_container_view.cpp.

#include "platform/engine/asset_refs.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class RewardItemView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Image> image;
  platform::Ptr<platform::ui::Text> amountLabel;
  // Each time a reward is shown in it.
  platform::Event<> OnShow;

  // Activates the view with the picture and "x{amount}".
  void Show(const platform::SpriteReference& sprite, int amount);
  void Hide();
  bool IsShown() const;
};

class RewardContainerView final : public platform::SceneComponent {
 public:
  static constexpr const char* DEFAULT_PREFAB = "RewardContainerDefault";
  static constexpr const char* PIGGY_BANK_PREFAB = "RewardContainerPiggyBank";

  platform::Ptr<platform::ui::Text> titleLabel;
  platform::Ptr<platform::ui::Text> contentInfoLabel;
  platform::Ptr<RewardItemView> itemView;
  platform::Ptr<platform::ui::Button> collectButton;

  // Whether every part is wired (a template without them cannot show a reward).
  bool IsComplete() const;
};

// Builds a container of the default look under `parent`; the scene's own container is one of these.
platform::GameObject& BuildRewardContainer(platform::Transform* parent, const char* name,
                                           const char* panelSprite);

}  // namespace hollin
