// The pin template "MissionPin", as a designer would have built it: a world-space canvas with the
// three looks stacked in the pin's root, a label under them and a tap area.

#include "frame/scenes/scene_widgets.h"
#include "missions/info/countdown_text.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/pins/mission_pin_view.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/relays/set_pointer_events.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

constexpr platform::Vector2 PIN_SIZE{2, 2};
constexpr platform::Color RING_BACK{0.3f, 0.22f, 0.15f, 0.6f};
constexpr platform::Color RING_FILL{0.45f, 0.72f, 0.3f, 1};

// Files each icon in two lists, because the view swaps sprites by step kind and tints by
// completeness. The complete multi-step icon, for instance, lands in multiStepIcons and
// completeIcons. The ring images are not made here, so SetColors never tints them.
ui::Image& Icon(platform::Transform& parent, const char* name, const char* sprite, MissionPinView& pin,
                bool multi, bool complete) {
  GameObject& part = SceneWidgets::Centred(parent, name, PIN_SIZE);
  ui::Image& image = MissionScreenWidgets::Picture(part, sprite);
  // Taps belong to the ClickInput area alone; a picture that caught them would sit between the
  // finger and that area.
  image.raycastTarget = false;
  (multi ? pin.multiStepIcons : pin.singleIcons).push_back(&image);
  (complete ? pin.completeIcons : pin.incompleteIcons).push_back(&image);
  return image;
}

// Wires by hand the references the view works with. The view skips most parts that are null, so a
// part left unassigned here shows up as a look that does not change, not as an error.
GameObject& BuildMissionPin(platform::Transform* parent) {
  GameObject& object = ui::CreateUiObject(MissionPinView::PREFAB, parent);
  ui::RectOf(object).set_sizeDelta(PIN_SIZE);
  auto& canvas = object.AddComponent<ui::Canvas>();
  canvas.renderMode = ui::RenderMode::WorldSpace;
  // Has to sit on the canvas's own object, where the view's Awake looks for it; without it the
  // fades return at once.
  object.AddComponent<ui::CanvasGroup>();
  auto& pin = object.AddComponent<MissionPinView>();
  pin.canvas = &canvas;
  // Two nested transforms keep two scales apart: Update writes the one by distance to Scale,
  // SetState the one by group size to Root. They multiply, so 0.8 and 1.5 give 1.2.
  GameObject& scaled = SceneWidgets::UiStretched(object.transform(), "Scale");
  pin.scaleTransform = &scaled.transform();
  GameObject& root = SceneWidgets::UiStretched(scaled.transform(), "Root");
  pin.root = &root.transform();

  pin.incompleteTransform =
      &Icon(root.transform(), "Incomplete", "pin_incomplete", pin, false, false).gameObject();
  pin.completeTransform = &Icon(root.transform(), "Complete", "pin_complete", pin, false, true).gameObject();
  // One pass for each completeness, since the two multi-step looks differ only in names and
  // sprites.
  for (const bool complete : {false, true}) {
    GameObject& multi =
        SceneWidgets::Centred(root.transform(), complete ? "CompleteMulti" : "IncompleteMulti", PIN_SIZE);
    MissionScreenWidgets::Picture(multi, "ui_panel", RING_BACK).raycastTarget = false;
    ui::Image& ring = MissionScreenWidgets::Picture(SceneWidgets::UiStretched(multi.transform(), "Fill"),
                                                    "ui_panel", RING_FILL);
    ring.raycastTarget = false;
    // The radial fill is what turns the view's fill amount into an arc: 0.25 shows a quarter of
    // the circle.
    ring.set_type(ui::ImageType::Filled);
    ring.set_fillMethod(ui::FillMethod::Radial360);
    // Both rings share one list, so SetState fills the hidden one too.
    pin.progressFills.push_back(&ring);
    Icon(multi.transform(), "Icon", complete ? "pin_multi_complete" : "pin_multi_incomplete", pin, true,
         complete);
    (complete ? pin.completeMultiStepsTransform : pin.incompleteMultiStepsTransform) = &multi;
  }
  GameObject& time = SceneWidgets::Centred(root.transform(), "TimeProgress", {4, 2});
  MissionScreenWidgets::Picture(time, "pin_time").raycastTarget = false;
  // At 0.8 high and centred on -1.4 the text spans -1.8 to -1.0, directly below the 2-high panel.
  GameObject& countdown = SceneWidgets::Centred(time.transform(), "Countdown", {4, 0.8f}, {0, -1.4f});
  auto& countdownText = countdown.AddComponent<CountdownText>();
  countdownText.label = &MissionScreenWidgets::Label(countdown, 0.5f);
  pin.countdownLabel = &countdownText;
  // Stays hidden until a countdown state switches it on through ShowParts.
  time.SetActive(false);
  pin.timeProgressTransform = &time;

  // A child of the pin's object rather than of Scale, so neither scale changes the label's size.
  // The same holds for the tap area below.
  GameObject& label = SceneWidgets::Centred(object.transform(), "Label", {4, 0.8f}, {0, -1.6f});
  pin.label = &MissionScreenWidgets::Label(label, 0.5f);
  pin.label->raycastTarget = false;
  label.SetActive(false);

  GameObject& tap = SceneWidgets::Centred(object.transform(), "ClickInput", PIN_SIZE);
  // Alpha zero keeps the area unseen while it still receives raycasts.
  MissionScreenWidgets::Picture(tap, "ui_panel", {1, 1, 1, 0}).raycastTarget = true;
  pin.clickInputTransform = &ui::RectOf(tap);
  pin.pointerEvents = &tap.AddComponent<SetPointerEvents>();

  // The same sprites the icons were built with. SetIcons returns to these when a mission overrides
  // none, so a change to one set belongs in the other too.
  pin.incompleteSingleIcon = {"pin_incomplete"};
  pin.completeSingleIcon = {"pin_complete"};
  pin.incompleteMultiIcon = {"pin_multi_incomplete"};
  pin.completeMultiIcon = {"pin_multi_complete"};
  // The lower bound keeps a pin at 0.6 of its size when the target is right beside it; the class
  // default would shrink it to nothing.
  pin.scaleRange = {0.6f, 1};
  pin.maxDistance = 50;
  pin.fadeInOutDuration = 0.5f;
  pin.regularSortingLayerName = "Pins";
  pin.completedSortingLayerName = "PinsCompleted";
  // Widens the tap area from 2 to 3.6, nearly the full width of the 4-wide countdown panel.
  pin.timeProgressInputWidth = 3.6f;
  return object;
}

// The literal repeats MissionPinView::PREFAB, so the two have to change together.
PLATFORM_PREFAB("MissionPin", &BuildMissionPin);

}  // namespace

}  // namespace hollin
