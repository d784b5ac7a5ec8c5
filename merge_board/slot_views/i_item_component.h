#pragma once
// The slot view component that draws the slot's item: the drag preview lights it up as a merge target.

namespace hollin {

class IItemComponent {
 public:
  virtual ~IItemComponent() = default;
  virtual void SetDefaultHighlight(bool on) = 0;
  // `distance`: between the dragged item and this one while on, else 0.
  virtual void SetGlowHighlight(bool on, float distance) = 0;
};

}  // namespace hollin
