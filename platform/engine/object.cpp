/*
 * Gives engine objects their ids and life tokens and passes destruction on to the object store, at
 * once or with a due time. Weak handles learn of an object's end through the token, which the
 * destructor clears.
 */
#include "platform/engine/object.h"

#include <atomic>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_store.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"

namespace platform {
namespace {
// Atomic, so two threads making objects cannot draw the same id.
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1)) {}

Object::~Object() {
  if (life_) life_->alive = false;
}

const std::shared_ptr<ObjectLife>& Object::life() const {
  if (!life_) life_ = std::make_shared<ObjectLife>();
  return life_;
}

void Object::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (!Application::isPlaying()) {
    DestroyImmediate(object);
    return;
  }
  // Stored as an absolute time: at 12.5 seconds a delay of 2 is due at 14.5.
  ObjectStore::Get().DestroyLater(*object, static_cast<double>(Time::time) + delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  ObjectStore::Get().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(GameObject& object) {
  // Scenes list roots only, so moving the root takes the whole hierarchy along.
  GameObject& root = object.transform().root().gameObject();
  Scene& target = SceneManager::DontDestroyOnLoadScene();
  Scene* from = root.scene();
  // A repeated call must not list the root twice.
  if (from == &target) return;
  if (from) std::erase(from->roots_, &root);
  target.roots_.push_back(&root);
  root.scene_ = &target;
}

}  // namespace platform
