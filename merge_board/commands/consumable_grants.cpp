/*
 * Looks up how a consumable of a given type is paid out, and leaves the paying to the caller.
 * `For` tests at once whether the needed service is running, and returns that answer with a
 * callback. The callback fetches the service again when it runs, so callers must check `available`
 * before calling `grant`.
 */
#include "merge_board/commands/consumable_grants.h"

#include "economy/currency/currency_service.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "economy/energy/energy_service.h"
#include "merge_board/commands/tap_commands.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/energy/energy_manager.h"
#include "platform/engine/ptr.h"
#include "platform/engine/transform.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

ConsumableGrant ConsumableGrants::For(const std::string& consumableType) {
  ConsumableGrant grant;
  // The type string doubles as the currency name handed to the service. It is captured by copy
  // because the callback can outlive the argument.
  if (consumableType == "HardCurrency" || consumableType == "SoftCurrency") {
    grant.available = CurrencyService::Exists();
    grant.grant = [consumableType](int value, platform::Transform* source) {
      CurrencyService::Get().Add(consumableType, value, ITEM_CONSUMPTION_ACTION,
                                 platform::Ptr<platform::Transform>(source));
    };
    return grant;
  }
  if (consumableType == "XP") {
    // Both services must be present, although the callback itself calls only the XP one.
    grant.available = PlayerXpService::Exists() && CurrencyService::Exists();
    grant.grant = [](int value, platform::Transform* source) {
      PlayerXpService::Get().Add(value, ITEM_CONSUMPTION_ACTION, platform::Ptr<platform::Transform>(source));
    };
    return grant;
  }
  if (consumableType == "Energy") {
    // Without the energy service the boards share a manager that is never saved.
    grant.available = EnergyService::Exists();
    grant.grant = [](int value, platform::Transform* source) {
      EnergyService::Get().Add(value, platform::Ptr<platform::Transform>(source));
    };
    return grant;
  }
  if (consumableType == "InfiniteEnergy") {
    // The manager is tested as well because the callback dereferences it without a check.
    grant.available = EnergyService::Exists() && EnergyService::Get().Manager() != nullptr;
    grant.grant = [](int value, platform::Transform* /*source*/) {
      EnergyService::Get().Manager()->AddInfiniteEnergyTime(value);
    };
    return grant;
  }
  if (consumableType == "chili") {
    // The charges are booked when the result applies; this is only their flight, to the first free
    // generator of the board that burns this consumable.
    grant.grant = [consumableType](int value, platform::Transform* source) {
      MergeSceneController* controller = MergeSceneController::Get();
      // The board is looked up when the callback runs, so with no board on screen there is simply
      // no flight.
      if (controller == nullptr || !controller->Grid()) return;
      const auto& slots = controller->Grid()->GetInventoryInfo().GetSlots(SlotIgnoreOptions::Blocked |
                                                                          SlotIgnoreOptions::Locked);
      for (const InventorySlotPtr& slot : slots) {
        if (slot->IsEmpty() || slot->Item()->ItemConfig() == nullptr) continue;
        const auto* property =
            slot->Item()->ItemConfig()->GetCustomProperty<ConsumableChargedGeneratorProperty>();
        if (property == nullptr || property->consumableId != consumableType) continue;
        if (property->DooberingHelper)
          property->DooberingHelper->ModifyBalance(value, platform::Ptr<platform::Transform>(source));
        // The search stops at the first match even if it has no doobering helper, so with two
        // matching generators the second gets no flight.
        return;
      }
    };
    return grant;
  }
  // A type not handled above stays available with an empty callback, and a value of 0 is not held
  // against it.
  grant.needsPositiveValue = false;
  return grant;
}

}  // namespace hollin
