/*
 * Builds the row template in code and fills a row in one of two ways: from given counts, sprite,
 * action and countdown settings, or from a whole mission. Both ways choose between the count label
 * and the countdown label, set the completed look and decide whether the info button shows. Rows
 * can be filled again, so each way also resets what the other may have left, such as a disabled
 * label or an old action. Awake and OnDestroy tie the button's click to OnInfoButton.
 */
#include "missions/info/mission_item.h"

#include <string>
#include <utility>

#include "frame/log/log.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/time/time_provider_static.h"
#include "missions/configs/mission_config.h"
#include "missions/info/countdown_text.h"
#include "missions/info/mission_objective_kinds.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/objectives/waiting_mission_objective.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/text/format.h"
#include "ui/audio/audio_service.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

using Widgets = MissionScreenWidgets;

constexpr platform::Color ROW{0.96f, 0.91f, 0.8f, 1};
constexpr platform::Color ROW_DONE{0.78f, 0.9f, 0.62f, 1};

// Icon on the left, the count or the countdown in the middle, the tick and the info button on the right.
GameObject& BuildMissionItem(platform::Transform* parent) {
  // The row is 720 wide, so offsets from the centre run from -360 to 360. The icon covers -345 to
  // -235, the progress text -170 to 130, the tick 160 to 240 and the button 260 to 340, which
  // leaves gaps between them.
  GameObject& root = ui::CreateUiObject(MissionItem::PREFAB, parent);
  ui::RectOf(root).set_sizeDelta({720, 130});
  auto& item = root.AddComponent<MissionItem>();
  item.itemBackground = &Widgets::Picture(root, "ui_panel");
  item.notCompletedColor = ROW;
  item.completedColor = ROW_DONE;
  item.missionIcon =
      &Widgets::Picture(SceneWidgets::Centred(root.transform(), "Icon", {110, 110}, {-290, 0}), "");
  item.missionProgressLabel =
      &Widgets::Label(SceneWidgets::Centred(root.transform(), "Progress", {300, 110}, {-20, 0}), 56);
  // Takes the same place as the progress text, so ShowCountdown keeps just one of the two active;
  // a new row starts with the text.
  GameObject& countdown = SceneWidgets::Centred(root.transform(), "CountDown", {300, 110}, {-20, 0});
  auto& countdownText = countdown.AddComponent<CountdownText>();
  countdownText.label = &Widgets::Label(countdown, 56);
  item.missionCountDownLabel = &countdownText;
  countdown.SetActive(false);
  item.completedImage = &Widgets::Picture(
      SceneWidgets::Centred(root.transform(), "Completed", {80, 80}, {200, 0}), "checkmark");
  item.itemInfoButton =
      &Widgets::SpriteButton(root.transform(), "InfoButton", {80, 80}, {300, 0}, "button_info");
  return root;
}

PLATFORM_PREFAB("MissionItem", &BuildMissionItem);

std::string Count(const platform::FormatArg& done, const platform::FormatArg& total) {
  std::string text = platform::FormatValue(done);
  text += '/';
  text += platform::FormatValue(total);
  return text;
}

}  // namespace

void MissionItem::Awake() {
  if (itemInfoButton)
    itemInfoButton->onClick.Add(platform::Event<>::Handler::From(this, &MissionItem::OnInfoButton));
}

void MissionItem::OnDestroy() {
  if (itemInfoButton)
    itemInfoButton->onClick.Remove(platform::Event<>::Handler::From(this, &MissionItem::OnInfoButton));
}

void MissionItem::Initialize(const platform::SpriteReference& sprite, std::function<void()> infoAction,
                             int goal, int current, std::optional<CountdownLabelConfig> countdownSettings,
                             bool startCountdown) {
  const bool hasSettings = countdownSettings.has_value();
  // Setup has to come before the text below asks this label for its remaining time.
  if (hasSettings && missionCountDownLabel) {
    if (const ITimeProvider* clock = TimeProviderStatic::TryGet())
      missionCountDownLabel->Setup(std::move(*countdownSettings), *clock);
  }
  ShowCountdown(hasSettings && startCountdown);
  if (missionProgressLabel) {
    // The mission form disables this label for a level goal, so a reused row needs it on again.
    missionProgressLabel->set_enabled(true);
    // A countdown that does not run yet shows how long it will take, as fixed text.
    missionProgressLabel->set_text(!hasSettings || startCountdown || !missionCountDownLabel
                                       ? Count(current, goal)
                                       : missionCountDownLabel->GetFormattedRemainingTime());
  }
  if (missionIcon) missionIcon->set_sprite(sprite.name);
  // Reaching or passing the goal completes the row: 3 of 2 does, and so does 0 of 0.
  ShowCompleted(current >= goal);
  // The action is tested before the move below, which leaves infoAction in an unspecified state.
  if (itemInfoButton) itemInfoButton->gameObject().SetActive(static_cast<bool>(infoAction));
  infoCallback = std::move(infoAction);
}

void MissionItem::Initialize(const IMission& mission) {
  const IMissionConfig& config = mission.MissionConfig();
  const auto& objectives = config.MissionObjectives();
  // The first objective alone chooses between count, countdown and no count; the loop for the info
  // button looks at the whole list.
  const IMissionObjective* first = objectives.empty() ? nullptr : objectives.front().get();
  ShowCountdown(dynamic_cast<const WaitingMissionObjective*>(first) != nullptr);

  // With another config type the row keeps its previous sprite and is still filled after the error
  // is logged.
  if (const auto* missionConfig = dynamic_cast<const MissionConfig*>(&config)) {
    if (missionIcon) missionIcon->set_sprite(missionConfig->sprite.name);
  } else {
    Log::Error(std::string(NOT_MISSION_CONFIG_ERROR) + mission.Id() + NOT_MISSION_CONFIG_ERROR_END);
  }

  const auto [done, total] = mission.Progress();
  if (missionProgressLabel) {
    // A level goal speaks through the title; the row shows no count.
    const bool level = dynamic_cast<const LevelMissionObjective*>(first) != nullptr;
    missionProgressLabel->set_enabled(!level);
    if (!level) missionProgressLabel->set_text(Count(done, total));
  }
  ShowCompleted(done >= total);

  bool informative = true;
  // One level, waiting or city-points objective anywhere in the list hides the button.
  for (const auto& objective : objectives) {
    if (dynamic_cast<const LevelMissionObjective*>(objective.get()) != nullptr ||
        dynamic_cast<const WaitingMissionObjective*>(objective.get()) != nullptr ||
        MissionObjectiveKinds::IsCityPoints(objective.get()))
      informative = false;
  }
  if (itemInfoButton) itemInfoButton->gameObject().SetActive(informative);
  // Drops the action of an earlier fill; without one OnInfoButton just plays its sound.
  infoCallback = nullptr;
}

void MissionItem::ShowCompleted(bool done) {
  if (itemBackground) itemBackground->set_color(done ? completedColor : notCompletedColor);
  if (completedImage) completedImage->gameObject().SetActive(done);
}

// Switches whole objects on and off, unlike set_enabled above, which turns off the text component
// alone.
void MissionItem::ShowCountdown(bool shown) {
  if (missionCountDownLabel) missionCountDownLabel->gameObject().SetActive(shown);
  if (missionProgressLabel) missionProgressLabel->gameObject().SetActive(!shown);
}

void MissionItem::OnInfoButton() {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_confirm);
  if (infoCallback) infoCallback();
}

}  // namespace hollin
