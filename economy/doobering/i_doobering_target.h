#pragma once
// Where a flight's entities go: a transform, registered under a group id and a uid in the target
// registry (DooberTargetsManager), and told of every entity that arrives.

#include <string>

namespace platform {
class Transform;
}

namespace hollin {

class DooberingOperation;

class IDooberingTarget {
 public:
  virtual ~IDooberingTarget() = default;
  virtual platform::Transform* Transform() = 0;
  virtual const std::string& DooberingGroupId() const = 0;
  virtual const std::string& DooberingTargetUid() const = 0;
  // For each arriving entity of a flight whose agent triggers target events, and once more at its end.
  virtual void OnEntityHit(const DooberingOperation& operation) = 0;
};

}  // namespace hollin
