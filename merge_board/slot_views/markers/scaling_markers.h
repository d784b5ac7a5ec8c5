#pragma once
// The slot markers without state of their own; each pops in and out by scaling (ScalingBaseComponent).

#include "merge_board/slot_views/scaling_base_component.h"

namespace hollin {

// A ready generator whose use costs energy.
class RequiresEnergyComponent final : public ScalingBaseComponent {};
// An item that missions can use.
class MissionConsumableComponent final : public ScalingBaseComponent {};
// An item that only landmark missions can use.
class LandmarkMissionConsumableComponent final : public ScalingBaseComponent {};
// The arrow on a highlighted transformer.
class TransformerHighlightArrowComponent final : public ScalingBaseComponent {};
// The overlay on a highlighted ingredient or the selected item.
class TransformerHighlightOverlayComponent final : public ScalingBaseComponent {};

}  // namespace hollin
