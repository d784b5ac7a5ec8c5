#pragma once
// How the item info screen lists a generator's family and outputs, and whether the generator counts as a
// source of its outputs' families.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class FamilyInfoPopupOptionsCustomProperty : public ICustomItemProperty {
 public:
  // Outputs count as undiscovered even when discovered (unless displayOutputItemsAsDiscovered).
  bool displayOutputItemsAsUndiscovered = false;
  // Outputs always count as discovered; wins over the flag above.
  bool displayOutputItemsAsDiscovered = false;
  // Left out of the family-source lookup.
  bool dontDisplayAsItemSource = false;
  bool alwaysDisplayTransformsIntoItemAsDiscovered = false;
  bool hideTransformsIntoItem = false;
  // Outputs are listed with chances when the generator spawns randomly, else with amounts.
  bool displayOutputItemsAmountsOrChances = false;

  // Whether an output the player has (or has not) discovered shows as discovered.
  bool OutputShowsAsDiscovered(bool discovered) const {
    if (displayOutputItemsAsDiscovered) return true;
    return displayOutputItemsAsUndiscovered ? false : discovered;
  }

  PLATFORM_RECORD(FamilyInfoPopupOptionsCustomProperty, displayOutputItemsAsUndiscovered,
                  displayOutputItemsAsDiscovered, dontDisplayAsItemSource,
                  alwaysDisplayTransformsIntoItemAsDiscovered, hideTransformsIntoItem,
                  displayOutputItemsAmountsOrChances)
};

}  // namespace hollin
