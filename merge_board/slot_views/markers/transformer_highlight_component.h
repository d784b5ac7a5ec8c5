#pragma once
// The frame around a highlighted transformer: grows from fromScale to the scale its item asks for.

#include "merge_board/slot_views/markers/fading_marker_component.h"

namespace hollin {

class TransformerHighlightComponent final : public FadingMarkerComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotTransformerHighlightComponent";

  float toScale = 1;

  // The shown scale; the next spawn or fade-in grows to it.
  void Setup(float scale) { toScale = scale; }
  platform::Vector3 ToScale() const override { return {toScale, toScale, toScale}; }

  void CopyStateFrom(const platform::Component& original) override;
};

}  // namespace hollin
