#pragma once
// A behaviour that writes "<object>.<hook>" for every lifecycle hook into one shared log.

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_component.h"

namespace platform {

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Entries of the log since `from`.
inline std::vector<std::string> CallsSince(std::size_t from) {
  return {Calls().begin() + static_cast<std::ptrdiff_t>(from), Calls().end()};
}

class Recorder : public SceneComponent {
 protected:
  void Note(const char* hook) { Calls().push_back(gameObject().name() + "." + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Hooks of the object's life only, not of every frame.
class LifeRecorder : public SceneComponent {
 protected:
  void Note(const char* hook) { Calls().push_back(gameObject().name() + "." + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace platform
