/*
 * Keeps the registered scene builders and the lists of scenes, and carries out loads and unloads
 * in two steps. The public calls only queue a request and return an operation; RunSceneLoads and
 * RunSceneUnloads later take the queues and do the work. Both go through UnloadNow to take a scene
 * down. All of it shares one SceneState, which ResetScenes replaces at the end.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_store.h"

namespace platform {
namespace {

// A function-local static, so that scene registrars in other source files can use it during static
// initialisation whatever the order. The transparent comparator lets a string_view be looked up
// without making a string.
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
  static std::map<std::string, SceneBuilder, std::less<>> builders;
  return builders;
}

struct SceneState {
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    AsyncOperation* operation;
  };
  struct PendingUnload {
    Scene* scene;
    AsyncOperation* operation;
  };

  std::vector<std::unique_ptr<Scene>> loaded;    // load order
  std::vector<std::unique_ptr<Scene>> unloaded;  // kept so that old pointers stay valid until shutdown
  std::unique_ptr<Scene> persistent;
  // Null once the last scene is unloaded; GetActiveScene fills it again on demand.
  Scene* active = nullptr;
  // Used as a stack: new objects go to the scene at the back.
  std::vector<Scene*> building;
  std::vector<PendingLoad> loads;
  std::vector<PendingUnload> unloads;
  // Filled by RunSceneUnloads, completed and emptied by the following RunSceneLoads.
  std::vector<AsyncOperation*> unloadsToComplete;
  std::deque<std::unique_ptr<AsyncOperation>> operations;
  int nextHandle = 1;
};

SceneState& State() {
  static SceneState state;
  return state;
}

// Operations are held by pointer and not removed until ResetScenes, so the returned reference
// survives later growth of the list.
AsyncOperation& NewOperation() {
  auto& state = State();
  state.operations.push_back(std::make_unique<AsyncOperation>());
  return *state.operations.back();
}

Scene& AddScene(std::string name) {
  auto& state = State();
  state.loaded.push_back(std::make_unique<Scene>(std::move(name), state.nextHandle++));
  return *state.loaded.back();
}

}  // namespace

// The scene bookkeeping that needs the insides of scenes and objects.
class SceneRuntime {
 public:
  static void UnloadNow(Scene& scene);
  static void MarkLoaded(Scene& scene, bool unloading) {
    scene.loaded_ = true;
    scene.unloading_ = unloading;
  }
  static void SetUnloading(Scene& scene) { scene.unloading_ = true; }
  static bool Loaded(const Scene& scene) { return scene.loaded_; }
  static void ClearRoots(Scene& scene) { scene.roots_.clear(); }
};

// Destroys the scene's objects (OnDisable, then OnDestroy) and moves it out of the loaded list.
void SceneRuntime::UnloadNow(Scene& scene) {
  auto& state = State();
  auto found = std::find_if(state.loaded.begin(), state.loaded.end(),
                            [&](const auto& entry) { return entry.get() == &scene; });
  if (found == state.loaded.end()) return;
  // Ownership leaves the list before any object is destroyed. Hooks that run below no longer find
  // the scene among the loaded ones, a nested call for it returns above, and the Scene itself
  // stays alive.
  std::unique_ptr<Scene> owned = std::move(*found);
  state.loaded.erase(found);
  // The earliest loaded scene takes over: with A, B and C loaded and B active, unloading B makes A
  // active.
  if (state.active == &scene) state.active = state.loaded.empty() ? nullptr : state.loaded.front().get();
  // Destroying one root can run hooks that destroy another, so the loop works on its own list of
  // checked pointers and not on roots_.
  std::vector<Ptr<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
  scene.roots_.clear();
  for (auto& root : roots) {
    if (GameObject* object = root.get()) {
      object->scene_ = nullptr;
      ObjectStore::Get().DestroyNow(*object);
    }
  }
  scene.loaded_ = false;
  scene.unloading_ = false;
  state.unloaded.push_back(std::move(owned));
}

void RegisterScene(std::string name, SceneBuilder builder) {
  if (!builder) throw std::invalid_argument("Scene '" + name + "' registered without a builder");
  // The name is copied and not moved because the error below still prints it.
  auto [it, added] = Builders().emplace(name, std::move(builder));
  if (!added) throw std::logic_error("Scene '" + name + "' is registered twice");
}

bool IsSceneRegistered(std::string_view name) {
  return Builders().find(name) != Builders().end();
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  LoadSceneAsync(name, mode);
}

// An unknown name is not noticed here; it fails the operation when RunSceneLoads takes the
// request.
AsyncOperation& SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  AsyncOperation& operation = NewOperation();
  State().loads.push_back({std::string(name), mode, &operation});
  return operation;
}

AsyncOperation& SceneManager::UnloadSceneAsync(Scene& scene) {
  auto& state = State();
  // The persistent scene is marked loaded but is not in the loaded list, so it needs its own test.
  if (!SceneRuntime::Loaded(scene) || &scene == state.persistent.get()) {
    throw std::invalid_argument("Scene '" + scene.name() + "' is not a loaded scene that can be unloaded");
  }
  // The scene still counts as loaded while its unload waits, so a second request shares the first
  // operation.
  for (auto& pending : state.unloads) {
    if (pending.scene == &scene) return *pending.operation;
  }
  AsyncOperation& operation = NewOperation();
  SceneRuntime::SetUnloading(scene);
  state.unloads.push_back({&scene, &operation});
  return operation;
}

int SceneManager::sceneCount() {
  return static_cast<int>(State().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index) {
  auto& loaded = State().loaded;
  if (index < 0 || index >= static_cast<int>(loaded.size())) return nullptr;
  return loaded[static_cast<std::size_t>(index)].get();
}

// Several loaded scenes may share a name; the first in load order is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& scene : State().loaded) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

Scene& SceneManager::GetActiveScene() {
  auto& state = State();
  if (!state.active) {
    if (state.loaded.empty()) {
      // No builder runs for this scene, so it is marked loaded at once.
      SceneRuntime::MarkLoaded(AddScene("Untitled"), false);
    }
    state.active = state.loaded.front().get();
  }
  return *state.active;
}

Scene& SceneManager::DontDestroyOnLoadScene() {
  auto& state = State();
  if (!state.persistent) {
    // Kept outside the loaded list, which is why a Single load passes over it and sceneCount
    // leaves it out.
    state.persistent = std::make_unique<Scene>("DontDestroyOnLoad", state.nextHandle++);
    SceneRuntime::MarkLoaded(*state.persistent, false);
  }
  return *state.persistent;
}

namespace detail {

Scene& SceneForNewObjects() {
  auto& state = State();
  if (!state.building.empty()) return *state.building.back();
  return SceneManager::GetActiveScene();
}

void RunSceneLoads() {
  auto& state = State();
  auto finished = std::move(state.unloadsToComplete);
  state.unloadsToComplete.clear();
  for (AsyncOperation* operation : finished) operation->Complete();

  // Loads asked for from here on wait for the next frame.
  auto loads = std::move(state.loads);
  // A moved-from vector has no guaranteed content, so it is cleared before builders and hooks add
  // new requests.
  state.loads.clear();
  for (auto& load : loads) {
    auto builder = Builders().find(load.name);
    if (builder == Builders().end()) {
      std::string message = "Scene '" + load.name + "' is not registered";
      Debug::LogError(message);
      load.operation->Complete(std::make_exception_ptr(std::runtime_error(message)));
      continue;
    }
    // Newest scene first. Hooks may change the list and UnloadNow erases from it, so the loop
    // reads the back afresh each time and does not iterate.
    if (load.mode == LoadSceneMode::Single) {
      while (!state.loaded.empty()) SceneRuntime::UnloadNow(*state.loaded.back());
    }
    Scene& scene = AddScene(load.name);
    // An Additive load becomes active only when nothing is: after Single A and Additive B, A is
    // still active.
    if (load.mode == LoadSceneMode::Single || !state.active) state.active = &scene;

    auto& store = ObjectStore::Get();
    // BeginBuild must be matched by EndBuild on both paths below. The builder's exception is
    // therefore caught and stored, and the scene is popped from the building stack before either
    // path is taken.
    store.BeginBuild();
    state.building.push_back(&scene);
    std::exception_ptr error;
    try {
      builder->second(scene);
    } catch (...) {
      error = std::current_exception();
    }
    state.building.pop_back();
    if (error) {
      Debug::LogError("Scene '" + load.name + "' failed to build: " + Debug::Describe(error));
      store.EndBuild(true);
      // Takes down whatever the builder had made before it threw.
      SceneRuntime::UnloadNow(scene);
      load.operation->Complete(error);
      continue;
    }
    // Marked loaded before EndBuild, so that Awake and OnEnable of the built objects see
    // isLoaded() true; the operation completes after them.
    SceneRuntime::MarkLoaded(scene, false);
    store.EndBuild(false);
    load.operation->Complete();
  }
}

void RunSceneUnloads() {
  auto& state = State();
  auto unloads = std::move(state.unloads);
  state.unloads.clear();
  for (auto& pending : unloads) {
    // A Single load may already have unloaded the scene since the request. The pointer is still
    // valid because unloaded scenes are kept, and the operation completes either way.
    if (SceneRuntime::Loaded(*pending.scene)) SceneRuntime::UnloadNow(*pending.scene);
    state.unloadsToComplete.push_back(pending.operation);
  }
}

void ResetScenes() {
  auto& state = State();
  // Root lists are emptied before DestroyAll destroys the objects. Replacing the state then frees
  // scenes and operations, so references handed out earlier end here; registered builders stay.
  for (auto& scene : state.loaded) SceneRuntime::ClearRoots(*scene);
  if (state.persistent) SceneRuntime::ClearRoots(*state.persistent);
  ObjectStore::Get().DestroyAll();
  state = SceneState{};
}

}  // namespace detail

}  // namespace platform
