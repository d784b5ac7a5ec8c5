#pragma once
// The first service of the boot: holds the objects that live across scene loads for one run. A reload
// destroys them after every service has been disposed.

#include <vector>

#include "frame/services/abstract_service.h"
#include "platform/engine/ptr.h"

namespace platform {
class GameObject;
}

namespace hollin {

class ReferenceService final : public AbstractService<ReferenceService> {
 public:
  // Keeps the object across scene loads until the next reload.
  void RegisterPersistent(platform::GameObject& object);
  // The registered objects still alive, in registration order.
  std::vector<platform::GameObject*> PersistentObjects() const;

 private:
  std::vector<platform::Ptr<platform::GameObject>> objects_;
};

}  // namespace hollin
