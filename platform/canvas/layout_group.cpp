/*
 * Arranges the children of a UI rectangle in a row, a column or a grid, and lets single objects
 * state their layout sizes or fit their own rectangle. The CalculateLayoutInput methods store a
 * group's totals per axis, and the SetLayout methods combine them with the rectangle's actual size
 * to place the children. The horizontal input pass must come first, because it fills the child
 * list the other passes use. Enabled groups also sit in one shared list, through which each
 * group's current inputs are compared with those of its last layout to find groups that need a
 * rebuild.
 */
#include "platform/canvas/layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/layout_utility.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/cached_cast.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"

namespace platform::ui {
namespace {

// Holds plain pointers and owns nothing: OnEnable adds a group and OnDisable has to take it out
// again, or the loops over this list would reach a group that no longer takes part.
std::vector<LayoutGroup*>& EnabledGroups() {
  static std::vector<LayoutGroup*> groups;
  return groups;
}

float Get(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void Put(Vector2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

// One ignoring component is enough. A component that is a Behaviour counts only while active and
// enabled, so switching it off puts the child back into the layout; one that is not a Behaviour
// always counts.
bool IgnoresLayout(const GameObject& object) {
  for (const auto& component : object.components()) {
    auto* ignorer = CachedCast<ILayoutIgnorer>(component.get());
    if (!ignorer || !ignorer->ignoreLayout()) continue;
    auto* behaviour = CachedCast<Behaviour>(component.get());
    if (!behaviour || behaviour->isActiveAndEnabled()) return true;
  }
  return false;
}

// The parent is marked because a change here can alter how its group shares out the space, the
// object itself because it may control a layout with no group above it. When both marks climb to
// the same root, MarkLayoutForRebuild keeps one entry.
void MarkParentLayout(const Component& component) {
  auto* rect = AsRectTransform(&component.transform());
  if (!rect) return;
  if (auto* parent = AsRectTransform(rect->parent())) LayoutRebuilder::MarkLayoutForRebuild(*parent);
  LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace

// ---- LayoutGroup ----

RectTransform& LayoutGroup::rectTransform() const {
  return RectOf(*this);
}

// Rebuilds the list in child order, which is also the order of placement. It is not updated
// between passes, so a child added or removed later shows up only after the next horizontal input
// pass.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  const Transform& own = transform();
  for (int i = 0; i < own.childCount(); ++i) {
    auto* child = AsRectTransform(own.GetChild(i));
    if (!child || !child->gameObject().activeInHierarchy()) continue;
    if (IgnoresLayout(child->gameObject())) continue;
    rectChildren_.push_back(child);
  }
}

// Turns the anchor into 0, 0.5 or 1 and relies on TextAnchor listing three columns per row.
// LowerCenter is 7: 7 % 3 = 1 gives 0.5 across, 7 / 3 = 2 gives 1 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int anchor = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// With width 200, padding 10 on both sides and content 100, the surplus is 80, so centred content
// starts at 10 + 40 = 50. Content that is too large makes the surplus negative: at 220 it is -40
// and the start is -10, so centred content overflows on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  float available = Get(rectTransform().rect().size(), axis);
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  Put(totalMin_, axis, totalMin);
  Put(totalPreferred_, axis, totalPreferred);
  Put(totalFlexible_, axis, totalFlexible);
}

// Passes the child's sizeDelta as the size, the same figure GetChildSizes uses for children whose
// size the group does not control.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
  SetChildAlongAxis(child, axis, pos, Get(child.sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, pos, size);
}

// Overrides call this first and then add their own values. A setting that is not appended can
// change without MarkChangedGroups noticing.
void LayoutGroup::AppendSettings(std::vector<double>& out) const {
  out.insert(out.end(), {static_cast<double>(padding.left), static_cast<double>(padding.right),
                         static_cast<double>(padding.top), static_cast<double>(padding.bottom),
                         static_cast<double>(childAlignment)});
}

// Flattens all that is compared between layouts into one list of numbers. The instance ids in
// child order reveal added, removed and reordered children. Child positions are left out on
// purpose of the comparison, so moving a child does not trigger a layout.
std::vector<double> LayoutGroup::Inputs() const {
  std::vector<double> inputs;
  AppendSettings(inputs);
  Vector2 size = rectTransform().rect().size();
  inputs.insert(inputs.end(), {size.x, size.y});
  const Transform& own = transform();
  for (int i = 0; i < own.childCount(); ++i) {
    Transform* child = own.GetChild(i);
    const GameObject& object = child->gameObject();
    inputs.push_back(object.GetInstanceID());
    inputs.push_back(object.activeSelf() ? 1 : 0);
    if (auto* rect = AsRectTransform(child)) {
      inputs.insert(inputs.end(), {rect->sizeDelta().x, rect->sizeDelta().y});
    }
    // A LayoutElement's values are recorded even while it is disabled, next to its enabled flag,
    // so both switching it and editing it count as a change. Sizes from other kinds of layout
    // element are not read here.
    for (const auto& component : object.components()) {
      auto* element = CachedCast<LayoutElement>(component.get());
      if (!element) continue;
      inputs.insert(inputs.end(),
                    {element->enabled() ? 1.0 : 0.0, element->minWidth(), element->minHeight(),
                     element->preferredWidth(), element->preferredHeight(), element->flexibleWidth(),
                     element->flexibleHeight(), element->ignoreLayout() ? 1.0 : 0.0});
    }
  }
  return inputs;
}

void LayoutGroup::MarkChangedGroups() {
  // Iterates over a copy, so the loop does not depend on the shared list staying unchanged while
  // groups are marked.
  auto groups = EnabledGroups();
  for (LayoutGroup* group : groups) {
    group->seenInputs_ = group->Inputs();
    group->seenFresh_ = true;
    if (group->seenInputs_ != group->lastInputs_)
      LayoutRebuilder::MarkLayoutForRebuild(group->rectTransform());
  }
}

void LayoutGroup::RememberInputs(bool layoutsRan) {
  for (LayoutGroup* group : EnabledGroups()) {
    // Without a layout in between, the snapshot just taken is still valid and swapping it in saves
    // a second walk over the children. seenFresh_ is false for a group enabled after
    // MarkChangedGroups, which therefore has to be read now.
    if (!layoutsRan && group->seenFresh_) {
      group->lastInputs_.swap(group->seenInputs_);
    } else {
      // A layout may have resized the group or its children. Reading again afterwards keeps the
      // layout's own results from looking like a change next time.
      group->lastInputs_ = group->Inputs();
    }
    group->seenFresh_ = false;
  }
}

void LayoutGroup::OnEnable() {
  EnabledGroups().push_back(this);
  // An empty snapshot never equals Inputs(), which holds at least the five base settings and the
  // size, so the next MarkChangedGroups marks this group even if nothing else changed.
  lastInputs_.clear();
  seenFresh_ = false;
  MarkParentLayout(*this);
}

void LayoutGroup::OnDisable() {
  std::erase(EnabledGroups(), this);
  MarkParentLayout(*this);
}

// ---- HorizontalOrVerticalLayoutGroup ----

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<double>& out) const {
  LayoutGroup::AppendSettings(out);
  out.insert(out.end(), {spacing, childForceExpandWidth ? 1.0 : 0.0, childForceExpandHeight ? 1.0 : 0.0,
                         childControlWidth ? 1.0 : 0.0, childControlHeight ? 1.0 : 0.0,
                         childScaleWidth ? 1.0 : 0.0, childScaleHeight ? 1.0 : 0.0});
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled has equal min and preferred sizes, so neither shrinking
  // nor growing of the group affects it.
  if (!controlSize) {
    min = Get(child.sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    Axis which = axis == 0 ? Axis::Horizontal : Axis::Vertical;
    min = LayoutUtility::GetMinSize(child, which);
    preferred = LayoutUtility::GetPreferredSize(child, which);
    flexible = LayoutUtility::GetFlexibleSize(child, which);
  }
  // Raises the weight to at least 1, also for uncontrolled children: their cell then grows while
  // the child keeps its size and is aligned inside the cell.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Sums up what the children need on one axis. GetChildSizes must be called with the same flags
// here and in SetChildrenAlongAxis, or the stored totals would not match the sizes handed out.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0;
  // True on the axis across the stacking direction: vertical for a row (false != true), horizontal
  // for a column (true != false).
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      float scale = axis == 0 ? child->localScale().x : child->localScale().y;
      min *= scale;
      preferred *= scale;
      flexible *= scale;
    }
    // Across the stack the children overlap in extent, so the largest one decides; along it they
    // add up.
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added one spacing per child, but gaps lie only between children. Three children of 50
  // with spacing 10 and padding 20 give 20 + 180 - 10 = 190. An empty group added none and keeps
  // just its padding.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // Keeps preferred from falling below min, so the range that SetChildrenAlongAxis interpolates
  // over is never negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Needs the totals that CalcAlongAxis stored for the same axis, and the rectangle's final size on
// it.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = Get(rectTransform().rect().size(), axis);
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignmentOnAxis = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = rectChildren();
  auto scaleOf = [&](const RectTransform& child) {
    return useScale ? (axis == 0 ? child.localScale().x : child.localScale().y) : 1.0f;
  };

  if (alongOtherAxis) {
    float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
      float scale = scaleOf(*child);
      // Fills the inner size, but not below min, and above preferred only if flexible. With size
      // 100, padding 10 + 10, min 20 and preferred 50, an inflexible child gets 50 and a flexible
      // one 80.
      float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
      float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        // The child keeps its own size, so it is shifted within its cell: in a cell of 80, a child
        // of 50 centred moves by 15.
        float offsetInCell = (required - Get(child->sizeDelta(), axis)) * alignmentOnAxis;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0;
  // These totals include the padding, as does size, so the two can be compared directly.
  float totalMin = axis == 0 ? minWidth() : minHeight();
  float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
  float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
  float surplus = size - totalPreferred;
  if (surplus > 0) {
    // Space left over with no child to take it moves the whole run by the alignment.
    // GetStartOffset adds the padding itself, so it is taken off the total first.
    if (totalFlexible == 0) {
      pos = GetStartOffset(
          axis, totalPreferred - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    } else {
      // Extra length per unit of flexible weight: size 400, preferred 300 and a total weight of 2
      // give 50 per unit.
      itemFlexibleMultiplier = surplus / totalFlexible;
    }
  }
  // How far children grow from min to preferred: with size 250, min 200 and preferred 300 it is
  // 0.5. Below the total min it stays 0, so children keep their min sizes and run past the edge.
  // Equal totals are skipped, as they would divide by zero.
  float minMaxLerp = 0;
  if (totalMin != totalPreferred)
    minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scale = scaleOf(*child);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignmentOnAxis;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // The child is given its unscaled size, but the next one starts after the scaled size,
    // matching the scaled sums in CalcAlongAxis.
    pos += childSize * scale + spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The children have to be collected before they can be summed; the vertical pass reuses this
  // list.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
  CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
  SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
  SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  // Collects the children first, as in the row; here the horizontal axis runs across the stack, so
  // the widest child sets the width.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
  CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
  SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
  SetChildrenAlongAxis(1, true);
}

// ---- GridLayoutGroup ----

void GridLayoutGroup::AppendSettings(std::vector<double>& out) const {
  LayoutGroup::AppendSettings(out);
  out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<double>(startCorner),
                         static_cast<double>(startAxis), static_cast<double>(constraint),
                         static_cast<double>(constraintCount)});
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren().size());
  int minColumns = 0;
  int preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == Constraint::FixedRowCount) {
    // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    minColumns = preferredColumns = (count + constraintCount - 1) / std::max(1, constraintCount);
  } else {
    minColumns = 1;
    // Aims for a roughly square grid: 10 children have a root of about 3.16 and prefer 4 columns.
    // The minimum of one column lets a parent make the grid narrow.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  // One gap fewer than columns: 3 columns of 100 with spacing 10 and no padding are 330 - 10 = 320
  // wide.
  auto width = [&](int columns) {
    return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(columns) -
           spacing.x;
  };
  // Flexible is -1, no opinion, so a grid does not ask its parent for spare space.
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren().size());
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = (count + constraintCount - 1) / std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCount;
  } else {
    // Reads the width that the horizontal pass has already set, so the number of rows follows from
    // the final width. Running this earlier would count columns for the old one.
    float width = rectTransform().rect().width;
    int cellCountX = std::max(
        1,
        static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                    (cellSize.x + spacing.x))));
    // Rounded up, so a partly filled last row gets its full height: 10 children in 3 columns take
    // 4 rows.
    minRows = (count + cellCountX - 1) / cellCountX;
  }
  float height = static_cast<float>(padding.vertical()) +
                 (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
  SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes first; the positions of both axes are set in the vertical pass.
    for (RectTransform* child : children) {
      // Both anchors in the upper-left corner make sizeDelta the child's actual size, whatever the
      // size of the group.
      child->set_anchorMin({0, 1});
      child->set_anchorMax({0, 1});
      child->set_sizeDelta(cellSize);
    }
    return;
  }
  // Both axes are placed here because the columns can depend on the number of rows, which needs
  // the final height.
  Vector2 size = rectTransform().rect().size();
  int cellCountX = 1;
  int cellCountY = 1;
  // Counts the cells that fit. One gap is added to the space since the last cell has none after
  // it: 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small 0.001 keeps rounding
  // errors from losing a cell that fits exactly.
  auto fits = [](float space, int pad, float cell, float gap) {
    if (cell + gap <= 0) return std::numeric_limits<int>::max();
    return std::max(
        1, static_cast<int>(std::floor((space - static_cast<float>(pad) + gap + 0.001f) / (cell + gap))));
  };
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = std::max(1, constraintCount);
    if (count > cellCountX) cellCountY = (count + cellCountX - 1) / cellCountX;
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = std::max(1, constraintCount);
    if (count > cellCountY) cellCountX = (count + cellCountY - 1) / cellCountY;
  } else {
    cellCountX = fits(size.x, padding.horizontal(), cellSize.x, spacing.x);
    cellCountY = fits(size.y, padding.vertical(), cellSize.y, spacing.y);
  }
  // Relies on the order of Corner: the remainder tells right from left and the quotient lower from
  // upper, so LowerLeft (2) gives 0 and 1.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == GridAxis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Limits the block to the cells in use, so that alignment works on them and not on empty ones:
    // 2 children where 3 columns fit make a block 2 cells wide and 1 high.
    actualX = std::clamp(cellCountX, 1, std::max(1, count));
    actualY = std::clamp(cellCountY, 1, std::max(1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, std::max(1, count));
    actualX = std::clamp(cellCountX, 1, std::max(1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis));
  }
  Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                   static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  // Along the start axis the index wraps, across it the index advances. With 3 cells per line,
  // child 5 lands at column 2, row 1 when filling horizontally, and at column 1, row 2 when
  // filling vertically.
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis == GridAxis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    // Mirrors the index for a right or lower start corner: with 3 columns, column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

// ---- LayoutElement ----

void LayoutElement::Set(float& field, float value) {
  // Setting the same value again causes no rebuild, so callers may assign sizes repeatedly at
  // little cost.
  if (field == value) return;
  field = value;
  MarkDirty();
}

void LayoutElement::set_ignoreLayout(bool value) {
  if (ignoreLayout_ == value) return;
  ignoreLayout_ = value;
  MarkDirty();
}

void LayoutElement::MarkDirty() {
  // Changes made while inactive are only stored; OnEnable marks the layout later and they take
  // effect then.
  if (isActiveAndEnabled()) MarkParentLayout(*this);
}

void LayoutElement::OnEnable() {
  MarkParentLayout(*this);
}

void LayoutElement::OnDisable() {
  // Marks directly, not through MarkDirty, so the mark does not hinge on what isActiveAndEnabled
  // reports during this callback.
  MarkParentLayout(*this);
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::Fit(int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) return;
  // The size comes from the layout elements on this object, so their input pass for this axis must
  // have run. Control runs self controllers first, so a group on the same object places its
  // children in the fitted rectangle.
  auto& rect = RectOf(*this);
  Axis which = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, which)
                                        : LayoutUtility::GetPreferredSize(rect, which);
  rect.SetSizeWithCurrentAnchors(which, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
  Fit(0, horizontalFit);
}
void ContentSizeFitter::SetLayoutVertical() {
  Fit(1, verticalFit);
}

void ContentSizeFitter::OnEnable() {
  // Marking the own rectangle is enough, since the mark climbs to any layout groups directly
  // above.
  if (auto* rect = AsRectTransform(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::OnDisable() {
  if (auto* rect = AsRectTransform(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// ---- copies ----

void LayoutGroup::CopyStateFrom(const Component& original) {
  // Copies settings only. The child list, totals and input snapshots belong to the source object
  // and are worked out anew for the copy. An original of another type changes nothing.
  const auto* source = dynamic_cast<const LayoutGroup*>(&original);
  if (!source) return;
  padding = source->padding;
  childAlignment = source->childAlignment;
}

void HorizontalOrVerticalLayoutGroup::CopyStateFrom(const Component& original) {
  // The base part is copied even if the original is another kind of group: from a grid, this takes
  // the padding and alignment and then stops.
  LayoutGroup::CopyStateFrom(original);
  const auto* source = dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(&original);
  if (!source) return;
  spacing = source->spacing;
  childForceExpandWidth = source->childForceExpandWidth;
  childForceExpandHeight = source->childForceExpandHeight;
  childControlWidth = source->childControlWidth;
  childControlHeight = source->childControlHeight;
  childScaleWidth = source->childScaleWidth;
  childScaleHeight = source->childScaleHeight;
}

void GridLayoutGroup::CopyStateFrom(const Component& original) {
  LayoutGroup::CopyStateFrom(original);
  const auto* source = dynamic_cast<const GridLayoutGroup*>(&original);
  if (!source) return;
  cellSize = source->cellSize;
  spacing = source->spacing;
  startCorner = source->startCorner;
  startAxis = source->startAxis;
  constraint = source->constraint;
  constraintCount = source->constraintCount;
}

void LayoutElement::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const LayoutElement*>(&original);
  if (!source) return;
  // Writes the fields directly, not through the setters, so copying does not mark a layout.
  minWidth_ = source->minWidth_;
  minHeight_ = source->minHeight_;
  preferredWidth_ = source->preferredWidth_;
  preferredHeight_ = source->preferredHeight_;
  flexibleWidth_ = source->flexibleWidth_;
  flexibleHeight_ = source->flexibleHeight_;
  ignoreLayout_ = source->ignoreLayout_;
}

void ContentSizeFitter::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const ContentSizeFitter*>(&original);
  if (!source) return;
  horizontalFit = source->horizontalFit;
  verticalFit = source->verticalFit;
}

}  // namespace platform::ui
