/*
 * Changes to an Image are followed by a canvas step, and the vertices, triangles and colours it
 * then holds are compared with worked-out values. GraphicMeshTest supplies one 100 × 50 box, and
 * the parameterised fill tests reuse it, measuring the result by area and bounds. Mesh data is
 * refreshed by Step(), so a test has to step between a change and its check. The draw colour is
 * different: alpha from canvas groups is seen at once, while button states are stepped first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_test_support.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/mesh_effect.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

// Marks every vertex in texture-coordinate set 1 and remembers how many vertices it saw.
class MarkUv1 : public BaseMeshEffect {
 public:
  // Holds the count from the latest rebuild; it is overwritten, not added up.
  int seen = 0;
  void ModifyMesh(VertexHelper& vh) override {
    seen = vh.currentVertCount();
    UIVertex vertex;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
      // The vertex is read whole before it is written back, so position and colour survive; of
      // uv1, y is kept while z and w become 0.
      vh.PopulateUIVertex(vertex, i);
      vertex.uv1 = Vector4(1, vertex.uv1.y, 0, 0);
      vh.SetUIVertex(vertex, i);
    }
  }
};

class GraphicMeshTest : public CanvasFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up before its helpers build the canvas and the box.
    CanvasFixture::SetUp();
    canvas = &MakeCanvas("Canvas");
    object = &MakeBox("Box", *canvas, {200, 400}, {100, 50});
    image = object->GetComponent<Image>();
  }

  // Adds up signed triangle areas, so a triangle wound the other way subtracts and an overlap
  // counts twice. A wrong winding therefore shows up as a wrong area. An empty mesh gives 0.
  float MeshArea() const {
    const UIMesh& mesh = image->mesh();
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      Vector3 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
      Vector3 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])].position;
      Vector3 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])].position;
      // Half the cross product of two edges. With a (-50, -25), b (-50, 25), c (50, 25) it is (100
      // × 50 − 0 × 50) / 2 = 2500, half of the box.
      area += ((c.x - a.x) * (b.y - a.y) - (b.x - a.x) * (c.y - a.y)) / 2;  // positive when clockwise
    }
    return area;
  }

  Canvas* canvas = nullptr;
  GameObject* object = nullptr;
  Image* image = nullptr;
};

TEST_F(GraphicMeshTest, MeshIsRebuiltInTheCanvasStageAfterAChange) {
  image->set_color(Color::red());
  Step();
  const UIMesh& mesh = image->mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 2, 3, 0}));
  // Vertices are relative to the pivot in the middle of the box, so a 100 × 50 size gives corners
  // at ±50 and ±25.
  EXPECT_EQ(mesh.vertices[0].position, Vector3(-50, -25, 0));
  EXPECT_EQ(mesh.vertices[2].position, Vector3(50, 25, 0));
  EXPECT_EQ(mesh.vertices[0].color, Color32(255, 0, 0, 255));

  image->set_color(Color::blue());
  EXPECT_EQ(image->mesh().vertices[0].color, Color32(255, 0, 0, 255));  // not before the canvas stage
  // A colour change and a size change before the same step must both be in the one result: blue,
  // with corners at ±5.
  RectOf(*object).set_sizeDelta({10, 10});
  Step();
  EXPECT_EQ(image->mesh().vertices[0].color, Color32(0, 0, 255, 255));
  EXPECT_EQ(image->mesh().vertices[0].position, Vector3(-5, -5, 0));
}

TEST_F(GraphicMeshTest, MeshEffectsRewriteTheStreamInComponentOrder) {
  // 128 / 255 is chosen so that the alpha comes out as exactly 128 in the byte colours below.
  image->set_color(Color(1, 1, 1, 128.0f / 255.0f));
  Shadow& shadow = object->AddComponent<Shadow>();
  shadow.effectColor = Color(0, 0, 1, 1);
  shadow.effectDistance = {2, -3};
  // Added after the shadow, so it runs on the shadow's output and sees 12 vertices instead of 6.
  // Swapping the two AddComponent calls would change the count.
  MarkUv1& mark = object->AddComponent<MarkUv1>();
  Step();

  // Two triangles as six vertices, then the shadow copy first and the original last.
  const UIMesh& mesh = image->mesh();
  ASSERT_EQ(mesh.vertices.size(), 12u);
  EXPECT_EQ(mark.seen, 12);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(mesh.vertices[i].position, mesh.vertices[i + 6].position + Vector3(2, -3, 0));
    EXPECT_EQ(mesh.vertices[i].color, Color32(0, 0, 255, 128));  // the effect alpha × the vertex alpha
    EXPECT_EQ(mesh.vertices[i + 6].color, Color32(255, 255, 255, 128));
    // The marker reached the shadow copies too, which again depends on it running second.
    EXPECT_FLOAT_EQ(mesh.vertices[i].uv1.x, 1);
  }

  shadow.set_enabled(false);  // an inactive effect leaves the mesh alone
  Step();
  EXPECT_EQ(image->mesh().vertices.size(), 4u);
  // The marker still runs without the shadow, now on the plain quad with its four shared vertices.
  // Toggling the effect was enough to cause the rebuild.
  EXPECT_EQ(mark.seen, 4);
}

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float expectedAreaShare;
  Vector2 expectedMin, expectedMax;  // bounds of the filled part, in the 100 × 50 rectangle's space
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// raw bytes, so it must stay in the namespace of FillCase.
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class ImageFillTest : public GraphicMeshTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FilledImagesCoverTheirShareOfTheRectangle) {
  const FillCase& c = GetParam();
  image->set_type(ImageType::Filled);
  image->set_fillMethod(c.method);
  image->set_fillOrigin(c.origin);
  image->set_fillClockwise(c.clockwise);
  image->set_fillAmount(c.amount);
  Step();

  // 5000 is the full area of the box, 100 × 50.
  EXPECT_NEAR(MeshArea() / 5000, c.expectedAreaShare, 1e-4f);
  // The start values lie far outside the box, so the first vertex replaces both.
  Vector2 min(1e9f, 1e9f), max(-1e9f, -1e9f);
  for (const auto& v : image->mesh().vertices) {
    min = Vector2::Min(min, v.position);
    max = Vector2::Max(max, v.position);
  }
  // An empty fill has no bounds to compare; its expected corners are mere placeholders.
  if (c.expectedAreaShare > 0) {
    EXPECT_NEAR(min.x, c.expectedMin.x, 1e-3f);
    EXPECT_NEAR(min.y, c.expectedMin.y, 1e-3f);
    EXPECT_NEAR(max.x, c.expectedMax.x, 1e-3f);
    EXPECT_NEAR(max.y, c.expectedMax.y, 1e-3f);
  }
}

// Bounds follow from a box running from (-50, -25) to (50, 25): a quarter from the left ends at
// -50 + 0.25 × 100 = -25. A radial quarter anticlockwise from the top fills the upper-left 50 ×
// 25, which is 1250 of 5000. The names become part of the test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {-50, -25}, {-25, 25}},
        FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {25, -25}, {50, 25}},
        FillCase{"VerticalFromTop", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {-50, 0}, {50, 25}},
        FillCase{"Empty", FillMethod::Horizontal, 0, true, 0, 0, {}, {}},
        // From the top, clockwise: the right half.
        FillCase{"RadialHalfFromTop", FillMethod::Radial360, 2, true, 0.5f, 0.5f, {0, -25}, {50, 25}},
        FillCase{
            "RadialQuarterAnticlockwise", FillMethod::Radial360, 2, false, 0.25f, 0.25f, {-50, 0}, {0, 25}},
        FillCase{"Radial90Full", FillMethod::Radial90, 0, true, 1, 1, {-50, -25}, {50, 25}},
        FillCase{"Radial180Half", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {-50, -25}, {0, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicMeshTest, DrawColourCombinesCanvasGroupsAndControlStates) {
  GameObject& panel = MakeBox("Panel", *canvas, {200, 400}, {400, 800});
  panel.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& inner = MakeBox("Inner", *panel.GetComponent<Image>(), {200, 400}, {200, 200});
  CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
  innerGroup.alpha = 0.5f;
  GameObject& buttonObject = MakeBox("Button", *inner.GetComponent<Image>(), {100, 100}, {100, 100});
  Image& face = *buttonObject.GetComponent<Image>();
  Button& button = buttonObject.AddComponent<Button>();
  button.targetGraphic = &face;
  face.set_color(Color(1, 1, 1, 0.8f));

  // 0.8 of the image × 0.5 of the inner group × 0.5 of the panel's group.
  EXPECT_FLOAT_EQ(face.drawColor().a, 0.2f);
  // The panel's factor drops out, leaving 0.8 × 0.5.
  innerGroup.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(face.drawColor().a, 0.4f);

  input->TouchBegin(0, {200, 400});
  Step();
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
  // The image's own red is 1, so the product is just the red of the pressed tint.
  EXPECT_FLOAT_EQ(face.drawColor().r, button.colors.pressedColor.r);
  // The finger is lifted before the button is disabled, so the last check sees the disabled state
  // without a held press.
  input->TouchEnd(0, {200, 400});
  Step();
  button.set_interactable(false);
  Step();
  // The state tint multiplies the alpha left by the image and its group; it does not replace it.
  EXPECT_FLOAT_EQ(face.drawColor().a, 0.4f * button.colors.disabledColor.a);
}

}  // namespace
}  // namespace platform::ui
