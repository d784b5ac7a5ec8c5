/*
 * Fills a slot with one tinted picture picked from a configured list. The builder leaves the image
 * without a chosen sprite and copies the list onto the component; Init then picks from that list,
 * so a picture appears only after it has run.
 */
#include "merge_board/slot_views/components/inactive_slot_component.h"

#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/components/slot_markers_config.h"
#include "merge_board/slot_views/i_slot_view.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/random.h"

namespace hollin {

namespace {

platform::GameObject& BuildSlotInactiveSlotComponent(platform::Transform* parent) {
  const SlotMarkersConfig& values = SlotMarkersConfig::Current();
  auto& component = CreateComponentRoot<InactiveSlotComponent>(parent);
  platform::GameObject& root = component.gameObject();
  // On the slot, above its background.
  component.attachToItemSpring = false;
  platform::ui::Image& picture = AddImageLayer(root.transform(), "Image", {}, 18);
  picture.set_preserveAspect(true);
  picture.set_color(values.inactiveSlotColor);
  component.image = &picture;
  component.inactiveSlotSprites = values.inactiveSlotSprites;
  return root;
}

PLATFORM_PREFAB("SlotInactiveSlotComponent", &BuildSlotInactiveSlotComponent);

}  // namespace

void InactiveSlotComponent::Init(ISlotView& slotView) {
  platform::ui::Image* shown = image.get();
  // Past this check the list holds at least one entry, so the pick below has something to index.
  if (shown == nullptr || inactiveSlotSprites.empty()) return;
  platform::Rng random(slotView.SlotViewRoot().gameObject().GetInstanceID());
  // The size is passed as the upper bound, which relies on Next leaving that bound out: three
  // sprites need an index of 0, 1 or 2.
  shown->set_sprite(inactiveSlotSprites[random.Next(0, static_cast<int>(inactiveSlotSprites.size()))].name);
}

// Hands the sprite list to a copy; an original of another type leaves the list as it is.
void InactiveSlotComponent::CopyStateFrom(const platform::Component& original) {
  ASlotUiViewComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const InactiveSlotComponent*>(&original))
    inactiveSlotSprites = source->inactiveSlotSprites;
}

}  // namespace hollin
