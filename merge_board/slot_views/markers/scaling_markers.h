#pragma once
// The slot markers without state of their own; each pops in and out by scaling (ScalingBaseComponent).

#include "merge_board/slot_views/scaling_base_component.h"

namespace hollin {

// A ready generator whose use costs energy.
class RequiresEnergyComponent final : public ScalingBaseComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotRequiresEnergyComponent";
};

// An item that missions can use.
class MissionConsumableComponent final : public ScalingBaseComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotMissionConsumableComponent";
};

// An item that only landmark missions can use.
class LandmarkMissionConsumableComponent final : public ScalingBaseComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotLandmarkMissionConsumableComponent";
};

// The arrow on a highlighted transformer.
class TransformerHighlightArrowComponent final : public ScalingBaseComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotTransformerHighlightArrowComponent";
};

// The overlay on a highlighted ingredient or the selected item.
class TransformerHighlightOverlayComponent final : public ScalingBaseComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotTransformerHighlightOverlayComponent";
};

}  // namespace hollin
