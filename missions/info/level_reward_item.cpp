/*
 * Builds the reward item prefab in code, fills an item from a reward and animates its appearance,
 * its collection and its flight to a target. The factory instantiates the prefab and runs
 * SetupWithReward, which ends in Setup; Setup stores the sprite that DooberAnimation later puts on
 * the flying copy, so it has to come first. The animations share the canvas group's alpha: showing
 * and flying set it to 0, and Setup returns it to 1. The show fade is tied to the item, while the
 * collect and flight tweens are tied to the objects they create.
 */
#include "missions/info/level_reward_item.h"

#include <string>
#include <utility>

#include "economy/doobering/sprite_ui_doobering_agent.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/utils/random_extensions.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/info/reward_kinds.h"
#include "missions/model/i_reward.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/energy_reward.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/tween/canvas_shortcuts.h"
#include "platform/tween/transform_shortcuts.h"
#include "ui/audio/audio_service.h"
#include "ui/effects/set_texture_coordinate_value.h"
#include "ui/links/game_object_link.h"
#include "ui/links/game_object_linker.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

using Widgets = MissionScreenWidgets;

constexpr const char* BOX_ITEM_REWARD_NAME = "(BoxItemReward)";
constexpr int PATH_RESOLUTION = 10;

// "+3". Appended, not "+" + a temporary: GCC 12 warns falsely (-Wrestrict) on that in release builds.
std::string Gain(int amount) {
  std::string text = "+";
  text += std::to_string(amount);
  return text;
}

constexpr platform::Color PLATE{1, 0.97f, 0.88f, 1};
constexpr platform::Color WARNING{0.93f, 0.36f, 0.24f, 1};
constexpr platform::Color BONUS{0.99f, 0.85f, 0.45f, 1};

// The reward on its plate, the amount under it and a small info button at the top right.
GameObject& BuildLevelRewardItem(platform::Transform* parent) {
  GameObject& root = ui::CreateUiObject(LevelRewardItem::PREFAB, parent);
  ui::RectOf(root).set_sizeDelta({170, 190});
  auto& item = root.AddComponent<LevelRewardItem>();
  item.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  item.missionRewardLinker = &root.AddComponent<GameObjectLinker>();
  GameObject& plate = SceneWidgets::Centred(root.transform(), "Plate", {140, 140}, {0, 20});
  item.rewardImageBackground = &Widgets::Picture(plate, "ui_panel", PLATE);
  // The normal plate colour is kept on the item as well, since SetWarningState and SetBonusState
  // need it to return to after a tint.
  item.rewardImageBackgroundColor = PLATE;
  item.warningColor = WARNING;
  item.bonusColor = BONUS;
  GameObject& picture = SceneWidgets::Centred(plate.transform(), "Reward", {110, 110});
  item.rewardImage = &Widgets::Picture(picture, "");
  item.saturationHelper = &picture.AddComponent<SetTextureCoordinateValue>();
  item.cannotLevelUpSaturation = 0.2f;
  item.rewardAmount =
      &Widgets::Label(SceneWidgets::Centred(root.transform(), "Amount", {170, 60}, {0, -70}), 44);
  item.rewardAmountColor = Widgets::INK;
  item.infoButton =
      &Widgets::SpriteButton(root.transform(), "InfoButtonContainer", {56, 56}, {60, 80}, "button_info");
  // The container is the button's own object, so hiding it in Setup removes the whole button.
  item.infoButtonContainer = &item.infoButton->gameObject();
  item.delayBetweenCollection = 0.15f;
  item.collectAnimationDuration = 0.5f;
  item.collectScaleUpAnimationValue = 1.6f;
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
  // Ends a show fade that is still waiting or running on this item. The collect and flight tweens
  // have their own objects as target and are not stopped here.
  platform::tween::Kill(this);
}

void LevelRewardItem::Setup(const platform::SpriteReference& sprite, int amount,
                            std::function<void()> infoAction, bool ignoreOne) {
  if (canvasGroup) canvasGroup->alpha = 1;
  // Tested before the move below, after which infoAction can no longer be relied on to tell
  // whether an action was given.
  if (infoButtonContainer) infoButtonContainer->SetActive(static_cast<bool>(infoAction));
  infoButtonAction = std::move(infoAction);
  if (rewardAmount) {
    // An amount of 0 is blank in any case and 1 only with ignoreOne: 3 gives "+3", and 1 gives
    // "+1" or nothing.
    const bool hidden = amount == 0 || (amount == 1 && ignoreOne);
    rewardAmount->set_text(hidden ? std::string() : Gain(amount));
  }
  // Kept apart from the image, because DooberAnimation builds its copy from this name.
  sprite_ = sprite;
  if (rewardImage) rewardImage->set_sprite(sprite.name);
}

// Currency, energy and city points are amounts of units, so a single one still reads "+1". For
// other rewards a 1 stays blank unless forceShowOne is set.
void LevelRewardItem::SetupWithReward(const IReward& reward, std::function<void()> infoAction,
                                      bool forceShowOne) {
  const bool countsUnits = dynamic_cast<const CurrencyReward*>(&reward) != nullptr ||
                           dynamic_cast<const EnergyReward*>(&reward) != nullptr ||
                           RewardKinds::Is(reward, RewardKinds::CITY_POINTS);
  Setup(reward.Sprite(), static_cast<int>(reward.Amount()), std::move(infoAction),
        !forceShowOne && !countsUnits);
}

// Joins prefix, type name and suffix with '-'. The daily box test comes first and so wins over the
// vehicle test; both use a fixed suffix, which gives such rewards of one type the same name
// whatever their id. Other rewards end in their own id.
std::string LevelRewardItem::LinkName(const IReward& reward) {
  const std::string type = RewardKinds::TypeName(reward);
  std::string suffix;
  if (RewardKinds::ItemConfigOf(reward) != nullptr &&
      RewardKinds::IsDailyRewardBox(RewardKinds::ItemConfigOf(reward))) {
    suffix = BOX_ITEM_REWARD_NAME;
  } else if (type == RewardKinds::VEHICLE) {
    suffix = GameObjectLink::VEHICLE_REWARD_LINK_NAME;
  } else {
    suffix = reward.Id();
  }
  std::string name(GameObjectLink::MISSION_REWARD_GAME_OBJECT_LINK_PREFIX);
  name += '-';
  name += type;
  name += '-';
  name += suffix;
  return name;
}

// Neither Setup nor the factory calls this, so an item has no link name from here until its owner
// asks for one.
void LevelRewardItem::SetupMissionRewardGameObjectLinker(const IReward& reward) {
  // The linker takes its name back from the link registry when the item is destroyed.
  if (missionRewardLinker) missionRewardLinker->Initialize(LinkName(reward));
}

// Hides the item at once and fades it in after its turn: with a delayBetweenCollection of 0.15,
// index 2 starts 0.3 after initialDelay. Run it after Setup, which would set the alpha back to 1.
// The sound plays as each item's fade completes.
void LevelRewardItem::ScheduleShowAnimation(int index) {
  if (!canvasGroup) return;
  canvasGroup->alpha = 0;
  platform::tween::DOFade(*canvasGroup, 1, SHOW_DURATION)
      .SetDelay(initialDelay + delayBetweenCollection * static_cast<float>(index))
      .SetTarget(this)
      .OnComplete([] {
        if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::mus_reward_levelup_stinger);
      });
}

void LevelRewardItem::CollectAnimation() {
  if (!rewardImage) return;
  // Above the row the item sits in, so the copy is not laid out with the items.
  platform::Transform* row = transform().parent();
  platform::Transform* parent = row != nullptr && row->parent() != nullptr ? row->parent() : row;
  ui::Image* copy = platform::Object::Instantiate(*rewardImage, parent, true);
  // Clearing the alpha alone hides the number but leaves its text in place. A later
  // SetWarningState writes a stored colour over this, alpha included.
  if (rewardAmount) {
    platform::Color color = rewardAmount->color();
    color.a = 0;
    rewardAmount->set_color(color);
  }
  // The copy sits outside this item and may be destroyed by others before the tween ends, so the
  // callback checks the pointer first. Scale and fade take equally long, hence one of them is
  // enough to clean up.
  platform::Ptr<GameObject> clone(&copy->gameObject());
  platform::tween::DOScale(copy->transform(), collectScaleUpAnimationValue, collectAnimationDuration)
      .SetEase(platform::tween::Ease::OutSine)
      .SetTarget(clone.get());
  platform::tween::DOFade(*copy, 0, collectAnimationDuration)
      .SetEase(platform::tween::Ease::OutSine)
      .SetTarget(clone.get())
      .OnComplete([clone] {
        if (clone) platform::Object::Destroy(clone.get());
      });
}

// One generator serves all items, so successive flights draw on from a single sequence.
platform::Rng& LevelRewardItem::DooberRandom() {
  static platform::Rng random;
  return random;
}

// Hides the whole item and lets a copy of its picture fly on in `dooberingContainer`. With a null
// target or container, or without a canvas group, nothing starts and onComplete is not called.
void LevelRewardItem::DooberAnimation(platform::Transform* target, platform::Transform* dooberingContainer,
                                      float duration, std::function<void()> onComplete) {
  if (target == nullptr || dooberingContainer == nullptr || !canvasGroup) return;
  canvasGroup->alpha = 0;

  GameObject& doober = ui::CreateUiObject(DOOBER_NAME, dooberingContainer);
  if (rewardImage) {
    // The copy takes over the picture's place and size, so the flight seems to begin with the
    // picture itself.
    doober.transform().set_position(rewardImage->transform().position());
    ui::RectOf(doober).set_sizeDelta(ui::RectOf(rewardImage->gameObject()).rect().size());
  }
  auto& image = doober.AddComponent<ui::Image>();
  image.set_sprite(sprite_.name);
  // The flying picture must not catch clicks meant for what lies beneath it.
  image.raycastTarget = false;

  platform::tween::DOScale(doober.transform(), dooberEndScale, duration)
      .SetEase(dooberScaleEasingCurve)
      .SetTarget(&doober);
  platform::Vector3 start = doober.transform().position();
  platform::Vector3 end = target->position();
  start.z = 0;
  end.z = 0;
  // Two separate statements fix which draw becomes u1; as call arguments their order of evaluation
  // would be unspecified.
  const float u1 = RandomExtensions::Range01(DooberRandom());
  const float u2 = RandomExtensions::Range01(DooberRandom());
  // The bend's normal is zero when start and end coincide, so such a flight goes straight.
  const platform::Vector3 middle = SpriteUiDooberingAgent::MiddlePoint(
      start, end, u1, u2, dooberMiddlePointDeviationRandomisation, dooberMiddlePointDeviationStrength);
  platform::Ptr<GameObject> flying(&doober);
  platform::tween::DOPath(doober.transform(), {middle, end}, duration, platform::tween::PathType::CatmullRom,
                          PATH_RESOLUTION)
      .SetEase(dooberMoveEasing)
      .SetTarget(&doober)
      .OnComplete([flying, done = std::move(onComplete)] {
        // A doober destroyed in flight, for instance with its container, ends without running the
        // callback.
        if (!flying) return;
        platform::Object::Destroy(flying.get());
        if (done) done();
      });
}

void LevelRewardItem::SetState(bool canLevelUp) {
  if (saturationHelper) saturationHelper->SetAmount(canLevelUp ? 1.0f : cannotLevelUpSaturation);
}

// Turning the warning off writes the normal plate colour and so also removes a bonus tint.
// SetBonusState likewise overwrites a warning on the plate but leaves the amount's colour, so the
// last call decides the plate.
void LevelRewardItem::SetWarningState(bool on) {
  if (rewardImageBackground) rewardImageBackground->set_color(on ? warningColor : rewardImageBackgroundColor);
  if (rewardAmount) rewardAmount->set_color(on ? warningColor : rewardAmountColor);
}

void LevelRewardItem::SetBonusState(bool on) {
  if (rewardImageBackground) rewardImageBackground->set_color(on ? bonusColor : rewardImageBackgroundColor);
}

// Unlike Setup this blanks nothing: 0 reads "+0" and 1 reads "+1".
void LevelRewardItem::SetAmountLabel(int amount) {
  if (rewardAmount) rewardAmount->set_text(Gain(amount));
}

// Copies the tuning values and colours; a source of another type changes nothing. The child
// references, the sprite and the info action are left out, so the copy still needs its own Setup.
// A new tuning field has to be added here too, or copies keep their own value for it.
void LevelRewardItem::CopyStateFrom(const platform::Component& original) {
  const auto* source = dynamic_cast<const LevelRewardItem*>(&original);
  if (source == nullptr) return;
  initialDelay = source->initialDelay;
  delayBetweenCollection = source->delayBetweenCollection;
  collectAnimationDuration = source->collectAnimationDuration;
  collectScaleUpAnimationValue = source->collectScaleUpAnimationValue;
  dooberEndScale = source->dooberEndScale;
  dooberScaleEasingCurve = source->dooberScaleEasingCurve;
  dooberMiddlePointDeviationRandomisation = source->dooberMiddlePointDeviationRandomisation;
  dooberMiddlePointDeviationStrength = source->dooberMiddlePointDeviationStrength;
  dooberMoveEasing = source->dooberMoveEasing;
  cannotLevelUpSaturation = source->cannotLevelUpSaturation;
  warningColor = source->warningColor;
  bonusColor = source->bonusColor;
  rewardImageBackgroundColor = source->rewardImageBackgroundColor;
  rewardAmountColor = source->rewardAmountColor;
}

void LevelRewardItem::OnInfoButton() {
  if (infoButtonAction) infoButtonAction();
}

ILevelRewardItem* LevelRewardItemFactory::CreateRewardItem(platform::Transform& container,
                                                           const std::shared_ptr<IReward>& reward) {
  if (reward == nullptr) return nullptr;
  GameObject* object =
      platform::Object::Instantiate(platform::Prefab::Get(LevelRewardItem::PREFAB), &container);
  // Used without a null check because BuildLevelRewardItem puts this component on the prefab's
  // root.
  auto* item = object->GetComponent<LevelRewardItem>();
  item->SetupWithReward(*reward, {}, false);
  return item;
}

}  // namespace hollin
