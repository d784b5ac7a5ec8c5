#pragma once
// Base of the layout groups: they place their active children (those not ignoring layout) inside their
// rectangle minus the padding, aligned by childAlignment.
//
// A group is laid out again in the canvas stage after it was marked for rebuild, or when its settings,
// its own size or its list of children (order, activity, sizes, layout elements) changed since its last
// layout. Moving a child by hand (a tween) is left alone until then.

#include <vector>

#include "platform/canvas/layout_interfaces.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class LayoutGroup : public SceneComponent, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Collects the children; derived groups then compute their sizes.
  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }

  // The children laid out by the last horizontal input pass.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  // Marks every enabled group whose inputs changed since its last layout (the canvas stage).
  static void MarkChangedGroups();
  // Remembers the inputs of every enabled group after a layout pass. When no layout ran since
  // MarkChangedGroups, the inputs it read are still those of now and are kept instead of read again.
  static void RememberInputs(bool layoutsRan);

  void CopyStateFrom(const Component& original) override;

 protected:
  RectTransform& rectTransform() const;
  // Where content of the given size starts along an axis (0 horizontal, 1 vertical; from the left or
  // from the top), after padding and alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Anchors the child to the upper-left corner and places it `pos` from the left or top edge; with a
  // size it is also resized.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
  // The settings that change the layout, for change detection.
  virtual void AppendSettings(std::vector<double>& out) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<double> Inputs() const;

  std::vector<RectTransform*> rectChildren_;
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
  std::vector<double> lastInputs_;
  std::vector<double> seenInputs_;  // read by MarkChangedGroups this frame, when seenFresh_
  bool seenFresh_ = false;
};

// Rows (horizontal) or columns (vertical) of children. With childControl* the group sets the children's
// sizes from their layout sizes (min, preferred, flexible); otherwise it keeps their sizes. With
// childForceExpand* the children share the free space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;

  void CopyStateFrom(const Component& original) override;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);
  void AppendSettings(std::vector<double>& out) const override;

 private:
  void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

// Children in cells of cellSize, filled along startAxis from startCorner. Without a constraint the
// columns (or rows) are as many as fit.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class GridAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CopyStateFrom(const Component& original) override;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void AppendSettings(std::vector<double>& out) const override;

 private:
  void SetCellsAlongAxis(int axis);
};

// Overrides the layout sizes of its object (values below 0 are unset), or takes it out of layout.
class LayoutElement : public SceneComponent, public ILayoutElement, public ILayoutIgnorer {
 public:
  float minWidth() const override { return minWidth_; }
  void set_minWidth(float value) { Set(minWidth_, value); }
  float minHeight() const override { return minHeight_; }
  void set_minHeight(float value) { Set(minHeight_, value); }
  float preferredWidth() const override { return preferredWidth_; }
  void set_preferredWidth(float value) { Set(preferredWidth_, value); }
  float preferredHeight() const override { return preferredHeight_; }
  void set_preferredHeight(float value) { Set(preferredHeight_, value); }
  float flexibleWidth() const override { return flexibleWidth_; }
  void set_flexibleWidth(float value) { Set(flexibleWidth_, value); }
  float flexibleHeight() const override { return flexibleHeight_; }
  void set_flexibleHeight(float value) { Set(flexibleHeight_, value); }
  bool ignoreLayout() const override { return ignoreLayout_; }
  void set_ignoreLayout(bool value);
  int layoutPriority() const override { return 1; }
  void CopyStateFrom(const Component& original) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(float& field, float value);
  void MarkDirty();

  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  bool ignoreLayout_ = false;
};

// Sizes its own rectangle to its min or preferred layout size (scroll contents, labels).
class ContentSizeFitter : public SceneComponent, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void CopyStateFrom(const Component& original) override;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis, FitMode mode);
};

}  // namespace platform::ui
