#pragma once

namespace hollin {

// Marks a config type whose one shared object may be changed in place at run time: remote values
// override it once per start (only types carrying this mark; any other type named by a remote key is
// left alone), and gameplay modifiers change it from a snapshot of its loaded values.
class IDynamicallyOverridableConfig {
 public:
  virtual ~IDynamicallyOverridableConfig() = default;
};

}  // namespace hollin
