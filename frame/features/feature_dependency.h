#pragma once

#include <string>

#include "platform/engine/scene_component.h"

namespace hollin {

// Marks a scene object as belonging to a feature: views that show groups of objects hide the ones
// whose feature is not enabled.
class FeatureDependency : public platform::SceneComponent {
 public:
  std::string featureName;
};

}  // namespace hollin
