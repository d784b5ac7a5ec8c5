/*
 * Registers a builder that hangs one configured sprite in the upper left part of a stretched root;
 * the component adds no behaviour, so sprite and anchors decide the look.
 */
#include "merge_board/slot_views/components/collectible_highlight_component.h"

#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/components/slot_markers_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

platform::GameObject& BuildSlotCollectibleHighlightComponent(platform::Transform* parent) {
  platform::GameObject& root = CreateComponentRoot<CollectibleHighlightComponent>(parent).gameObject();
  // The sparkle in the upper left corner.
  AddCornerPicture(root.transform(), SlotMarkersConfig::Current().collectibleHighlightSprite, {0.04f, 0.62f},
                   {0.38f, 0.96f});
  return root;
}

// The string matches the class's TEMPLATE, which also names the root object.
PLATFORM_PREFAB("SlotCollectibleHighlightComponent", &BuildSlotCollectibleHighlightComponent);

}  // namespace

}  // namespace hollin
