#pragma once
// What the UI benchmarks share: a headless engine on a fake clock with a phone-sized screen, and boxes
// placed from their parent's lower-left corner.

#include <filesystem>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/standalone_input_module.h"
#include "platform/engine/clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace bench {

// The engine of one benchmark run: shut down, and its data folder removed, when it goes.
class UiBenchEngine {
 public:
  explicit UiBenchEngine(const std::string& name) {
    platform::Debug::SetConsoleEnabled(false);
    options_.clock = &clock_;
    options_.dataDir = std::filesystem::temp_directory_path() / ("hollin-bench-" + name);
    options_.useHostLocale = false;
    options_.device.screenWidth = 1080;
    options_.device.screenHeight = 2340;
    engine_ = &platform::Engine::Create(options_);
  }
  ~UiBenchEngine() {
    platform::Engine::Shutdown();
    std::filesystem::remove_all(options_.dataDir);
  }
  UiBenchEngine(const UiBenchEngine&) = delete;
  UiBenchEngine& operator=(const UiBenchEngine&) = delete;

  platform::Engine& engine() { return *engine_; }
  platform::FakeClock& clock() { return clock_; }

 private:
  platform::FakeClock clock_;
  platform::EngineOptions options_;
  platform::Engine* engine_ = nullptr;
};

inline platform::GameObject& Box(const std::string& name, platform::Transform& parent,
                                 platform::Vector2 center, platform::Vector2 size) {
  platform::GameObject& object = platform::ui::CreateUiObject(name, &parent);
  platform::ui::RectTransform& rect = platform::ui::RectOf(object);
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({0, 0});
  rect.set_sizeDelta(size);
  rect.set_anchoredPosition(center);
  return object;
}

// A screen of 2,000 UI graphics on one overlay canvas: five columns of ten panels, 200 × 220 each, each
// panel holding 39 images that overlap inside it. Every object is put on `layer`.
struct OverlappingPanels {
  static constexpr int PANELS = 50;
  static constexpr int IMAGES_PER_PANEL = 39;
  static constexpr int GRAPHICS = PANELS * (1 + IMAGES_PER_PANEL);
};

inline platform::ui::EventSystem& BuildOverlappingPanels(int layer = 0) {
  using platform::GameObject;
  using platform::Vector2;
  GameObject& systemObject = GameObject::Create("EventSystem");
  platform::ui::EventSystem& events = systemObject.AddComponent<platform::ui::EventSystem>();
  systemObject.AddComponent<platform::ui::StandaloneInputModule>();
  GameObject& canvasObject = platform::ui::CreateUiObject("Canvas");
  canvasObject.AddComponent<platform::ui::Canvas>();
  canvasObject.AddComponent<platform::ui::GraphicRaycaster>();
  for (int p = 0; p < OverlappingPanels::PANELS; ++p) {
    Vector2 panelCenter(120.0f + 210.0f * static_cast<float>(p % 5),
                        120.0f + 230.0f * static_cast<float>(p / 5));
    GameObject& panel = Box("Panel" + std::to_string(p), canvasObject.transform(), panelCenter, {200, 220});
    panel.layer = layer;
    panel.AddComponent<platform::ui::Image>();
    for (int i = 0; i < OverlappingPanels::IMAGES_PER_PANEL; ++i) {
      Vector2 at(20.0f + 4.0f * static_cast<float>(i), 20.0f + 4.5f * static_cast<float>(i));
      GameObject& image = Box("Image" + std::to_string(i), panel.transform(), at, {60, 60});
      image.layer = layer;
      image.AddComponent<platform::ui::Image>();
    }
  }
  return events;
}

}  // namespace bench
