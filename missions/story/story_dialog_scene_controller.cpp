/*
 * Builds the dialog scene and runs one speech bubble at a time in it. ShowStory opens the scene,
 * puts an instance of the template into the container, gives it its text and then waits for
 * storyPresentationIsFinished, which the dialog button's click handler sets. Both sides share
 * storyView, the bubble on show. Awake has to have connected the button before that, since no
 * other method of the controller sets the flag to true.
 */
#include "missions/story/story_dialog_scene_controller.h"

#include <stdexcept>
#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_widgets.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/story/story_view.h"
#include "platform/async/awaiters.h"
#include "platform/async/destroy_token.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "tutorial/i_tutorial_story_hook.h"
#include "ui/clickables/buttons_manager.h"
#include "ui/clickables/clickable_button.h"
#include "ui/localization/localization_service.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

constexpr platform::Color DIM{0, 0, 0, 0.45f};

void BuildStoryDialogScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("StoryDialog", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<StoryDialogSceneView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  view.sortOrderOverride = StoryDialogSceneController::SORTING_ORDER;
  view.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  view.hideOnAwake = true;

  GameObject& background = SceneWidgets::UiStretched(root.transform(), "Background");
  view.dialogViewBackground = &MissionScreenWidgets::Picture(background, "", DIM);

  // Over the whole screen, so a tap anywhere reaches the bubble; see-through.
  GameObject& button = SceneWidgets::UiStretched(root.transform(), "DialogButton");
  button.AddComponent<ui::Image>().set_color({0, 0, 0, 0});
  button.AddComponent<ui::Button>();
  view.dialogButton = &button.AddComponent<ClickableButton>();
  // Button and container start inactive. ShowStory switches both on and CloseBubble switches them
  // off, so the full-screen button takes no taps between dialogs.
  button.SetActive(false);

  GameObject& container = SceneWidgets::UiStretched(root.transform(), "DialogViewContainer");
  view.dialogViewContainer = &ui::RectOf(container);
  container.SetActive(false);
}

PLATFORM_SCENE("StoryDialog", &BuildStoryDialogScene);

// Asked for anew at each use and possibly null, so both callers test the result.
ButtonsManager* TutorialButtons() {
  return Hook<ITutorialStoryHook>::Get().GetButtonsManager();
}

}  // namespace

// listening_ keeps a repeated call from adding the handler twice, which would run it twice for one
// tap. If the view or button is not there yet, the flag stays false and a later call can still
// connect it.
void StoryDialogSceneController::Awake() {
  StoryDialogSceneView* view = View();
  if (view == nullptr || !view->dialogButton || listening_) return;
  view->dialogButton->AddOnClick(
      IClickable::ClickHandler::From(this, &StoryDialogSceneController::OnDialogButtonClick));
  listening_ = true;
}

// The handler is built again from the same object and method to be found for removal, so this pair
// has to match the one in Awake.
void StoryDialogSceneController::OnDispose() {
  StoryDialogSceneView* view = View();
  if (!listening_ || view == nullptr || !view->dialogButton) return;
  view->dialogButton->RemoveOnClick(
      IClickable::ClickHandler::From(this, &StoryDialogSceneController::OnDialogButtonClick));
  listening_ = false;
}

// One call at a time: the container, storyView and the finished flag are shared, so a second call
// made during the wait would take the first one's bubble away.
platform::async::Task<> StoryDialogSceneController::ShowStory(platform::PrefabReference viewTemplate,
                                                              bool showBackground, std::string storyLoca,
                                                              AudioVoiceType voiceType, float pitch) {
  StoryDialogSceneView* view = View();
  if (view == nullptr || !view->dialogViewContainer || !view->dialogButton)
    throw std::runtime_error("StoryDialog: the scene has no dialog container or dialog button.");
  if (!IsOpen()) Show();

  // The container, emptied: a bubble left by a dialog that ended early goes.
  platform::Transform& container = *view->dialogViewContainer;
  MissionScreenWidgets::DestroyChildren(container);
  // Still true from the previous dialog when that one was closed by a tap; without the reset the
  // wait below would end at once.
  storyPresentationIsFinished = false;
  view->dialogButton->gameObject().SetActive(true);
  container.gameObject().SetActive(true);
  if (view->dialogViewBackground) view->dialogViewBackground->set_enabled(showBackground);

  const platform::Prefab* prefab = platform::Prefab::Find(viewTemplate.name);
  GameObject* bubble = prefab != nullptr ? platform::Object::Instantiate(*prefab, &container) : nullptr;
  StoryView* story = bubble != nullptr ? bubble->GetComponent<StoryView>() : nullptr;
  // An unknown template and one without a StoryView both end here. storyView does not point to the
  // new instance yet, so CloseBubble would not remove it and it is destroyed separately. Closing
  // before the throw keeps the full-screen button from staying active after the failure.
  if (story == nullptr) {
    if (bubble != nullptr) platform::Object::Destroy(bubble);
    CloseBubble(*view);
    throw std::runtime_error("StoryDialog: the bubble template \"" + viewTemplate.name +
                             "\" is no prefab with a StoryView.");
  }
  storyView = story;
  story->ResetScaleAndPosition();
  const LocalizationService* texts = LocalizationService::TryGet();
  // Without a localization service the key itself is shown as the text.
  story->SetLabel(texts != nullptr ? texts->GetLocalizedText(storyLoca) : storyLoca, voiceType, pitch);
  if (story->AnimationType() == AnimationType::AnimateOnStart) story->Animate();
  if (ButtonsManager* buttons = TutorialButtons()) buttons->EnableOnly(*view->dialogButton);

  // The condition is polled in the update loop. If the view is destroyed first, the token ends the
  // wait with a cancellation that leaves this method before CloseBubble could use the view.
  platform::async::Task<> closed =
      platform::async::WaitUntil([this] { return storyPresentationIsFinished; }, platform::Timing::Update,
                                 platform::async::GetCancellationTokenOnDestroy(view->gameObject()));
  co_await closed;
  CloseBubble(*view);
}

// Shared by the normal end and the failing template, so there may be no bubble in storyView. The
// view's parts are tested one by one for the same reason: whatever is still there gets switched
// off.
void StoryDialogSceneController::CloseBubble(StoryDialogSceneView& view) {
  if (ButtonsManager* buttons = TutorialButtons()) buttons->DisableAll();
  if (StoryView* bubble = storyView.get()) platform::Object::Destroy(&bubble->gameObject());
  storyView.reset();
  if (view.dialogButton) view.dialogButton->gameObject().SetActive(false);
  if (view.dialogViewContainer) view.dialogViewContainer->gameObject().SetActive(false);
}

// The typing is completed first, then the bubble decides whether this same tap may close it. If it
// may not, the flag stays false and the next tap asks again. With no bubble on show, a tap simply
// ends the wait.
void StoryDialogSceneController::OnDialogButtonClick(IClickable& /*clickable*/) {
  if (StoryView* bubble = storyView.get()) {
    bubble->FinishDisplay();
    if (!bubble->CanContinue()) return;
  }
  storyPresentationIsFinished = true;
}

}  // namespace hollin
