#pragma once
// Colours its mesh renderers with one of the designer colours: the only one when there is one (no
// random number is drawn), else one drawn from the engine's generator for each renderer. Each renderer
// gets a fresh block holding only that colour.

#include <vector>

#include "platform/engine/ptr.h"
#include "ui/graphics/behaviour_state_base.h"

namespace platform::render {
class MeshRenderer;
}

namespace hollin {

class ColorValues;
class StringValue;

class SetMaterialPropertyBlock : public BehaviourStateBase {
 public:
  std::vector<platform::Ptr<platform::render::MeshRenderer>> targets;
  const ColorValues* colors = nullptr;
  const StringValue* propertyName = nullptr;

  void Call() override;
  void CopyStateFrom(const platform::Component& original) override;
};

}  // namespace hollin
