#pragma once
// Base of every engine object: game objects, components and assets.

#include <string>

namespace platform {

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique within the run and never reused; also the object's hash code.
  int GetInstanceID() const { return instanceId_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

 private:
  int instanceId_;
  std::string name_;
};

}  // namespace platform
