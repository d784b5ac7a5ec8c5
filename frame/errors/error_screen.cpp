/*
 * Builds the hidden error scene and turns a logged exception into an event, a crash report, a
 * countdown and a reload. Awake registers the log listener, which calls Open; from then on Update
 * advances the timer and redraws the text until the delay is over. While open_ is set further
 * exceptions are ignored, and reloaded_ stops Update from asking for a second reload.
 */
#include "frame/errors/error_screen.h"

#include <cmath>

#include "frame/boot/boot_scene_controller.h"
#include "frame/scenes/scene_widgets.h"
#include "platform/canvas/text.h"
#include "platform/cloud/crash_reports.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/text/format.h"
#include "platform/engine/time.h"

namespace hollin {

namespace {

// Drawn above every other scene.
constexpr int ERROR_SORTING_ORDER = 32000;

void BuildErrorScene(platform::Scene& /*scene*/) {
  auto& root = SceneWidgets::CanvasRoot("Error", ERROR_SORTING_ORDER);
  auto& screenObject =
      SceneWidgets::FullScreenPanel(root.transform(), "ErrorScreen", {0.12f, 0.1f, 0.14f, 0.96f});
  // The component sits on the root, not on the panel switched off below, so hiding the panel
  // leaves the component's own object active.
  auto& errorScreen = root.AddComponent<ErrorScreen>();
  errorScreen.screen = &screenObject;
  errorScreen.label = &SceneWidgets::CentredLabel(screenObject.transform(), "Info", 36);
  screenObject.SetActive(false);
}

PLATFORM_SCENE("Error", &BuildErrorScene);

}  // namespace

ITrackingHook::Parameters ErrorScreen::ExceptionParameters(std::string_view message, std::string_view stack) {
  ITrackingHook::Parameters parameters;
  parameters.emplace_back("message", std::string(message.substr(0, MAX_PARAMETER_VALUE_LENGTH)));
  // A stack of 250 characters gives stack0 and stack1 with 100 each and stack2 with 50; an empty
  // stack adds nothing.
  for (std::size_t start = 0, index = 0; start < stack.size(); start += MAX_PARAMETER_VALUE_LENGTH, ++index) {
    parameters.emplace_back(platform::Format("stack{0}", index),
                            std::string(stack.substr(start, MAX_PARAMETER_VALUE_LENGTH)));
  }
  return parameters;
}

int ErrorScreen::SecondsLeft() const {
  if (!open_) return 0;
  // With 3.2 seconds elapsed, 1.8 remain and 2 is shown; the clamp keeps a late frame from giving
  // a negative number.
  return static_cast<int>(std::ceil(std::max(0.0f, RELOAD_DELAY_SECONDS - elapsed_)));
}

void ErrorScreen::Awake() {
  listener_ = platform::Debug::AddListener(
      [this](std::string_view message, std::string_view stack, platform::LogType type) {
        if (type != platform::LogType::Exception || open_ || platform::Application::isDevelopmentBuild())
          return;
        Open(message, stack);
      });
}

void ErrorScreen::OnDestroy() {
  // The listener captures this object, so it must not outlive it.
  platform::Debug::RemoveListener(listener_);
}

void ErrorScreen::Open(std::string_view message, std::string_view stack) {
  // Set before the tracking and report calls, so an exception logged during them does not open the
  // screen again.
  open_ = true;
  elapsed_ = 0;
  Hook<ITrackingHook>::Get().TrackEvent(EXCEPTION_EVENT, ExceptionParameters(message, stack));
  platform::cloud::CrashReports::RecordException(EXCEPTION_EVENT, message, stack, true);
  if (screen != nullptr) screen->SetActive(true);
  Refresh();
}

void ErrorScreen::Update() {
  if (!open_ || reloaded_) return;
  // Unscaled: a paused game time must not hold the reload back.
  elapsed_ += platform::Time::unscaledDeltaTime;
  if (elapsed_ >= RELOAD_DELAY_SECONDS) {
    reloaded_ = true;
    BootSceneController::Reload();
    return;
  }
  Refresh();
}

void ErrorScreen::Refresh() {
  const ITrackingHook& tracking = Hook<ITrackingHook>::Get();
  // The user id stays off the screen: it is player data.
  text_ = platform::Format("{0} {1}\n{2}", Hook<ILocalizationHook>::Get().Translate(INFO_KEY), SecondsLeft(),
                           tracking.BuildVersion());
  if (label != nullptr) label->set_text(text_);
}

}  // namespace hollin
