/*
 * Asks the doobering service for a property's helper the first time that property is initialized.
 */
#include "merge_board/dynamic/consumable_charged_generator_property_initializer.h"

#include "economy/doobering/i_doobering_service.h"
#include "frame/hooks/frame_hooks.h"

namespace hollin {

void ConsumableChargedGeneratorPropertyInitializer::Init(const ConsumableChargedGeneratorProperty& property) {
  if (property.dooberingAgentConfig == nullptr || property.DooberingHelper) return;
  // Stored in the property itself despite the const reference, so the check above finds it on the
  // next call.
  property.DooberingHelper = Hook<IDooberingService>::Get().MakeResourceDooberingHelper(
      HELPER_NAME, property.consumableId, *property.dooberingAgentConfig);
}

}  // namespace hollin
