#pragma once
// A tag naming the feature a scene object belongs to, by the name FeatureService knows it under. It does
// nothing by itself: views that show groups of objects read it and hide those whose feature is off.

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
