#pragma once
// Gives a consumable-charged generator's property the doobering helper that animates consumables flying
// into it. The property belongs to the shared config, so the helper is made once per property and kept:
// remaking it for every new item would orphan flights in progress and the panels subscribed to it.

#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/factory/custom_property_initializer.h"

namespace hollin {

class ConsumableChargedGeneratorPropertyInitializer final
    : public CustomPropertyInitializer<ConsumableChargedGeneratorProperty> {
 public:
  static constexpr const char* HELPER_NAME = "ConsumableChargedGeneratorProperty";

  // Only for a property with a doobering agent config and no helper yet.
  void Init(const ConsumableChargedGeneratorProperty& property) override;
};

}  // namespace hollin
