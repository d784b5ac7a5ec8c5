/*
 * Shows a smoothed frame time and rate through one shared display object. Toggle creates it on the
 * first call and afterwards flips its active state; Update refreshes the text, and OnDestroy
 * forgets the instance.
 */
#include "frame/utils/fps_display.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/format.h"
#include "platform/engine/time.h"

namespace hollin {

namespace {
FpsDisplay* instance = nullptr;
}

FpsDisplay* FpsDisplay::Instance() {
  return instance;
}

void FpsDisplay::Toggle() {
  if (!platform::Application::isDevelopmentBuild()) return;
  if (instance != nullptr) {
    platform::GameObject& object = instance->gameObject();
    object.SetActive(!object.activeSelf());
    return;
  }
  auto& object = platform::GameObject::Create(OBJECT_NAME);
  auto& canvas = object.AddComponent<platform::ui::Canvas>();
  canvas.sortingOrder = 32000;  // above every scene
  auto& label = object.AddComponent<platform::ui::Text>();
  auto& display = object.AddComponent<FpsDisplay>();
  display.label = &label;
  platform::Object::DontDestroyOnLoad(object);
  instance = &display;
}

void FpsDisplay::Update() {
  // Unscaled time keeps the reading independent of the game's time scale.
  const float ms = static_cast<float>(platform::Time::unscaledDeltaTime) * 1000.0f;
  // The first frame is taken whole, since averaging from 0 would start far too low; later an
  // average of 16 ms and a 26 ms frame give 17 ms.
  averageMs_ = averageMs_ <= 0 ? ms : averageMs_ + (ms - averageMs_) * SMOOTHING;
  const float fps = averageMs_ > 0 ? 1000.0f / averageMs_ : 0;
  text_ = platform::Format("{0:0.0} ms ({1:0} fps)", averageMs_, fps);
  if (label != nullptr) label->set_text(text_);
}

void FpsDisplay::OnDestroy() {
  // Clearing the pointer lets the next Toggle create a new display instead of using a destroyed
  // one.
  if (instance == this) instance = nullptr;
}

}  // namespace hollin
