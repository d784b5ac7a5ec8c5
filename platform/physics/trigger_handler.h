#pragma once
// Trigger messages, sent after each fixed step to every active and enabled component of both objects
// that implements this interface; `other` is the collider of the other object. A pair counts while both
// colliders are enabled on active objects, one of them is a trigger and one of the two objects (or a
// parent) has a Rigidbody. A pair that ends because a collider was disabled gets its exit at the next
// fixed step; one whose collider was destroyed ends without a message.

namespace platform::physics {

class Collider;

class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace platform::physics
