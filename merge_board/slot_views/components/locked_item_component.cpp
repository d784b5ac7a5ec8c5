/*
 * Registers a builder that puts the configured padlock sprite in the lower right part of a
 * stretched root; the component has no behaviour of its own, so showing the lock means having this
 * template on the slot.
 */
#include "merge_board/slot_views/components/locked_item_component.h"

#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/components/slot_markers_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

platform::GameObject& BuildSlotLockedItemComponent(platform::Transform* parent) {
  platform::GameObject& root = CreateComponentRoot<LockedItemComponent>(parent).gameObject();
  // The padlock in the lower right corner.
  AddCornerPicture(root.transform(), SlotMarkersConfig::Current().padlockSprite, {0.56f, 0.04f},
                   {0.96f, 0.44f});
  return root;
}

PLATFORM_PREFAB("SlotLockedItemComponent", &BuildSlotLockedItemComponent);

}  // namespace

}  // namespace hollin
