/*
 * Owns the live controllers in one process-wide list, with a counter for the views' sort orders
 * beside it. Add appends and Release takes out, so the list stays in creation order, and closing
 * works from its end.
 */
#include "frame/scenes/scene_handler.h"

#include <algorithm>
#include <stdexcept>

#include "platform/async/scene_awaiter.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/text/format.h"

namespace hollin {

namespace {

struct Entry {
  std::type_index type;
  std::unique_ptr<ISceneController> controller;
};

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

int& Counter() {
  static int counter = 0;
  return counter;
}

}  // namespace

bool SceneHandler::Has(std::type_index type) {
  return Get(type) != nullptr;
}

ISceneController* SceneHandler::Get(std::type_index type) {
  for (auto& entry : Entries()) {
    if (entry.type == type) return entry.controller.get();
  }
  return nullptr;
}

platform::async::Task<> SceneHandler::LoadController(const SceneRef& scene, bool additively) {
  auto& operation = platform::SceneManager::LoadSceneAsync(
      scene.sceneName, additively ? platform::LoadSceneMode::Additive : platform::LoadSceneMode::Single);
  co_await operation;
}

// The first value is 1, and it is 1 again after Reset.
int SceneHandler::Register() {
  return ++Counter();
}

void SceneHandler::Add(std::type_index type, const std::string& name,
                       std::unique_ptr<ISceneController> controller) {
  // Refusing duplicates lets Get stop at the first match. On a throw the rejected controller is
  // destroyed with the parameter.
  if (Has(type)) throw std::logic_error(platform::Format("Controller {0} was already created!", name));
  Entries().push_back(Entry{type, std::move(controller)});
}

// Controllers created as A, B, C close as C, B, A. The list is read afresh on each pass because a
// close may take its own entry out; the Release below removes one that did not, so the loop always
// moves on.
void SceneHandler::CloseAll() {
  Hook<IGameUIService>::Get().StartDisposeFlow();
  while (!Entries().empty()) {
    ISceneController* newest = Entries().back().controller.get();
    // The close unloads the scene on later frames; a reload replaces every scene anyway.
    newest->Close().Forget();
    if (!Entries().empty() && Entries().back().controller.get() == newest) Release(*newest);
  }
}

// A snapshot of non-owning pointers: closing a controller does not disturb the returned vector,
// but its pointer there may then dangle.
std::vector<ISceneController*> SceneHandler::Controllers() {
  std::vector<ISceneController*> result;
  for (auto& entry : Entries()) result.push_back(entry.controller.get());
  return result;
}

// Returns null for a controller that is not held. The pointer is moved out before the erase, which
// would otherwise destroy the controller.
std::unique_ptr<ISceneController> SceneHandler::Release(const ISceneController& controller) {
  auto& entries = Entries();
  auto found = std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& entry) { return entry.controller.get() == &controller; });
  if (found == entries.end()) return nullptr;
  auto result = std::move(found->controller);
  entries.erase(found);
  return result;
}

void SceneHandler::Reset() {
  Entries().clear();
  Counter() = 0;
}

}  // namespace hollin
