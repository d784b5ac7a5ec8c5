#pragma once
// The live scene controllers, one per type, in creation order. A view creates its controller when its
// scene loads; the controller leaves the handler when it is closed.

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_contracts.h"
#include "frame/utils/type_name.h"
#include "platform/async/task.h"

namespace hollin {

class SceneHandler {
 public:
  static bool Has(std::type_index type);
  static ISceneController* Get(std::type_index type);
  template <class T>
  static T* Get() {
    return static_cast<T*>(Get(std::type_index(typeid(T))));
  }

  // Loads the scene named after the controller (additively by default); completes once it is built,
  // its controller created. Throws what the load failed with.
  static platform::async::Task<> LoadController(const SceneRef& scene, bool additively = true);
  template <class T>
  static platform::async::Task<> LoadController(bool additively = true) {
    return LoadController(T::Ref(), additively);
  }

  // The next value of the views' sort-order counter.
  static int Register();

  // Throws "Controller {0} was already created!" for a type that has a live controller.
  template <class T>
  static T& Create() {
    auto controller = std::make_unique<T>();
    T& result = *controller;
    Add(std::type_index(typeid(T)), TypeName<T>(), std::move(controller));
    return result;
  }

  // Starts the UI service's dispose flow, then closes every controller, newest first.
  static void CloseAll();

  // Controllers in creation order.
  static std::vector<ISceneController*> Controllers();

  // Takes a closing controller out; the caller keeps it alive until its close has finished.
  static std::unique_ptr<ISceneController> Release(const ISceneController& controller);

  // Forgets every controller and the counter, without closing (engine shutdown in tests).
  static void Reset();

 private:
  static void Add(std::type_index type, const std::string& name,
                  std::unique_ptr<ISceneController> controller);
};

}  // namespace hollin
