#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
// Left-handed, y up, z forward; a child's values are relative to its parent.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"

namespace platform {

class Transform : public Component {
 public:
  Transform() = default;

  Transform* parent() const { return parent_; }
  // With worldPositionStays the world position, rotation and scale are kept, else the local ones.
  // Moving an object under another takes it into that object's scene. Throws when `parent` is this
  // object or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // throws std::out_of_range
  // Index among the parent's children, or among the scene's root objects.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Child by name, "a/b/c" through several levels; null when absent.
  Transform* Find(std::string_view path) const;

  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 value) { localPosition_ = value; }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion value) { localRotation_ = value; }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 value) { localScale_ = value; }
  Vector3 localEulerAngles() const;
  void set_localEulerAngles(Vector3 degrees);

  Vector3 position() const;
  void set_position(Vector3 value);
  Quaternion rotation() const;
  void set_rotation(Quaternion value);
  Vector3 eulerAngles() const;
  void set_eulerAngles(Vector3 degrees);
  // World scale, exact only without rotated, non-uniformly scaled parents.
  Vector3 lossyScale() const;

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 TransformDirection(Vector3 direction) const;  // rotation only
  Vector3 InverseTransformDirection(Vector3 direction) const;

  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
  // Rotates by Euler degrees about the object's own axes.
  void Rotate(Vector3 eulerDegrees);

  // Local position, rotation and scale.
  void CopyStateFrom(const Component& original) override;

 protected:
  // Called by SetParent once the object hangs under its new parent, before its world values are kept.
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;
  friend class ObjectStore;

  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace platform
