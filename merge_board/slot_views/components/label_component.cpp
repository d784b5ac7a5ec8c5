#include "merge_board/slot_views/components/label_component.h"

#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/components/slot_markers_config.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

platform::GameObject& BuildSlotLabelComponent(platform::Transform* parent) {
  const SlotMarkersConfig& values = SlotMarkersConfig::Current();
  // The root fills the slot (the binding puts it at rest there); the text stands in the upper right,
  // clear of the countdown and the bars below.
  auto& component = CreateComponentRoot<LabelComponent>(parent);
  platform::GameObject& root = component.gameObject();
  platform::GameObject& text = SlotUiObject("Label", &root.transform(), {0.5f, 0.64f}, {0.98f, 0.98f});
  component.label = &AddSlotLabel(text.transform(), "Text", values.labelFontSize, values.labelColor);
  return root;
}

PLATFORM_PREFAB("SlotLabelComponent", &BuildSlotLabelComponent);

}  // namespace

void LabelComponent::SetText(const std::string& text) {
  if (platform::ui::Text* shown = label.get()) shown->set_text(text);
}

}  // namespace hollin
