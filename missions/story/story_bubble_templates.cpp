// The bubble templates of the stories: the mayor's bubble at the bottom of the screen, her portrait on
// the left and the text typed beside it.

#include "missions/info/mission_screen_widgets.h"
#include "missions/story/story_view.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/tween/transform_shortcuts.h"
#include "platform/typewriter/typewriter_text.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using Widgets = MissionScreenWidgets;

constexpr float POP_SECONDS = 0.25f;

// The anchor doubles as the pivot, so position is the offset between the same point on parent and
// child. With {0, 0.5} and {40, 0} the child's left edge sits 40 units inside the parent's left
// edge, centred vertically.
ui::RectTransform& Place(GameObject& object, platform::Vector2 anchor, platform::Vector2 size,
                         platform::Vector2 position) {
  ui::RectTransform& rect = ui::RectOf(object);
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_pivot(anchor);
  rect.set_sizeDelta(size);
  rect.set_anchoredPosition(position);
  return rect;
}

// StoryView has to sit on the returned root itself, because ShowStory looks for it there and
// rejects the template otherwise.
GameObject& BuildStoryBubbleMayor(platform::Transform* parent) {
  // The root stretches over the dialog's container (its size delta is reset to zero there).
  GameObject& root = ui::CreateUiObject("StoryBubbleMayor", parent);
  ui::RectTransform& rootRect = ui::RectOf(root);
  rootRect.set_anchorMin({0, 0});
  rootRect.set_anchorMax({1, 1});

  GameObject& bubble = ui::CreateUiObject("Bubble", &root.transform());
  // The bottom edge is 220 units above the root's, so the panel spans heights 220 to 640.
  Place(bubble, {0.5f, 0}, {1000, 420}, {0, 220});
  Widgets::Picture(bubble, "ui_panel");

  GameObject& portrait = ui::CreateUiObject("Portrait", &bubble.transform());
  Place(portrait, {0, 0.5f}, {260, 260}, {40, 0});
  Widgets::Picture(portrait, "story_mayor_portrait");

  GameObject& text = ui::CreateUiObject("Text", &bubble.transform());
  // Measured across the 1000 wide panel, the text covers 320 to 960 and the portrait 40 to 300,
  // which leaves a gap of 20 between them.
  Place(text, {1, 0.5f}, {640, 340}, {-40, 0});
  ui::Text& label = Widgets::Label(text, 44);
  label.set_alignment(ui::TextAlignment::Left);

  auto& writer = text.AddComponent<platform::typewriter::TypewriterText>();
  writer.label = &label;
  auto& view = root.AddComponent<StoryView>();
  view.typeWriter = &writer;
  view.isAllowedToSkipDialog = true;
  // ShowStory starts the animation only for this type; with another one it would not run the
  // handler below.
  view.animationType = AnimationType::AnimateOnStart;
  view.typeWriterConfig = "StoryTypeWriterConfig";
  // The panel is scaled, not the stretched root. Its pivot is its bottom centre, so it grows
  // upwards and sideways from there.
  platform::Transform* pop = &bubble.transform();
  view.animate += platform::Event<>::Handler::FromLambda([pop] {
    pop->set_localScale({0.85f, 0.85f, 1});
    platform::tween::DOScale(*pop, 1.0f, POP_SECONDS);
  });
  return root;
}

PLATFORM_PREFAB("StoryBubbleMayor", &BuildStoryBubbleMayor);

}  // namespace

}  // namespace hollin
