/*
 * Keeps each object's position, rotation and scale relative to its parent and derives world values
 * on demand by recursing up the parent links to the root. Nothing is cached, so a change to a
 * parent shows in its descendants at the next read, and a read costs more the deeper the object
 * hangs. World setters work the other way, turning the value into the parent's space before
 * storing it. SetParent moves an object between a parent's child list and its scene's root list,
 * and sibling order is simply the order of those lists.
 */
#include "platform/engine/transform.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace platform {

// The world values are read under the old parent and written back under the new one, so the links
// must change in between. Passing the current parent returns at once and leaves the sibling order
// as it is.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf also accepts the object itself, so this one test refuses both self-parenting and
  // cycles, which would make every walk to the root endless.
  if (parent && parent->IsChildOf(*this)) {
    throw std::invalid_argument("Cannot put '" + gameObject().name() + "' under itself or its descendant");
  }
  // Each of these walks up to the root: only worth it when the world values are kept.
  Vector3 worldPosition;
  Quaternion worldRotation;
  Vector3 worldScale;
  if (worldPositionStays) {
    worldPosition = position();
    worldRotation = rotation();
    worldScale = lossyScale();
  }
  // Fetched before the links change: it is needed both to leave the old root list and to join the
  // roots when the new parent is null.
  Scene* scene = gameObject().scene();

  // An object is listed either under its parent or among the scene's roots, so just one of the two
  // lists has to let it go.
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else if (scene) {
    auto& roots = scene->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &gameObject()), roots.end());
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    // A child's own scene pointer is cleared; an object moved back to the top level gets it set
    // again below, at the end of the root list.
    gameObject().scene_ = nullptr;
  } else if (scene) {
    scene->roots_.push_back(&gameObject());
    gameObject().scene_ = scene;
  }
  OnParentChanged();

  // The setters convert through parent_, which by now is the new parent. Local values that
  // OnParentChanged may have altered are overwritten here.
  if (worldPositionStays) {
    set_position(worldPosition);
    set_rotation(worldRotation);
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // Undoes the parent's scale per axis: world scale 6 under a parent scale of 2 gives local 3. A
    // zero parent scale has no inverse, so the world value is stored as the local one instead of
    // dividing by zero.
    auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
  }
  // Runs last, so that it sees the new links and the restored world values.
  gameObject().UpdateActiveInHierarchy();
}

Transform& Transform::root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

// Walks upwards from this object, so the cost depends on its depth and not on the size of the
// ancestor's subtree.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  // Checked while still signed; a negative index cast to size_t would become a huge one.
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range("Child index " + std::to_string(index) + " out of range for '" +
                            gameObject().name() + "'");
  }
  return children_[static_cast<std::size_t>(index)];
}

namespace {

template <class T>
int IndexOf(const std::vector<T*>& list, const T* item) {
  auto found = std::find(list.begin(), list.end(), item);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
  int from = IndexOf(list, item);
  // Clamped against the current size, which is also the size after the erase and insert. Moving A
  // to 2 in [A, B, C, D] erases it to [B, C, D] and inserts it to give [B, C, A, D], so the index
  // means the final place.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, item);
}

}  // namespace

int Transform::GetSiblingIndex() const {
  if (parent_) return IndexOf(parent_->children_, this);
  Scene* scene = gameObject().scene();
  return scene ? IndexOf<GameObject>(scene->roots_, &gameObject()) : 0;
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    MoveTo(parent_->children_, this, index);
  } else if (Scene* scene = gameObject().scene()) {
    MoveTo<GameObject>(scene->roots_, &gameObject(), index);
  }
}

void Transform::SetAsLastSibling() {
  // Relies on the clamp in MoveTo, which turns the huge index into the last place.
  SetSiblingIndex(std::numeric_limits<int>::max());
}

// Takes one segment per round: "a/b" looks for "a" here, then for "b" under it. The first child
// with a matching name is taken and there is no going back, so a later child of the same name is
// not tried when the rest of the path fails. An empty path gives null, not this object.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* child : at->children_) {
      if (child->gameObject().name() == segment) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Vector3 Transform::localEulerAngles() const {
  return localRotation_.eulerAngles();
}
void Transform::set_localEulerAngles(Vector3 degrees) {
  localRotation_ = Quaternion::Euler(degrees);
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 value) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(Quaternion value) {
  // Cancels the parent's rotation on the left, so that rotation(), which multiplies it back on the
  // left, returns the given value.
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value;
}

Vector3 Transform::eulerAngles() const {
  return rotation().eulerAngles();
}
void Transform::set_eulerAngles(Vector3 degrees) {
  set_rotation(Quaternion::Euler(degrees));
}

Vector3 Transform::lossyScale() const {
  // Multiplies axis by axis up to the root: a local x scale of 3 under a parent's 2 reads as 6.
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::forward() const {
  return rotation() * Vector3::forward();
}
Vector3 Transform::right() const {
  return rotation() * Vector3::right();
}
Vector3 Transform::up() const {
  return rotation() * Vector3::up();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  // The local matrix stands on the right and so applies first; the parents' follow, nearest first.
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
  return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
  // Leaves out position and scale, so a direction keeps its length even under a scaled parent.
  return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  set_position(position);
  set_rotation(rotation);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 direction = target - position();
  // A target closer than about 0.00001 units gives no usable direction, so the rotation stays as
  // it was.
  if (direction.sqrMagnitude() < 1e-10f) return;
  set_rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees);
}

void Transform::CopyStateFrom(const Component& original) {
  // A component of another type is ignored. Parent and children are left alone, so the copy keeps
  // its own place in the hierarchy.
  const auto* source = dynamic_cast<const Transform*>(&original);
  if (!source) return;
  localPosition_ = source->localPosition_;
  localRotation_ = source->localRotation_;
  localScale_ = source->localScale_;
}

}  // namespace platform
