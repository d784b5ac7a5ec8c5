/*
 * Builds the screen shown during a simulated video and connects it to the ads SDK's state. Create
 * assembles a canvas from areas laid out as fractions of their parent and keeps the countdown text
 * for SetRemaining to update. The buttons call into the SDK's state, which holds its own pointer
 * to the overlay; OnDestroy clears that pointer.
 */
#include "platform/sdk/video_overlay.h"

#include <cmath>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/rewarded_sdk_state.h"

namespace platform::sdk {
namespace {

constexpr Color PANEL_COLOR{0, 0, 0, 0.85f};
constexpr Color CLOSE_COLOR{0.25f, 0.55f, 0.3f, 1};
constexpr Color FAIL_COLOR{0.65f, 0.2f, 0.2f, 1};
// Text heights as shares of the screen's height.
constexpr float TITLE_SIZE = 0.035f;
constexpr float COUNTDOWN_SIZE = 0.08f;
constexpr float BUTTON_TEXT_SIZE = 0.03f;

// Zero size delta and zero offset make the rectangle coincide with its anchors: {0.1, 0.12} to
// {0.45, 0.2} covers 35% of the parent's width and 8% of its height.
GameObject& Area(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax) {
  GameObject& object = ui::CreateUiObject(name, &parent);
  ui::RectTransform& rect = ui::RectOf(object);
  rect.set_anchorMin(anchorMin);
  rect.set_anchorMax(anchorMax);
  rect.set_sizeDelta({0, 0});
  rect.set_anchoredPosition({0, 0});
  return object;
}

ui::Text& Label(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, std::string text,
                float screenShare) {
  auto& label = Area(name, parent, anchorMin, anchorMax).AddComponent<ui::Text>();
  label.set_text(std::move(text));
  label.set_alignment(ui::TextAlignment::Center);
  // Worked out once, from the screen's height when the label is made: 0.035 of 1080 pixels is
  // 37.8, rounded to 38.
  label.set_fontSize(std::round(static_cast<float>(Screen::height()) * screenShare));
  label.set_color(Color::white());
  // Text lets the pointer through, so a press on a caption reaches the button's image.
  label.raycastTarget = false;
  return label;
}

ui::Button& MakeButton(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                       Color color) {
  GameObject& object = Area(name, parent, anchorMin, anchorMax);
  auto& image = object.AddComponent<ui::Image>();
  image.set_color(color);
  auto& button = object.AddComponent<ui::Button>();
  button.targetGraphic = &image;
  Label("Label", object.transform(), {0, 0}, {1, 1}, name, BUTTON_TEXT_SIZE);
  return button;
}

}  // namespace

VideoOverlay& VideoOverlay::Create(const std::string& placement) {
  GameObject& root = ui::CreateUiObject(OBJECT_NAME);
  Object::DontDestroyOnLoad(root);
  auto& canvas = root.AddComponent<ui::Canvas>();
  canvas.sortingOrder = SORTING_ORDER;
  root.AddComponent<ui::GraphicRaycaster>();
  // The panel takes every touch the buttons do not.
  Area("Panel", root.transform(), {0, 0}, {1, 1}).AddComponent<ui::Image>().set_color(PANEL_COLOR);
  Label("Placement", root.transform(), {0.05f, 0.7f}, {0.95f, 0.8f}, "Rewarded video: " + placement,
        TITLE_SIZE);
  auto& overlay = root.AddComponent<VideoOverlay>();
  overlay.countdown_ =
      &Label("Countdown", root.transform(), {0.05f, 0.45f}, {0.95f, 0.6f}, "", COUNTDOWN_SIZE);
  MakeButton("Close", root.transform(), {0.1f, 0.12f}, {0.45f, 0.2f}, CLOSE_COLOR)
      .onClick.Add(Event<>::Handler::FromLambda([] { RewardedSdk::Get().state_.CloseNow(); }));
  MakeButton("Fail", root.transform(), {0.55f, 0.12f}, {0.9f, 0.2f}, FAIL_COLOR)
      .onClick.Add(
          Event<>::Handler::FromLambda([] { RewardedSdk::Get().state_.FailNow("Failed by the player"); }));
  return overlay;
}

void VideoOverlay::SetRemaining(std::optional<double> seconds) {
  // Rounds up, so 2.1 seconds left reads 3, and an overdue close stays at 0. No value becomes -1,
  // which no real count can equal; it matches the field's initial value and the blank label from
  // Create.
  const int whole = seconds ? static_cast<int>(std::ceil(std::max(0.0, *seconds))) : -1;
  if (whole == shownSeconds_ || !countdown_) return;
  shownSeconds_ = whole;
  countdown_->set_text(whole < 0 ? "" : std::to_string(whole));
}

void VideoOverlay::OnDestroy() {
  auto& state = RewardedSdk::Get().state_;
  // A pointer that already names another overlay is left alone, so a late destruction cannot
  // detach its successor.
  if (state.overlay == this) state.overlay = nullptr;
}

}  // namespace platform::sdk
