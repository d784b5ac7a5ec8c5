/*
 * Builds the HUD's mission panel from scene objects and runs it: folding, counter, badge, drag
 * gestures and the look of the cards as they scroll. Open and Close both go through ShowOpen,
 * which switches the widgets and the open flag before the event fires, so a listener that asks for
 * the state gets the new one. The rest of the HUD reaches the panel through two hooks that live
 * inside the view, offered in Awake and withdrawn in OnDestroy. The update command fills the
 * shared card map, and late updates read it to bend, scale and fade the cards.
 */
#include "missions/cards/missions_view.h"

#include <utility>

#include "frame/commands/action_command.h"
#include "frame/commands/command_queue.h"
#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/utils/task_extensions.h"
#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/setup_missions_view_command.h"
#include "missions/cards/update_missions_view_command.h"
#include "missions/completion/mission_completion_commands.h"
#include "missions/daily/daily_mission.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/info/update_mission_info_command.h"
#include "missions/story/play_story_mission_command.h"
#include "missions/story/story_mission.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/rect_transform_utility.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/text.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "ui/audio/audio_service.h"
#include "ui/labels/ui_view_helper.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

// Sizes and gaps are in the same units as the sizeDelta and anchoredPosition of the place, since
// BuildMissionsView adds them together.
constexpr platform::Vector2 BUTTON_SIZE{120, 120};
constexpr float LIST_WIDTH = 300;
constexpr float LIST_HEIGHT = 1180;
// Clear of the HUD's row of board buttons under the place.
constexpr float LIST_GAP_BELOW_PLACE = 180;
constexpr float SCREEN_EDGE_MARGIN = 10;
constexpr platform::Color LIST_BACK{0.3f, 0.22f, 0.15f, 0.35f};
constexpr platform::Vector2 COUNTER_SIZE{64, 48};
constexpr platform::Color BADGE{0.86f, 0.2f, 0.16f, 1};
constexpr platform::Color COUNTER_BACK{0.98f, 0.94f, 0.84f, 1};
constexpr platform::Color COUNTER_BACK_HIGHLIGHT{0.45f, 0.72f, 0.3f, 1};
constexpr platform::Color COUNTER_INK{0.3f, 0.22f, 0.15f, 1};
constexpr platform::Color COUNTER_INK_HIGHLIGHT{1, 1, 1, 1};

// Each key reads time, value, slope coming in and slope going out, with the keys listed in rising
// time.
platform::anim::AnimationCurve Curve(std::vector<platform::anim::Keyframe> keys) {
  return platform::anim::AnimationCurve(std::move(keys));
}

}  // namespace

// ---- the HUD's asks ----

bool MissionsView::HudHook::IsStoryMission(const IMission& mission) const {
  // The cast also accepts a class derived from StoryMission, so a special kind of story mission
  // still counts as one.
  return dynamic_cast<const StoryMission*>(&mission) != nullptr;
}

bool MissionsView::HudHook::IsDailyMission(const IMission& mission) const {
  return dynamic_cast<const DailyMission*>(&mission) != nullptr;
}

void MissionsView::HudHook::QueuePlayStoryMission(CommandQueue& queue,
                                                  const std::shared_ptr<IMission>& mission) {
  // A null mission or one of another kind fails the cast and leaves the queue as it was.
  if (auto story = std::dynamic_pointer_cast<StoryMission>(mission))
    queue.Add(std::make_shared<PlayStoryMissionCommand>(std::move(story)));
}

void MissionsView::HudHook::QueueShowMissionInfo(CommandQueue& queue,
                                                 const std::shared_ptr<IMission>& mission) {
  // The screen is looked up when the command runs, not when it is queued, so a missing screen is
  // skipped at that moment. It goes in ahead of the update so that the screen is told to show
  // before its content is refreshed.
  queue.Add(std::make_shared<ActionCommand>([] {
    if (MissionInfoSceneController* screen = MissionInfoSceneController::Get()) screen->Show();
  }));
  queue.Add(std::make_shared<UpdateMissionInfoCommand>(mission));
}

void MissionsView::HudHook::QueueUpdateMissionsView(CommandQueue& queue) {
  // Made when it runs, so it sees the HUD as it is then.
  queue.Add(std::make_shared<ActionCommand>([] { UpdateMissionsViewCommand().Execute(); }));
}

void MissionsView::HudHook::QueueSetupMissionsView(CommandQueue& queue) {
  queue.Add(std::make_shared<SetupMissionsViewCommand>(view_));
}

void MissionsView::HudHook::QueueCheckForEndOfContent(CommandQueue& queue) {
  queue.Add(std::make_shared<CheckForEndOfContentCommand>());
}

void MissionsView::HudHook::ScrollMissionsViewToBottom() {
  // The scroll waits a frame, so this returns before the list has moved.
  SafeFireAndForget(view_->ScrollToBottom());
}

void MissionsView::HudHook::AddMissionsViewListeners(std::function<void()> onOpen,
                                                     std::function<void()> onClose) {
  // Keeps the handler it adds, since that same handler has to be given to Remove later. Calls add
  // up: a second pair of listeners joins the first.
  openHandlers_.push_back(platform::Event<>::Handler::FromLambda(std::move(onOpen)));
  view_->onOpen.Add(openHandlers_.back());
  closeHandlers_.push_back(platform::Event<>::Handler::FromLambda(std::move(onClose)));
  view_->onClose.Add(closeHandlers_.back());
}

// Takes off all listeners added through this hook, whoever added them. A second call finds both
// lists empty and does nothing, so the HUD may call it before OnDestroy does.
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
    // Counting down keeps the indices still to visit valid even if a child leaves the container at
    // once.
    for (int i = missionsContainer->childCount() - 1; i >= 0; --i)
      platform::Object::Destroy(&missionsContainer->GetChild(i)->gameObject());
  }
  // A handler built from object and method can be built again in OnDestroy to take it off, so it
  // needs no field, unlike the lambda handlers of the HUD hook.
  if (openButton) openButton->onClick.Add(platform::Event<>::Handler::From(this, &MissionsView::Open));
  if (closeButton) closeButton->onClick.Add(platform::Event<>::Handler::From(this, &MissionsView::Close));
  // A double a test installed first stays in place.
  if (!Hook<IHudMissionsHook>::IsSet()) Hook<IHudMissionsHook>::Set(&hudHook_);
  if (!Hook<IMissionsViewHook>::IsSet()) Hook<IMissionsViewHook>::Set(&viewHook_);
  if (NotificationFlagService* flags = NotificationFlagService::TryGet()) flags->RegisterConsumer(*this);
}

void MissionsView::Start() {
  isOpen_ = false;
  // This runs the whole folding path, so listeners already on onClose hear one close at start
  // although nothing was open.
  Close();
}

void MissionsView::OnDestroy() {
  if (openButton) openButton->onClick.Remove(platform::Event<>::Handler::From(this, &MissionsView::Open));
  if (closeButton) closeButton->onClick.Remove(platform::Event<>::Handler::From(this, &MissionsView::Close));
  hudHook_.RemoveMissionsViewListeners();
  // Both hooks are members of this view, so a pointer left registered would dangle once the view
  // is gone. ResetIf is handed the view's own hook, so that a double installed by a test is not
  // the one withdrawn.
  Hook<IHudMissionsHook>::ResetIf(&hudHook_);
  Hook<IMissionsViewHook>::ResetIf(&viewHook_);
  if (NotificationFlagService* flags = NotificationFlagService::TryGet()) flags->DeregisterListener(*this);
}

// The current state is not checked: opening an open panel plays the sound and raises onOpen again.
// Close repeats its event in the same way, but plays no sound.
void MissionsView::Open() {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_popup);
  ShowOpen(true);
  onOpen.Invoke();
}

void MissionsView::Close() {
  ShowOpen(false);
  onClose.Invoke();
}

void MissionsView::SetMissionsCount(int count, int collectableCount) {
  if (!counterLabel) return;
  // One collectable mission is enough to replace the total. With 5 on display and 2 collectable
  // the label starts with 2; with none collectable it reads 5.
  if (collectableCount >= 1) {
    const std::string checkmark = UiViewHelper::FormatIcon(
        interfaceConfig != nullptr ? interfaceConfig->CheckmarkSpriteName() : "", true, false);
    counterLabel->set_text(std::to_string(collectableCount) + checkmark);
  } else {
    counterLabel->set_text(std::to_string(count));
  }
}

void MissionsView::ToggleCounterHighlight(bool state) {
  if (counterBackground)
    counterBackground->set_color(state ? counterBackgroundColorHighlight : counterBackgroundColorDefault);
  if (counterLabel) counterLabel->set_color(state ? counterLabelColorHighlight : counterLabelColorDefault);
  // Compares with the state from the previous call, so hasHighlight_ has to be stored after this
  // line. Stored before it, the test could not succeed and the pulse would not play.
  if (state && !hasHighlight_) PlayPulseAnimation();
  hasHighlight_ = state;
}

void MissionsView::Setup(std::function<void()> beginDragAction, std::function<void()> endDragAction) {
  // A later call replaces both actions. Empty ones are allowed, because the drag methods test them
  // before calling.
  beginDragAction_ = std::move(beginDragAction);
  endDragAction_ = std::move(endDragAction);
}

void MissionsView::OnBeginDrag() {
  if (beginDragAction_) beginDragAction_();
}

void MissionsView::OnEndDrag() {
  if (endDragAction_) endDragAction_();
}

void MissionsView::OnNotificationFlagChanged(std::string_view flag, bool value) {
  // Changes of other flags end here, so they can neither show nor hide the badge.
  if (flag != NotificationFlagService::DAILY_MISSION_REFRESHED_NOTIFICATION) return;
  if (notificationBadge) notificationBadge->SetActive(value);
}

platform::async::Task<> MissionsView::ScrollToBottom() {
  // The pointer is copied into the coroutine before the wait and only the copy is used after it,
  // so the task does not touch the view, which may be destroyed in that frame. The copy is tested
  // after the wait because the list may be gone too. Position 0 is the bottom, where the sort puts
  // the best cards.
  const platform::Ptr<platform::ui::ScrollRect> scroll = scrollRect;
  co_await platform::async::NextFrame();
  if (scroll) scroll->set_verticalNormalizedPosition(0);
}

void MissionsView::LateUpdate() {
  if (isOpen_) ApplyCardEffects();
}

void MissionsView::ApplyCardEffects() {
  for (auto& [id, card] : cards_) {
    // An entry can outlast its card until the next cleanup, so empty pointers are passed over.
    if (card) ApplyCardEffect(*card);
  }
}

// Turns the card's height in the viewport into a ratio and reads the four curves there. With the
// curves from BuildMissionsView and a viewport 1180 high, a card at 590 gives 0.5 and stands
// upright at full size; at 1180 it gives 1, so scale 0.85, tilt 6 degrees, shift -24 and opacity
// 0.3.
void MissionsView::ApplyCardEffect(AMissionCardController& card) const {
  platform::ui::RectTransform* root = card.RootTransform();
  if (root == nullptr || !scrollRect) return;
  platform::ui::RectTransform& viewport = scrollRect->viewRect();
  const platform::Vector3 world = root->position();
  platform::Vector2 local;
  // With a null camera the world position is taken as a screen point, which fits a canvas drawn
  // straight onto the screen. A failed conversion gives 0, so the card is treated as lying on the
  // bottom edge.
  const float y = platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                      viewport, {world.x, world.y}, nullptr, local)
                      ? local.y
                      : 0.0f;
  const float height = viewport.rect().height;
  // A viewport without height gives 0 instead of a division by zero. Cards scrolled past the edges
  // give ratios below 0 or above 1; nothing limits them here.
  const float ratio = height != 0 ? y / height : 0.0f;
  // Must be read before the new scale is written, because the snap test compares the two. Going
  // from 0.97 to 1 plays the sound; the next frame has 1 before and after and stays silent.
  const float previousScale = root->localScale().x;
  const float scale = scaleCurve.Evaluate(ratio);
  root->set_localRotation(platform::Quaternion::Euler(0, 0, rotationCurve.Evaluate(ratio)));
  root->set_localScale({scale, scale, scale});
  root->set_anchoredPosition({offsetCurve.Evaluate(ratio), 0});
  if (platform::ui::CanvasGroup* group = card.CanvasGroup()) group->alpha = opacityCurve.Evaluate(ratio);
  if (platform::Mathf::Approximately(scale, 1) && previousScale < 1) {
    if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_snap);
  }
}

void MissionsListDragRelay::OnBeginDrag(platform::ui::PointerEventData& /*eventData*/) {
  if (view) view->OnBeginDrag();
}

void MissionsListDragRelay::OnEndDrag(platform::ui::PointerEventData& /*eventData*/) {
  if (view) view->OnEndDrag();
}

void MissionsView::ShowOpen(bool isOpen) {
  if (openButton) openButton->gameObject().SetActive(!isOpen);
  if (closeButton) closeButton->gameObject().SetActive(isOpen);
  if (canvasGroup) {
    // Turning off interactable stops the controls in the list, and turning off blocksRaycasts lets
    // touches through to what lies behind it. The list object stays active, so folding by itself
    // destroys no cards.
    canvasGroup->interactable = isOpen;
    canvasGroup->blocksRaycasts = isOpen;
    // Folded, the list is out of sight as well as out of reach.
    canvasGroup->alpha = isOpen ? 1.0f : 0.0f;
  }
  isOpen_ = isOpen;
}

MissionsView& BuildMissionsView(GameObject& place) {
  auto& view = place.AddComponent<MissionsView>();
  // Without this configuration interfaceConfig stays null, which SetMissionsCount allows for. The
  // view holds only a pointer, so the loaded configuration has to outlive it.
  if (ConfigService* configs = ConfigService::TryGet();
      configs != nullptr && configs->Has<InterfaceConfig>("InterfaceConfig"))
    view.interfaceConfig = &configs->Load<InterfaceConfig>();
  const ui::RectTransform& rect = ui::RectOf(place);
  const platform::Vector2 size = rect.sizeDelta();
  const platform::Vector2 centre = rect.anchoredPosition();
  // Sets the button flush with the left edge of the place: a width of 300 gives -150 + 60 = -90,
  // so the button covers -150 to -30.
  const platform::Vector2 buttonOffset{-size.x / 2 + BUTTON_SIZE.x / 2, 0};
  for (const bool open : {true, false}) {
    // Both buttons take the same spot, as ShowOpen keeps one of them active at a time.
    GameObject& object = SceneWidgets::Centred(place.transform(), open ? "OpenButton" : "CloseButton",
                                               BUTTON_SIZE, buttonOffset);
    object.AddComponent<ui::Image>().set_sprite(open ? "button_missions" : "button_back");
    (open ? view.openButton : view.closeButton) = &object.AddComponent<ui::Button>();
  }
  GameObject& counter = SceneWidgets::Centred(place.transform(), "Counter", COUNTER_SIZE,
                                              buttonOffset + platform::Vector2{BUTTON_SIZE.x / 2 - 8, -44});
  view.counterBackground = &MissionScreenWidgets::Picture(counter, "ui_panel", COUNTER_BACK);
  // The counter overlaps the lower right corner of the buttons. Without this, and the same setting
  // on its label and on the badge, it would catch taps meant for them.
  view.counterBackground->raycastTarget = false;
  ui::Text& counterText = SceneWidgets::CentredLabel(counter.transform(), "Label", 30);
  counterText.raycastTarget = false;
  view.counterLabel = &counterText;
  view.counterBackgroundColorDefault = COUNTER_BACK;
  view.counterBackgroundColorHighlight = COUNTER_BACK_HIGHLIGHT;
  view.counterLabelColorDefault = COUNTER_INK;
  view.counterLabelColorHighlight = COUNTER_INK_HIGHLIGHT;
  GameObject& badge = SceneWidgets::Centred(place.transform(), "NotificationBadge", {36, 36},
                                            buttonOffset + platform::Vector2{BUTTON_SIZE.x / 2 - 8, 44});
  MissionScreenWidgets::Picture(badge, "ui_panel", BADGE).raycastTarget = false;
  badge.SetActive(false);
  view.notificationBadge = &badge;

  // The cards bend away and fade towards both ends of the list, full size at its middle.
  view.rotationCurve = Curve({{0, -6, 12, 12}, {0.5f, 0, 12, 12}, {1, 6, 12, 12}});
  // Scale and shift start at twice their average slope and flatten to 0 at the middle, so cards
  // change fastest near the ends and settle gently. At ratio 0.25 the scale is 0.9625, the shift
  // -6 and the tilt, which runs straight, -3 degrees.
  view.scaleCurve = Curve({{0, 0.85f, 0, 0.6f}, {0.5f, 1, 0, 0}, {1, 0.85f, -0.6f, 0}});
  view.offsetCurve = Curve({{0, -24, 0, 96}, {0.5f, 0, 0, 0}, {1, -24, -96, 0}});
  view.opacityCurve =
      Curve({{0, 0.3f, 4.67f, 4.67f}, {0.15f, 1, 0, 0}, {0.85f, 1, 0, 0}, {1, 0.3f, -4.67f, 0}});

  // The list hangs under the buttons along the left edge of the screen, wherever the place sits.
  const float screenLeft = -static_cast<float>(platform::Screen::width()) / 2;
  // Subtracting centre.x turns a position counted from the middle of the screen into one relative
  // to the place. On a screen 1080 wide with the place at x 0 this gives -540 + 10 + 150 = -380,
  // so the list's left edge is at -530. For a place 120 high, y is -60 - 180 - 590 = -830, which
  // puts the top of the list at -240.
  const platform::Vector2 listCentre{screenLeft + SCREEN_EDGE_MARGIN + LIST_WIDTH / 2 - centre.x,
                                     -size.y / 2 - LIST_GAP_BELOW_PLACE - LIST_HEIGHT / 2};
  GameObject& list =
      SceneWidgets::Centred(place.transform(), "MissionsList", {LIST_WIDTH, LIST_HEIGHT}, listCentre);
  // The back takes raycasts so that a drag starting in a gap between cards still reaches the list.
  MissionScreenWidgets::Picture(list, "ui_panel", LIST_BACK).raycastTarget = true;
  view.canvasGroup = &list.AddComponent<ui::CanvasGroup>();
  auto& scroll = list.AddComponent<ui::ScrollRect>();
  scroll.horizontal = false;
  list.AddComponent<MissionsListDragRelay>().view = &view;
  view.scrollRect = &scroll;
  // Heights in the viewport count from its bottom edge, as the card effect reads them.
  GameObject& viewport = SceneWidgets::UiStretched(list.transform(), "Viewport");
  ui::RectOf(viewport).set_pivot({0.5f, 0});
  viewport.AddComponent<ui::RectMask2D>();
  scroll.viewport = &ui::RectOf(viewport);
  GameObject& container = ui::CreateUiObject("MissionsContainer", &viewport.transform());
  ui::RectTransform& content = ui::RectOf(container);
  // Pinned to the top of the viewport with its pivot there too, so the content grows downwards as
  // cards are added.
  content.set_anchorMin({0, 1});
  content.set_anchorMax({1, 1});
  content.set_pivot({0.5f, 1});
  // Only a starting height: the size fitter replaces it with what the cards need. Two cards 100
  // high take 16 + 100 + 14 + 100 + 16 = 246.
  content.set_sizeDelta({0, LIST_HEIGHT});
  content.set_anchoredPosition({0, 0});
  auto& layout = container.AddComponent<ui::VerticalLayoutGroup>();
  layout.padding = {0, 0, 16, 16};
  layout.spacing = 14;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  // With expanding and size control off, the layout places the cards but leaves each at its own
  // size.
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  container.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &content;
  view.missionsContainer = &container.transform();
  return view;
}

}  // namespace hollin
