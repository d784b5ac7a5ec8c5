#pragma once
// A component that can be switched on and off on its own.

#include "platform/engine/component.h"

namespace platform {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled and on an object active in its hierarchy.
  bool isActiveAndEnabled() const;

 private:
  bool enabled_ = true;
};

}  // namespace platform
