#include "missions/cards/missions_view.h"

#include <utility>

#include "frame/commands/action_command.h"
#include "frame/commands/command_queue.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "missions/cards/update_missions_view_command.h"
#include "missions/completion/mission_completion_commands.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/info/update_mission_info_command.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "ui/audio/audio_service.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

constexpr platform::Vector2 BUTTON_SIZE{120, 120};
constexpr float LIST_WIDTH = 300;
constexpr float LIST_HEIGHT = 1180;
// Clear of the HUD's row of board buttons under the place.
constexpr float LIST_GAP_BELOW_PLACE = 180;
constexpr float SCREEN_EDGE_MARGIN = 10;
constexpr platform::Color LIST_BACK{0.3f, 0.22f, 0.15f, 0.35f};

}  // namespace

// ---- the HUD's asks ----

void MissionsView::HudHook::QueueShowMissionInfo(CommandQueue& queue,
                                                 const std::shared_ptr<IMission>& mission) {
  queue.Add(std::make_shared<ActionCommand>([] {
    if (MissionInfoSceneController* screen = MissionInfoSceneController::Get()) screen->Show();
  }));
  queue.Add(std::make_shared<UpdateMissionInfoCommand>(mission));
}

void MissionsView::HudHook::QueueUpdateMissionsView(CommandQueue& queue) {
  // Made when it runs, so it sees the HUD as it is then.
  queue.Add(std::make_shared<ActionCommand>([] { UpdateMissionsViewCommand().Execute(); }));
}

void MissionsView::HudHook::QueueCheckForEndOfContent(CommandQueue& queue) {
  queue.Add(std::make_shared<CheckForEndOfContentCommand>());
}

void MissionsView::HudHook::AddMissionsViewListeners(std::function<void()> onOpen,
                                                     std::function<void()> onClose) {
  openHandlers_.push_back(platform::Event<>::Handler::FromLambda(std::move(onOpen)));
  view_->onOpen.Add(openHandlers_.back());
  closeHandlers_.push_back(platform::Event<>::Handler::FromLambda(std::move(onClose)));
  view_->onClose.Add(closeHandlers_.back());
}

void MissionsView::HudHook::RemoveMissionsViewListeners() {
  for (const platform::Event<>::Handler& handler : openHandlers_) view_->onOpen.Remove(handler);
  for (const platform::Event<>::Handler& handler : closeHandlers_) view_->onClose.Remove(handler);
  openHandlers_.clear();
  closeHandlers_.clear();
}

// Once per frame after board and mission changes, for all missions at once.
void MissionsView::ViewHook::UpdateMissionsView(const IMission* /*mission*/) {
  UpdateMissionsViewCommand().Execute();
}

// ---- the view ----

void MissionsView::Awake() {
  if (missionsContainer) {
    for (int i = missionsContainer->childCount() - 1; i >= 0; --i)
      platform::Object::Destroy(&missionsContainer->GetChild(i)->gameObject());
  }
  if (openButton) openButton->onClick.Add(platform::Event<>::Handler::From(this, &MissionsView::Open));
  if (closeButton) closeButton->onClick.Add(platform::Event<>::Handler::From(this, &MissionsView::Close));
  // A double a test installed first stays in place.
  if (!Hook<IHudMissionsHook>::IsSet()) Hook<IHudMissionsHook>::Set(&hudHook_);
  if (!Hook<IMissionsViewHook>::IsSet()) Hook<IMissionsViewHook>::Set(&viewHook_);
}

void MissionsView::Start() {
  isOpen_ = false;
  Close();
}

void MissionsView::OnDestroy() {
  if (openButton) openButton->onClick.Remove(platform::Event<>::Handler::From(this, &MissionsView::Open));
  if (closeButton) closeButton->onClick.Remove(platform::Event<>::Handler::From(this, &MissionsView::Close));
  hudHook_.RemoveMissionsViewListeners();
  Hook<IHudMissionsHook>::ResetIf(&hudHook_);
  Hook<IMissionsViewHook>::ResetIf(&viewHook_);
}

void MissionsView::Open() {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_popup);
  ShowOpen(true);
  onOpen.Invoke();
}

void MissionsView::Close() {
  ShowOpen(false);
  onClose.Invoke();
}

void MissionsView::ShowOpen(bool isOpen) {
  if (openButton) openButton->gameObject().SetActive(!isOpen);
  if (closeButton) closeButton->gameObject().SetActive(isOpen);
  if (canvasGroup) {
    canvasGroup->interactable = isOpen;
    canvasGroup->blocksRaycasts = isOpen;
    // Folded, the list is out of sight as well as out of reach.
    canvasGroup->alpha = isOpen ? 1.0f : 0.0f;
  }
  isOpen_ = isOpen;
}

MissionsView& BuildMissionsView(GameObject& place) {
  auto& view = place.AddComponent<MissionsView>();
  const ui::RectTransform& rect = ui::RectOf(place);
  const platform::Vector2 size = rect.sizeDelta();
  const platform::Vector2 centre = rect.anchoredPosition();
  const platform::Vector2 buttonOffset{-size.x / 2 + BUTTON_SIZE.x / 2, 0};
  for (const bool open : {true, false}) {
    GameObject& object = SceneWidgets::Centred(place.transform(), open ? "OpenButton" : "CloseButton",
                                               BUTTON_SIZE, buttonOffset);
    object.AddComponent<ui::Image>().set_sprite(open ? "button_missions" : "button_back");
    (open ? view.openButton : view.closeButton) = &object.AddComponent<ui::Button>();
  }

  // The list hangs under the buttons along the left edge of the screen, wherever the place sits.
  const float screenLeft = -static_cast<float>(platform::Screen::width()) / 2;
  const platform::Vector2 listCentre{screenLeft + SCREEN_EDGE_MARGIN + LIST_WIDTH / 2 - centre.x,
                                     -size.y / 2 - LIST_GAP_BELOW_PLACE - LIST_HEIGHT / 2};
  GameObject& list =
      SceneWidgets::Centred(place.transform(), "MissionsList", {LIST_WIDTH, LIST_HEIGHT}, listCentre);
  MissionScreenWidgets::Picture(list, "ui_panel", LIST_BACK).raycastTarget = true;
  view.canvasGroup = &list.AddComponent<ui::CanvasGroup>();
  GameObject& container = SceneWidgets::UiStretched(list.transform(), "MissionsContainer");
  auto& layout = container.AddComponent<ui::VerticalLayoutGroup>();
  layout.padding = {0, 0, 16, 16};
  layout.spacing = 14;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  view.missionsContainer = &container.transform();
  return view;
}

}  // namespace hollin
