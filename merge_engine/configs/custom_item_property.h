#pragma once
// Base of the typed custom properties an item config carries (markers such as RewardCustomProperty,
// or settings such as ConsumableChargedGeneratorProperty). Properties are stored with their concrete
// type: each kind is registered by name (RegisterMergeEngineTypes), and only registered kinds can
// be read back from content, saves or remote data.

#include <memory>
#include <vector>

namespace hollin {

class ICustomItemProperty {
 public:
  virtual ~ICustomItemProperty() = default;
};

// A property that changes how an item looks.
class IVisualCustomItemProperty : public ICustomItemProperty {};

using CustomItemProperties = std::vector<std::shared_ptr<ICustomItemProperty>>;

}  // namespace hollin
