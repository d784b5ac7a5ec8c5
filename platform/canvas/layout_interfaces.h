#pragma once
// What the layout system asks of components.
//
// A layout rebuild runs four passes over a layout root's subtree: horizontal inputs bottom-up (children
// before parents), horizontal sizes top-down, then the same vertically, so that heights can depend on
// the widths just set (wrapped text).

namespace platform::ui {

// Sizes a rectangle would like. Negative values mean "no opinion"; among the components of one object,
// the highest layoutPriority with an opinion wins, the largest value on ties.
struct ILayoutElement {
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// Sets sizes and positions: a layout group its children, a self controller its own rectangle.
struct ILayoutController {
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Controllers of their children; runs after the self controllers of the same object.
struct ILayoutGroup : ILayoutController {};
// Controllers of their own rectangle.
struct ILayoutSelfController : ILayoutController {};

// Children that layout groups leave where they are.
struct ILayoutIgnorer {
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace platform::ui
