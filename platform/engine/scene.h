#pragma once
// A loaded scene: the root objects one builder made (and those moved into it later).

#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  // False before the builder ran and once the scene is unloaded.
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const { return roots_; }

 private:
  friend class GameObject;
  friend class Object;
  friend class Transform;
  friend class ObjectStore;
  friend class SceneManager;
  friend class SceneRuntime;

  std::string name_;
  int handle_;
  bool loaded_ = false;
  bool unloading_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace platform
