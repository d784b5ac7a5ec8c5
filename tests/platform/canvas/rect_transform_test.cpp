/*
 * Checks how anchors, pivot, size and offsets place a UI rectangle, how a canvas scaler maps
 * canvas units onto screen pixels, and whether rectangles below a changed one are still right when
 * read again. The parameterised suites run one test body over a table, either of settings with
 * their expected results or of changes to a shared scene; the other tests build a small scene of
 * their own. Objects come from the fixture's helpers, get their layout properties set, and are
 * then read back as rects, positions or corners. Where the device profile or the scaler settings
 * change, a Step runs before the reading, since the canvas takes them up with a frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "canvas_test_support.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/engine/device.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

using RectTransformTest = CanvasFixture;

struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  // The origin is relative to the pivot: a 40 × 20 rectangle with pivot (1, 1) starts at (-40,
  // -20).
  Rect expectedRect;          // local
  Vector2 expectedLowerLeft;  // in the parent's space
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const AnchorCase& c, std::ostream* os) {
  *os << c.name;
}

class AnchorMathTest : public CanvasFixture, public ::testing::WithParamInterface<AnchorCase> {};

// Inside a 200 × 100 parent whose rectangle starts at its lower-left corner.
TEST_P(AnchorMathTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  const AnchorCase& c = GetParam();
  GameObject& parent = CreateUiObject("Parent");
  // With its pivot at (0, 0) the parent's local origin is its lower-left corner, so the child's
  // localPosition can be compared with expectedLowerLeft without subtracting half the parent's
  // size.
  RectOf(parent).set_pivot({0, 0});
  RectOf(parent).set_sizeDelta({200, 100});
  RectTransform& rect = RectOf(CreateUiObject("Child", &parent.transform()));
  rect.set_anchorMin(c.anchorMin);
  rect.set_anchorMax(c.anchorMax);
  rect.set_pivot(c.pivot);
  // The size is the distance between the anchors plus sizeDelta. Anchors (0, 0) to (1, 1) span 200
  // × 100 here, so a delta of (-20, -10) gives 180 × 90; with both anchors on one point the delta
  // is the size itself.
  rect.set_sizeDelta(c.sizeDelta);
  rect.set_anchoredPosition(c.anchoredPosition);

  EXPECT_EQ(rect.rect(), c.expectedRect);
  // localPosition is where the pivot lies, so adding the rect's origin gives the lower-left
  // corner. For TopRightCorner the pivot is at (200 - 5, 100 - 5) = (195, 95), and adding (-40,
  // -20) gives (155, 75).
  Vector3 lowerLeft = rect.localPosition() + Vector3(c.expectedRect.x, c.expectedRect.y, 0);
  EXPECT_EQ(Vector2(lowerLeft.x, lowerLeft.y), c.expectedLowerLeft);
  EXPECT_EQ(rect.anchoredPosition(), c.anchoredPosition);
}

// The name field becomes part of the test's name, so it has to be unique within the table and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorMathTest,
    ::testing::Values(
        AnchorCase{"CentredPoint",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {40, 20},
                   {10, 0},
                   {-20, -10, 40, 20},
                   {90, 40}},
        AnchorCase{
            "TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-5, -5}, {-40, -20, 40, 20}, {155, 75}},
        AnchorCase{"StretchedWithMargins",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {-20, -10},
                   {0, 0},
                   {-90, -45, 180, 90},
                   {10, 5}},
        AnchorCase{"StretchedAcrossTheTop",
                   {0, 1},
                   {1, 1},
                   {0.5f, 1},
                   {0, 30},
                   {0, 0},
                   {-100, -30, 200, 30},
                   {0, 70}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsMoveTheEdgesTheyName) {
  GameObject& parent = CreateUiObject("Parent");
  RectOf(parent).set_sizeDelta({200, 100});
  RectTransform& rect = RectOf(CreateUiObject("Child", &parent.transform()));
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  rect.set_sizeDelta({0, 0});
  rect.set_offsetMin({10, 20});
  rect.set_offsetMax({-30, -5});
  // offsetMin moves the lower-left corner and offsetMax the upper-right one, each measured from
  // its own anchor: 200 - 10 - 30 = 160 wide and 100 - 20 - 5 = 75 high.
  EXPECT_EQ(rect.rect().size(), Vector2(160, 75));
  EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rect.offsetMax(), Vector2(-30, -5));

  rect.SetInsetAndSizeFromParentEdge(Edge::Top, 15, 40);
  std::array<Vector3, 4> corners;
  rect.GetLocalCorners(corners);
  // Corners run from the lower left through the upper left to the upper right, so index 1 lies on
  // the top edge. An inset of 15 from the parent's top puts it at 50 - 15 = 35.
  Vector3 top = rect.localPosition() + corners[1];  // parent's top edge is at y 50
  EXPECT_FLOAT_EQ(top.y, 35);
  EXPECT_FLOAT_EQ(rect.rect().height, 40);
  EXPECT_FLOAT_EQ(rect.rect().width, 160);  // the other axis is left alone
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
  GameObject& parent = CreateUiObject("Parent");
  RectOf(parent).set_sizeDelta({200, 100});
  RectTransform& corner = RectOf(CreateUiObject("Corner", &parent.transform()));
  corner.set_anchorMin({1, 1});
  corner.set_anchorMax({1, 1});
  corner.set_anchoredPosition({-10, -10});
  RectTransform& fill = RectOf(CreateUiObject("Fill", &parent.transform()));
  fill.set_anchorMin({0, 0});
  fill.set_anchorMax({1, 1});
  fill.set_sizeDelta({0, 0});
  // Two levels below the parent, so the new size has to reach it through fill, whose own
  // properties are not touched.
  RectTransform& inner = RectOf(CreateUiObject("Inner", &fill.transform()));
  inner.set_anchorMin({0, 0});
  inner.set_anchorMax({0, 0});
  inner.set_anchoredPosition({5, 5});

  RectOf(parent).set_sizeDelta({400, 300});

  EXPECT_EQ(corner.anchoredPosition(), Vector2(-10, -10));
  // The parent's pivot is in its centre, so its upper-right corner is now at (200, 150), and the
  // offset of (-10, -10) leads to (190, 140).
  EXPECT_EQ(Vector2(corner.localPosition().x, corner.localPosition().y), Vector2(190, 140));
  EXPECT_EQ(fill.rect().size(), Vector2(400, 300));
  // Neither object is rotated or scaled, so adding the local positions gives the place in the
  // parent: its lower-left corner at (-200, -150) plus (5, 5).
  Vector3 innerInParent = fill.localPosition() + inner.localPosition();
  EXPECT_EQ(Vector2(innerInParent.x, innerInParent.y), Vector2(-195, -145));
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheWorldPositionAsAsked) {
  auto container = [](const char* name, Vector2 size) -> RectTransform& {
    RectTransform& rect = RectOf(CreateUiObject(name));
    rect.set_sizeDelta(size);
    return rect;
  };
  RectTransform& small = container("Small", {100, 100});
  RectTransform& large = container("Large", {300, 300});
  // Moved far from small, so that keeping the anchored position and keeping the world position
  // give clearly different results.
  large.set_position({1000, 0, 0});
  RectTransform& item = RectOf(CreateUiObject("Item", &small));
  item.set_anchorMin({0, 0});
  item.set_anchorMax({0, 0});
  item.set_anchoredPosition({10, 20});

  item.SetParent(&large, false);  // a copy placed into a container: same anchors, same offset
  EXPECT_EQ(item.anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(item.position(), Vector3(1000 - 150 + 10, -150 + 20, 0));

  // The lower-left corner of small is at (-50, -50) in the world, so an item that stays at (860,
  // -130) gets the anchored position (910, -80), well outside its parent.
  item.SetParent(&small, true);  // the world position stays; the anchored position follows it
  EXPECT_EQ(item.position(), Vector3(860, -130, 0));
  EXPECT_EQ(item.anchoredPosition(), Vector2(860 + 50, -130 + 50));
}

TEST_F(RectTransformTest, UiComponentsOnAPlainObjectAreReportedAsErrors) {
  GameObject& plain = GameObject::Create("Plain");
  plain.AddComponent<Image>();
  plain.AddComponent<Canvas>();
  auto errors = loggedErrors();
  // An assertion rather than an expectation, because the lines below index both entries. The
  // errors come in the order in which the components were added.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Graphic on 'Plain' needs a RectTransform"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Canvas on 'Plain' needs a RectTransform"), std::string::npos) << errors[1];
  EXPECT_THROW(RectOf(plain), std::logic_error);
  Step();  // reported once, not every frame
  EXPECT_EQ(loggedErrors().size(), 2u);
}

struct ScalerCase {
  const char* name;
  int screenWidth, screenHeight;
  float match;
  float expectedFactor;
};

void PrintTo(const ScalerCase& c, std::ostream* os) {
  *os << c.name;
}

class CanvasScalerTest : public CanvasFixture, public ::testing::WithParamInterface<ScalerCase> {
 protected:
  // The screen size of the case goes in through the engine options, so the test body has no need
  // to change the device profile.
  void Configure(EngineOptions& options) override {
    options.device.screenWidth = GetParam().screenWidth;
    options.device.screenHeight = GetParam().screenHeight;
  }
};

// Reference 1125 × 2436; the factor is 2 ^ lerp(log2 of the width ratio, log2 of the height ratio, match).
TEST_P(CanvasScalerTest, OverlayCanvasMapsWorldUnitsOntoScreenPixels) {
  const ScalerCase& c = GetParam();
  Canvas& canvas = MakeCanvas("Canvas");
  CanvasScaler& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1125, 2436};
  scaler.matchWidthOrHeight = c.match;
  // The scaler's settings are made after the canvas exists, so a frame runs before the factor and
  // the canvas size are read.
  Step();

  // For Between the ratios are 2 and 1, with logarithms 1 and 0; halfway is 0.5, and 2 ^ 0.5 is
  // about 1.4142. HalfSizeByHeight has a width ratio of 0.48, which a match of 1 leaves out: the
  // factor is 1218 / 2436 = 0.5.
  EXPECT_NEAR(canvas.scaleFactor(), c.expectedFactor, 1e-4f);
  const Vector2 screen(static_cast<float>(c.screenWidth), static_cast<float>(c.screenHeight));
  EXPECT_EQ(RectOf(canvas).rect().size(), screen / canvas.scaleFactor());

  // A box in the upper-right corner, 100 × 50 canvas units: its world corners are screen pixels.
  GameObject& box = MakeBox("Box", canvas, {0, 0}, {100, 50});
  RectOf(box).set_anchorMin({1, 1});
  RectOf(box).set_anchorMax({1, 1});
  // Anchors and pivot share the canvas's upper-right corner, so an anchored position of zero puts
  // the box's own upper-right corner exactly there.
  RectOf(box).set_pivot({1, 1});
  RectOf(box).set_anchoredPosition({0, 0});
  std::array<Vector3, 4> corners;
  RectOf(box).GetWorldCorners(corners);
  EXPECT_NEAR(corners[2].x, screen.x, 1e-2f);
  EXPECT_NEAR(corners[2].y, screen.y, 1e-2f);
  // The box's size is in canvas units and shrinks or grows with the factor: at 0.5 on a 540 × 1218
  // screen the lower-left corner is at (540 - 50, 1218 - 25) = (490, 1193).
  EXPECT_NEAR(corners[0].x, screen.x - 100 * c.expectedFactor, 1e-2f);
  EXPECT_NEAR(corners[0].y, screen.y - 50 * c.expectedFactor, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScalerCase{"ReferenceSize", 1125, 2436, 0.5f, 1.0f},
                                           ScalerCase{"HalfSizeByHeight", 540, 1218, 1.0f, 0.5f},
                                           ScalerCase{"ByWidth", 2250, 2436, 0.0f, 2.0f},
                                           ScalerCase{"Between", 2250, 2436, 0.5f, 1.4142135f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rectangle is kept once worked out: every change that moves a rectangle above it, or moves it under
// another parent, must be seen below. Each change is checked against rectangles worked out afresh.
struct KeptRectCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing and reach the
  // objects only through the scene. Naming the struct here also declares it ahead of its
  // definition below.
  void (*change)(struct KeptRectScene& scene);
};

// Panel lies under the canvas, box under panel and leaf under box; plain, which has no rectangle,
// lies under panel with under below it; other is a root of its own. The pointers refer to objects
// the test body has created and own nothing.
struct KeptRectScene {
  Canvas* canvas;
  RectTransform *panel, *box, *leaf, *under, *other;
  Transform* plain;
};

void PrintTo(const KeptRectCase& c, std::ostream* os) {
  *os << c.name;
}

// Worked out from the anchors all the way up, keeping nothing.
Rect FreshRect(const RectTransform& rect) {
  // A root, or a child of a plain transform, has no parent rectangle and is worked out inside an
  // empty one, where only sizeDelta gives it a size: under, with a delta of (30, 40), is 30 × 40
  // even though its anchors stretch.
  const RectTransform* parent = AsRectTransform(rect.parent());
  return rect.rectWithin(parent ? FreshRect(*parent) : Rect());
}

class KeptRectTest : public CanvasFixture, public ::testing::WithParamInterface<KeptRectCase> {};

TEST_P(KeptRectTest, AChangeAboveOrAMoveIsSeenBelow) {
  KeptRectScene scene{};
  scene.canvas = &MakeCanvas("Canvas");
  auto stretched = [](const char* name, Transform* parent, Vector2 min, Vector2 max, Vector2 delta) {
    RectTransform& rect = RectOf(CreateUiObject(name, parent));
    rect.set_anchorMin(min);
    rect.set_anchorMax(max);
    rect.set_sizeDelta(delta);
    return &rect;
  };
  scene.panel = stretched("Panel", &RectOf(*scene.canvas), {0, 0}, {1, 1}, {-20, -40});
  scene.box = stretched("Box", scene.panel, {0.25f, 0.1f}, {0.75f, 0.9f}, {10, 0});
  scene.leaf = stretched("Leaf", scene.box, {0, 0}, {1, 0.5f}, {-4, 6});
  scene.plain = &GameObject::Create("Plain").transform();
  scene.plain->SetParent(scene.panel, false);
  scene.under = stretched("Under", scene.plain, {0, 0}, {1, 1}, {30, 40});
  scene.other = stretched("Other", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200});
  // A pivot in the upper-left corner makes this rect start at (0, -200), unlike the centred ones,
  // so a move below it changes the origin of the parent's rectangle as well as its size.
  scene.other->set_pivot({0, 1});
  const std::array<RectTransform*, 5> rects = {scene.panel, scene.box, scene.leaf, scene.under, scene.other};
  // Reading everything once before the change is what gives the objects something to keep. Without
  // these reads the first calculation would come after the change, and an outdated rectangle could
  // never show up.
  for (RectTransform* rect : rects) {
    rect->rect();
    rect->anchoredPosition();
  }

  GetParam().change(scene);

  for (RectTransform* rect : rects) {
    // Looked up after the change, because several cases hang a rectangle under another parent or
    // make it a root.
    const RectTransform* parent = AsRectTransform(rect->parent());
    EXPECT_EQ(rect->parentRect(), parent ? FreshRect(*parent) : Rect()) << rect->gameObject().name();
    EXPECT_EQ(rect->rect(), FreshRect(*rect)) << rect->gameObject().name();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptRectTest,
    ::testing::Values(
        KeptRectCase{"CanvasScale", [](KeptRectScene& s) { s.canvas->set_scaleFactor(2); }},
        KeptRectCase{"ScreenSize",
                     [](KeptRectScene&) {
                       // Only the width is replaced; the rest of the current profile stays. The
                       // lambda has no access to the fixture, so it runs the frame through the
                       // current engine.
                       DeviceProfile profile = Device::profile();
                       profile.screenWidth = 640;
                       Device::Set(profile);
                       Engine::current()->Step();
                     }},
        KeptRectCase{"GrandparentSize",
                     [](KeptRectScene& s) {
                       s.panel->set_sizeDelta({-60, 10});
                     }},
        KeptRectCase{"ParentAnchors",
                     [](KeptRectScene& s) {
                       s.box->set_anchorMax({1, 1});
                     }},
        KeptRectCase{"ParentPivot",
                     [](KeptRectScene& s) {
                       // The box keeps its size and only its origin moves, from half its height
                       // below the pivot to a quarter of it. The comparison of leaf's parentRect
                       // covers this, where one of sizes alone would not.
                       s.box->set_pivot({0, 0.25f});
                     }},
        KeptRectCase{"ParentEdgeInset",
                     [](KeptRectScene& s) { s.box->SetInsetAndSizeFromParentEdge(Edge::Top, 5, 70); }},
        KeptRectCase{"GrandparentSizeWithAnchors",
                     [](KeptRectScene& s) { s.panel->SetSizeWithCurrentAnchors(Axis::Vertical, 90); }},
        KeptRectCase{"ParentOffset",
                     [](KeptRectScene& s) {
                       s.box->set_offsetMin({-30, -30});
                     }},
        KeptRectCase{"ParentCopiesAnother", [](KeptRectScene& s) { s.box->CopyStateFrom(*s.other); }},
        KeptRectCase{"GrandparentMovesKeepingLocals",
                     [](KeptRectScene& s) { s.panel->SetParent(s.other, false); }},
        KeptRectCase{"ParentMovesKeepingWorld", [](KeptRectScene& s) { s.box->SetParent(s.other, true); }},
        KeptRectCase{"ParentMovesUnderAPlainTransform",
                     [](KeptRectScene& s) { s.box->SetParent(s.plain, false); }},
        KeptRectCase{"OutFromUnderAPlainTransform",
                     [](KeptRectScene& s) { s.under->SetParent(s.box, false); }},
        KeptRectCase{"PlainTransformMoves", [](KeptRectScene& s) { s.plain->SetParent(s.other, false); }},
        KeptRectCase{"ToTheRoot", [](KeptRectScene& s) { s.box->SetParent(nullptr, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, OverlayCanvasFollowsTheScreenSizeEveryFrame) {
  Canvas& canvas = MakeCanvas("Canvas");
  EXPECT_EQ(RectOf(canvas).rect().size(), Vector2(testing::SCREEN_WIDTH, testing::SCREEN_HEIGHT));
  DeviceProfile profile = Device::profile();
  profile.screenWidth = 600;
  profile.screenHeight = 300;
  Device::Set(profile);
  // Setting the profile is followed by a frame before the canvas is read again.
  Step();
  EXPECT_EQ(RectOf(canvas).rect().size(), Vector2(600, 300));
  // The pivot is in the centre and the canvas's lower-left corner stays at the world origin, so
  // its position is half the screen: (600 / 2, 300 / 2).
  EXPECT_EQ(RectOf(canvas).position(), Vector3(300, 150, 0));
}

}  // namespace
}  // namespace platform::ui
