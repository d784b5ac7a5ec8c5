#pragma once
// Scenes are built by C++ functions registered under the scene's name.
//
// A load runs at the start of the next frame (Initialization): a Single load first unloads every
// scene (objects marked DontDestroyOnLoad stay), then the builder runs, then Awake/OnEnable of the
// built objects in creation order, then the operation completes. Start runs before their first Update.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/async_operation.h"
#include "platform/engine/scene.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

// Throws std::logic_error for a name registered twice.
void RegisterScene(std::string name, SceneBuilder builder);
bool IsSceneRegistered(std::string_view name);

class SceneManager {
 public:
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // The operation stays valid until the engine shuts down. An unregistered name (or a builder that
  // throws) fails it: error() holds the exception, the error is logged and nothing of it stays.
  static AsyncOperation& LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Deactivates and destroys the scene's objects at the end of this frame; completes on the next frame.
  // Throws std::invalid_argument for a scene that is not loaded.
  static AsyncOperation& UnloadSceneAsync(Scene& scene);

  // Loaded scenes in load order (the scene that survives loads is not counted).
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(std::string_view name);
  // New objects made outside a builder go here: the first scene loaded by the last Single load (or the
  // first loaded one), made on demand as "Untitled" when nothing is loaded.
  static Scene& GetActiveScene();
  // Where DontDestroyOnLoad puts objects.
  static Scene& DontDestroyOnLoadScene();
};

namespace detail {
struct SceneRegistrar {
  SceneRegistrar(const char* name, void (*builder)(Scene&)) { RegisterScene(name, builder); }
};
}  // namespace detail

}  // namespace platform

#define PLATFORM_SCENE_JOIN2(a, b) a##b
#define PLATFORM_SCENE_JOIN(a, b) PLATFORM_SCENE_JOIN2(a, b)
// PLATFORM_SCENE("GameUi", &BuildGameUiScene) at namespace scope registers a scene builder.
#define PLATFORM_SCENE(name, builder)                                                                     \
  static const ::platform::detail::SceneRegistrar PLATFORM_SCENE_JOIN(platformSceneRegistrar_, __LINE__)( \
      name, builder)
