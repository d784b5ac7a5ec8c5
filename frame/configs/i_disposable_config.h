#pragma once

namespace hollin {

// A config holding resources of its own; the config service disposes it when it empties its cache.
class IDisposableConfig {
 public:
  virtual ~IDisposableConfig() = default;
  virtual void Dispose() = 0;
};

}  // namespace hollin
