#pragma once
// The mark that lets a config type change at run time: the config service hands its one shared object out
// writable, and remote values may overwrite it once per start. A remote key naming an unmarked type is
// logged as an error and ignored.

namespace hollin {

// Marks a config type whose one shared object may be changed in place at run time: remote values
// override it once per start (only types carrying this mark; any other type named by a remote key is
// left alone), and gameplay modifiers change it from a snapshot of its loaded values.
class IDynamicallyOverridableConfig {
 public:
  virtual ~IDynamicallyOverridableConfig() = default;
};

}  // namespace hollin
