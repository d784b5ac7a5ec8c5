#pragma once
// Fatal errors. Outside development builds, the first exception that reaches the engine log opens the
// error screen: it sends the "Exception" analytics event and a crash report, counts down five seconds
// with the "generic_error_handling_info" text and reloads. Development builds only log.

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/hooks/frame_hooks.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}

namespace hollin {

class ErrorScreen final : public platform::SceneComponent {
 public:
  static constexpr std::string_view ERROR_SCENE = "Error";
  static constexpr std::string_view EXCEPTION_EVENT = "Exception";
  static constexpr std::string_view INFO_KEY = "generic_error_handling_info";
  static constexpr std::size_t MAX_PARAMETER_VALUE_LENGTH = 100;
  static constexpr float RELOAD_DELAY_SECONDS = 5;

  // Wired by the scene builder.
  platform::GameObject* screen = nullptr;
  platform::ui::Text* label = nullptr;

  bool IsOpen() const { return open_; }
  // Seconds until the reload, rounded up; 0 while closed.
  int SecondsLeft() const;
  const std::string& Text() const { return text_; }

  // The event's parameters: "message", then the stack in pieces of at most 100 characters, "stack0",
  // "stack1", ...
  static ITrackingHook::Parameters ExceptionParameters(std::string_view message, std::string_view stack);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Open(std::string_view message, std::string_view stack);
  void Refresh();

  std::size_t listener_ = 0;
  bool open_ = false;
  bool reloaded_ = false;
  float elapsed_ = 0;
  std::string text_;
};

}  // namespace hollin
