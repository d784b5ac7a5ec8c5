#pragma once
// A config that holds resources of its own and must let them go. The config service calls Dispose on its
// cached copy when it empties the cache (when the service is disposed, and at quit); a throwing Dispose
// goes to the engine log and the other configs are still disposed.

namespace hollin {

// A config holding resources of its own; the config service disposes it when it empties its cache.
class IDisposableConfig {
 public:
  virtual ~IDisposableConfig() = default;
  virtual void Dispose() = 0;
};

}  // namespace hollin
