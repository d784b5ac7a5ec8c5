/*
 * Builds the body of the key popup and fills it from a snapshot of the bank. The builder at the
 * bottom creates the objects, stores the parts that change in the component's public fields and is
 * registered as a prefab. Setup works through those fields alone and tests them before use, so a
 * part left unset is skipped. Gems, picture and "plus" label all sit under the rewards container,
 * so hiding that one object hides them together.
 */
#include "economy/piggy_bank/piggy_bank_key_content.h"

#include "economy/piggy_bank/piggy_bank_reward_helper.h"
#include "economy/views/economy_widgets.h"
#include "frame/scenes/scene_widgets.h"
#include "missions/info/mission_screen_widgets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/text/format.h"

namespace hollin {

void PiggyBankKeyContent::Setup(const PiggyBankRewardData& data, const std::string& infoText,
                                const std::string& plusRewardsFormat) {
  if (infoLabel) infoLabel->set_text(infoText);
  const int rewards = data.RewardCount();
  if (rewardsContainer) rewardsContainer->SetActive(rewards > 0);
  // A bank without an earned item stops here: its gems stay hidden too, and the hidden parts keep
  // whatever they held before.
  if (rewards <= 0) return;
  // The count comes from energy, the sprites from the item pool, so a positive count can meet an
  // empty list, on which front() would be undefined.
  if (rewardImage && !data.sprites.empty()) rewardImage->set_sprite(data.sprites.front().name);
  const int gems = data.piggyBankData.Gems;
  // Appended, not "+" + a temporary: GCC 12 warns falsely (-Wrestrict) on that in release builds.
  std::string plusGems = "+";
  plusGems += std::to_string(gems);
  if (gemsLabel) gemsLabel->set_text(plusGems);
  if (gemsContainer) gemsContainer->SetActive(gems > 0);
  if (plusRewardsLabel) {
    // The first item has its picture, so the label counts the others: 3 earned items pass 2 to the
    // format, and a single item hides the label.
    plusRewardsLabel->set_text(platform::Format(plusRewardsFormat, rewards - 1));
    plusRewardsLabel->gameObject().SetActive(rewards > 1);
  }
}

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Transform;

ui::Image& Picture(Transform& parent, const char* name, platform::Vector2 size, platform::Vector2 offset,
                   const char* sprite) {
  GameObject& object = SceneWidgets::Centred(parent, name, size, offset);
  return MissionScreenWidgets::Picture(object, sprite);
}

GameObject& BuildPiggyBankKeyPopupContent(Transform* parent) {
  GameObject& root = ui::CreateUiObject(PiggyBankKeyContent::PREFAB, parent);
  ui::RectOf(root).set_sizeDelta({760, 420});
  auto& content = root.AddComponent<PiggyBankKeyContent>();
  Transform& body = root.transform();
  Picture(body, "Bank", {200, 200}, {0, 100}, "piggybank");
  content.infoLabel = &EconomyWidgets::Label(body, "Info", {720, 80}, {0, -40}, 40);

  GameObject& rewards = SceneWidgets::Centred(body, "Rewards", {720, 140}, {0, -150});
  content.rewardsContainer = &rewards;
  content.rewardImage = &Picture(rewards.transform(), "Reward", {120, 120}, {-200, 0}, "");
  content.plusRewardsLabel =
      &EconomyWidgets::Label(rewards.transform(), "PlusRewards", {200, 80}, {-40, 0}, 40);
  GameObject& gems = SceneWidgets::Centred(rewards.transform(), "Gems", {260, 120}, {200, 0});
  content.gemsContainer = &gems;
  Picture(gems.transform(), "Icon", {90, 90}, {-70, 0}, "reward_gem");
  content.gemsLabel = &EconomyWidgets::Label(gems.transform(), "Label", {160, 80}, {50, 0}, 44);
  return root;
}

// The literal repeats PiggyBankKeyContent::PREFAB; change both together.
PLATFORM_PREFAB("PiggyBankKeyPopupContent", &BuildPiggyBankKeyPopupContent);

}  // namespace

}  // namespace hollin
