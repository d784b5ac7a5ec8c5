#pragma once
// Sets its shader properties as global values each time it is enabled; a keyword entry switches the
// global keyword on or off by its keywordState.

#include <vector>

#include "frame/configs/base_property.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class SetGlobalShaderProperties : public platform::SceneComponent {
 public:
  struct ShaderGlobalProperty : BaseProperty {};

  std::vector<ShaderGlobalProperty> properties;

  void Apply();
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnEnable() override { Apply(); }
};

}  // namespace hollin
