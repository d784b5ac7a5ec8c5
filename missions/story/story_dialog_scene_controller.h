#pragma once
// The story dialog scene "StoryDialog": one speech bubble at a time over everything, with a full-screen
// button that completes the typing or closes the bubble. Loaded on the first dialog of a story and
// kept; its UI state is None, so it never changes the UI stack. ShowStory completes when the player
// closed the bubble, or ends with a cancellation when the scene view is destroyed. While a bubble is
// shown only the dialog button is enabled among the tutorial-managed controls; after it closed they are
// all disabled (the story re-enables them when it ends).

#include <string>

#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_controller.h"
#include "missions/story/tutorial_story_settings.h"
#include "platform/async/task.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class ClickableButton;
class IClickable;
class StoryDialogSceneView;
class StoryView;

class StoryDialogSceneController final
    : public ASceneController<StoryDialogSceneController, StoryDialogSceneView> {
 public:
  // Over the mission info screen and the HUD.
  static constexpr int SORTING_ORDER = 20000;

  void Awake() override;
  // Throws for a template that is not a prefab or has no StoryView.
  platform::async::Task<> ShowStory(platform::PrefabReference viewTemplate, bool showBackground,
                                    std::string storyLoca, AudioVoiceType voiceType, float pitch);
  StoryView* CurrentStoryView() const { return storyView.get(); }
  bool storyPresentationIsFinished = false;

 protected:
  void OnDispose() override;

 private:
  void OnDialogButtonClick(IClickable& clickable);
  void CloseBubble(StoryDialogSceneView& view);

  platform::Ptr<StoryView> storyView;
  bool listening_ = false;
};

class StoryDialogSceneView final
    : public AnimatedSceneView<StoryDialogSceneView, StoryDialogSceneController> {
 public:
  platform::Ptr<platform::ui::RectTransform> dialogViewContainer;
  platform::Ptr<platform::ui::Image> dialogViewBackground;
  platform::Ptr<ClickableButton> dialogButton;

  platform::ui::RectTransform* DialogViewContainer() const { return dialogViewContainer.get(); }
  platform::ui::Image* DialogViewBackground() const { return dialogViewBackground.get(); }
  ClickableButton* DialogButton() const { return dialogButton.get(); }
};

}  // namespace hollin
