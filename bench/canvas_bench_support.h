#pragma once
// What the UI benchmarks share: a headless engine on a fake clock with a phone-sized screen, and boxes
// placed from their parent's lower-left corner.

#include <filesystem>
#include <string>

#include "platform/canvas/rect_transform.h"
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

}  // namespace bench
