#include "missions/info/mission_item.h"

#include <string>
#include <utility>

#include "frame/scenes/scene_widgets.h"
#include "missions/info/mission_screen_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/audio/audio_service.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

using Widgets = MissionScreenWidgets;

constexpr platform::Color ROW{0.96f, 0.91f, 0.8f, 1};
constexpr platform::Color ROW_DONE{0.78f, 0.9f, 0.62f, 1};

// Icon on the left, the count in the middle, the tick and the info button on the right.
GameObject& BuildMissionItem(platform::Transform* parent) {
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
  item.completedImage = &Widgets::Picture(
      SceneWidgets::Centred(root.transform(), "Completed", {80, 80}, {200, 0}), "checkmark");
  item.itemInfoButton =
      &Widgets::SpriteButton(root.transform(), "InfoButton", {80, 80}, {300, 0}, "button_info");
  return root;
}

PLATFORM_PREFAB("MissionItem", &BuildMissionItem);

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
                             int goal, int current) {
  if (missionProgressLabel) {
    missionProgressLabel->gameObject().SetActive(true);
    missionProgressLabel->set_text(std::to_string(current) + "/" + std::to_string(goal));
  }
  if (missionIcon) missionIcon->set_sprite(sprite.name);
  const bool done = current >= goal;
  if (itemBackground) itemBackground->set_color(done ? completedColor : notCompletedColor);
  if (completedImage) completedImage->gameObject().SetActive(done);
  if (itemInfoButton) itemInfoButton->gameObject().SetActive(static_cast<bool>(infoAction));
  infoCallback = std::move(infoAction);
}

void MissionItem::OnInfoButton() {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_confirm);
  if (infoCallback) infoCallback();
}

}  // namespace hollin
