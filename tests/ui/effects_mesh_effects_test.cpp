/*
 * Checks the components that rewrite a UI graphic's mesh, and the renderer that draws a mesh
 * asset, by reading the vertices they build and the draw commands collected from them. A test puts
 * objects on one shared canvas with Box, adds a graphic and its effects, and then steps the
 * engine, since changes to a graphic show in its mesh only after a step. Stream and Draws are the
 * two ways to look at the result: the first reads one graphic's mesh, the second steps once more
 * and gathers what the whole canvas would draw.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/desktop/canvas_draws.h"
#include "platform/engine/game_object.h"
#include "platform/render/mesh.h"
#include "platform/testing/engine_fixture.h"
#include "ui/effects/canvas_mesh_renderer.h"
#include "ui/effects/fade_image.h"
#include "ui/effects/set_image_color.h"
#include "ui/effects/set_texture_coordinate_value.h"
#include "ui/effects/thick_outline.h"

namespace hollin {
namespace {

using platform::Color;
using platform::Color32;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;
using platform::ui::UIVertex;

// The screen size is fixed at 400 by 800 in Configure, and SetUp then makes the canvas that Box
// uses as the parent of each object.
class MeshEffectsTest : public platform::testing::EngineFixture {
 protected:
  void Configure(platform::EngineOptions& options) override {
    options.device.screenWidth = 400;
    options.device.screenHeight = 800;
  }

  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& root = platform::ui::CreateUiObject("Canvas");
    root.AddComponent<platform::ui::Canvas>();
    canvas = &root;
  }

  // A UI object of `size` whose pivot sits at the screen point `at`.
  GameObject& Box(const char* name, Vector2 at = {100, 100}, Vector2 size = {40, 20}) {
    GameObject& object = platform::ui::CreateUiObject(name, &canvas->transform());
    platform::ui::RectTransform& rect = platform::ui::RectOf(object);
    // With both anchors on the same corner, the rectangle does not stretch with its parent:
    // sizeDelta is then the full size, and anchoredPosition counts from that corner to the pivot.
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_pivot({0.5f, 0.5f});
    rect.set_sizeDelta(size);
    rect.set_anchoredPosition(at);
    return object;
  }

  // Unrolls the index list into one vertex per index, in drawing order. A quad of two triangles
  // gives six entries, and two meshes can be compared even if they share vertices differently.
  static std::vector<UIVertex> Stream(const platform::ui::Graphic& graphic) {
    std::vector<UIVertex> stream;
    for (int index : graphic.mesh().indices)
      stream.push_back(graphic.mesh().vertices[static_cast<std::size_t>(index)]);
    return stream;
  }

  // Steps first, so changes made just before the call are already in the meshes when the commands
  // are collected.
  std::vector<platform::render::DrawCommand> Draws() {
    Step();
    std::vector<platform::render::DrawCommand> out;
    platform::desktop::CollectCanvasDraws(out);
    return out;
  }

  GameObject* canvas = nullptr;
};

// Compares exactly, with no tolerance, because an effect that leaves a vertex alone must not alter
// it even by rounding.
bool SameVertex(const UIVertex& a, const UIVertex& b) {
  return a.position == b.position && a.color == b.color && a.uv0 == b.uv0 && a.uv1 == b.uv1;
}

TEST_F(MeshEffectsTest, ThickOutlineIsEightMarkedCopiesUnderTheUnchangedPicture) {
  // The plain image has the same size, place and colour as the outlined one, and so serves as the
  // picture before the effect.
  auto& plain = Box("Plain").AddComponent<platform::ui::Image>();
  plain.set_color(Color(1, 1, 1, 128.0f / 255));
  GameObject& outlined = Box("Outlined");
  outlined.AddComponent<platform::ui::Image>().set_color(Color(1, 1, 1, 128.0f / 255));
  auto& outline = outlined.AddComponent<ThickOutline>();
  outline.effectDistance = {2, 3};
  outline.effectColor = Color(1, 0, 0, 1);
  Step();

  const std::vector<UIVertex> source = Stream(plain);
  const std::vector<UIVertex> result = Stream(*outlined.GetComponent<platform::ui::Image>());
  const std::size_t n = source.size();
  ASSERT_EQ(n, 6u);
  // Nine blocks of six vertices, 54 in all: blocks 0 to 7 are the shifted copies and block 8 is
  // the source. Vertex i of a block sits at block * n + i, and being last keeps the picture on top
  // of its outline.
  ASSERT_EQ(result.size(), 9 * n);
  // The order of the copies is part of the check: four diagonals, then left and right, then up and
  // down. The draw list test below relies on it when it reads offsets[1].
  const std::array<Vector2, 8> offsets{
      {{2, 3}, {2, -3}, {-2, 3}, {-2, -3}, {2, 0}, {-2, 0}, {0, 3}, {0, -3}}};
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_TRUE(SameVertex(result[8 * n + i], source[i])) << "the source comes last, unchanged: " << i;
    for (std::size_t block = 0; block < 8; ++block) {
      const UIVertex& copy = result[block * n + i];
      EXPECT_EQ(copy.position, source[i].position + Vector3(offsets[block].x, offsets[block].y, 0)) << block;
      EXPECT_EQ(copy.color, Color32(255, 0, 0, 128)) << "effect alpha 255 × vertex alpha 128 / 255";
      EXPECT_EQ(copy.uv1, Vector4(1, source[i].uv1.y, 0, 0)) << "set 1's x marks the outline";
    }
  }
}

TEST_F(MeshEffectsTest, OutlineAlphaIsAlwaysTheEffectAlphaTimesTheVertexAlpha) {
  struct Case {
    std::uint8_t effectAlpha, vertexAlpha;
    bool useGraphicAlpha;
    std::uint8_t expected;
  };
  // 128 over 128 gives 128 * 128 / 255, about 64.25, stored as 64. The second and third rows
  // differ only in useGraphicAlpha and expect the same alpha.
  const Case cases[] = {
      {255, 128, true, 128}, {128, 128, true, 64}, {128, 128, false, 64}, {255, 255, false, 255}};
  for (const Case& c : cases) {
    GameObject& object = Box("Outlined");
    object.AddComponent<platform::ui::Image>().set_color(Color32(255, 255, 255, c.vertexAlpha));
    auto& outline = object.AddComponent<ThickOutline>();
    outline.effectColor = Color32(0, 0, 0, c.effectAlpha);
    outline.useGraphicAlpha = c.useGraphicAlpha;
    Step();
    // Vertex 0 belongs to an outline copy, since the source picture comes last in the mesh.
    EXPECT_EQ(object.GetComponent<platform::ui::Image>()->mesh().vertices[0].color.a, c.expected)
        << int(c.effectAlpha) << " over " << int(c.vertexAlpha);
    platform::Object::Destroy(&object);
  }
}

TEST_F(MeshEffectsTest, TextureCoordinateValueWritesOneChannelOfOneSet) {
  using Channel = SetTextureCoordinateValue::Channel;
  struct Case {
    const char* name;
    int index;
    Channel channel;
    float amount;
    std::array<Vector4, 2> expectedSets01;  // for the vertex whose texture coordinate is (1, 1)
  };
  // The vertex before any effect: set 0 holds the corner's (1, 1) and set 1 is all zero. An index
  // outside the vertex's sets has to give exactly this back.
  const Vector4 uv0(1, 1, 0, 0), uv1;
  const Case cases[] = {
      {"set 0 X", 0, Channel::X, 0, {Vector4(0, 1, 0, 0), uv1}},
      {"set 1 Y", 1, Channel::Y, 0.4f, {uv0, Vector4(0, 0.4f, 0, 0)}},
      {"index 4 leaves the vertex", 4, Channel::X, 0, {uv0, uv1}},
      {"index -1 leaves the vertex", -1, Channel::Y, 0, {uv0, uv1}},
  };
  for (const Case& c : cases) {
    GameObject& object = Box(c.name);
    auto& image = object.AddComponent<platform::ui::Image>();
    auto& effect = object.AddComponent<SetTextureCoordinateValue>();
    effect.coordinateIndex = c.index;
    effect.channel = c.channel;
    // The mesh is built once before the amount is set. Nothing here marks the graphic dirty
    // afterwards, so SetAmount itself has to bring about the rebuild.
    Step();
    effect.SetAmount(c.amount);
    Step();
    const UIVertex& topRight = image.mesh().vertices[2];
    EXPECT_EQ(topRight.uv0, c.expectedSets01[0]) << c.name;
    EXPECT_EQ(topRight.uv1, c.expectedSets01[1]) << c.name;
    platform::Object::Destroy(&object);
  }
}

TEST_F(MeshEffectsTest, FadeImageMultipliesOrOverridesTheColourAndWritesItsAmount) {
  GameObject& object = Box("Faded");
  auto& image = object.AddComponent<platform::ui::Image>();
  image.set_color(Color(1, 0.5f, 1, 1));
  auto& fade = object.AddComponent<FadeImage>();
  fade.amount = 0.3f;
  fade.color = Color(0.5f, 1, 1, 0.5f);
  Step();
  // Channel by channel, (1, 0.5, 1, 1) times (0.5, 1, 1, 0.5) is (0.5, 0.5, 1, 0.5). The amount
  // travels separately, in the x of set 1.
  EXPECT_EQ(image.mesh().vertices[0].color, Color32(Color(0.5f, 0.5f, 1, 0.5f)));
  EXPECT_EQ(image.mesh().vertices[0].uv1, Vector4(0.3f, 0, 0, 0));

  fade.overrideColor = true;
  // overrideColor is assigned as a bare field, so the test asks for the rebuild itself. With it
  // set, the fade's colour replaces the image's instead of multiplying it.
  image.SetVerticesDirty();
  Step();
  EXPECT_EQ(image.mesh().vertices[0].color, Color32(fade.color));
}

TEST_F(MeshEffectsTest, SetImageColorAppliesToTheImageOnItsObject) {
  GameObject& object = Box("Tinted");
  auto& image = object.AddComponent<platform::ui::Image>();
  auto& setter = object.AddComponent<SetImageColor>();
  setter.color = Color::red();
  EXPECT_EQ(image.color(), Color::white()) << "only on request";
  // No step follows: Apply changes the image's colour directly, during the call.
  setter.Apply();
  EXPECT_EQ(image.color(), Color::red());

  auto& alone = Box("NoImage").AddComponent<SetImageColor>();
  alone.Apply();  // nothing to colour
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(MeshEffectsTest, TheDrawListCarriesTheOutlineAndTheGrey) {
  GameObject& item = Box("Item", {100, 100}, {40, 40});
  // The scale of 2 makes canvas units and screen pixels differ: the second offset, (3, -3) on the
  // object, must reach the draw command as (6, -6).
  item.transform().set_localScale({2, 2, 1});
  item.AddComponent<platform::ui::Image>().set_sprite("wood_0");
  auto& outline = item.AddComponent<ThickOutline>();
  outline.effectDistance = {3, 3};
  outline.effectColor = Color(1, 1, 0, 1);
  auto& saturation = item.AddComponent<SetTextureCoordinateValue>();

  auto draws = Draws();
  // One command stands for the picture and all its copies, with the outline's colour and offsets
  // carried beside it.
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_TRUE(draws[0].outline);
  EXPECT_EQ(draws[0].outline->color, Color(1, 1, 0, 1));
  EXPECT_EQ(draws[0].outline->offsets[1], Vector2(6, -6)) << "in screen pixels";
  EXPECT_FLOAT_EQ(draws[0].saturation, 1);

  saturation.SetAmount(0.25f);
  draws = Draws();
  EXPECT_FLOAT_EQ(draws[0].saturation, 0.25f) << "whichever effect runs first";
  ASSERT_TRUE(draws[0].outline);

  // Uses the setter, not the field, and marks nothing dirty, so the setter has to get the shown
  // mesh rebuilt.
  outline.set_effectColor(Color::blue());
  draws = Draws();
  ASSERT_TRUE(draws[0].outline);
  EXPECT_EQ(draws[0].outline->color, Color::blue()) << "a colour set while shown";

  // Disabling the component has to take the outline out of the next draw list, while the picture
  // is still drawn.
  outline.set_enabled(false);
  saturation.SetAmount(1);
  draws = Draws();
  EXPECT_FALSE(draws[0].outline);
  EXPECT_FLOAT_EQ(draws[0].saturation, 1);
}

class CanvasMeshRendererTest : public MeshEffectsTest {
 protected:
  // The graphic's own mesh (the renderer's `mesh` field is the asset it draws).
  static const platform::ui::UIMesh& Built(const platform::ui::Graphic& graphic) { return graphic.mesh(); }

  // The points are fractions of the rectangle measured from its pivot, so (0.5, 0.5) is the top
  // right corner of a centred box. The mesh has no colours or coordinates, which lets a test cover
  // their absence first and add them later.
  static std::shared_ptr<platform::render::Mesh> Triangle() {
    auto mesh = std::make_shared<platform::render::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
  }
};

TEST_F(CanvasMeshRendererTest, MeshPointsScaleWithTheRectangleAndTakeTheGraphicsColour) {
  auto& renderer = Box("Mesh", {100, 100}, {40, 20}).AddComponent<CanvasMeshRenderer>();
  auto mesh = Triangle();
  renderer.mesh = mesh;
  renderer.set_color(Color(0, 1, 0, 0.5f));
  Step();
  ASSERT_EQ(Built(renderer).vertices.size(), 3u);
  // On a box of 40 by 20, the point (0.5, 0.5) lands at 0.5 * 40 = 20 and 0.5 * 20 = 10.
  EXPECT_EQ(Built(renderer).vertices[1].position, Vector3(20, 10, 0))
      << "half the width and height from the pivot";
  EXPECT_EQ(Built(renderer).vertices[1].color, Color32(Color(0, 1, 0, 0.5f))) << "no mesh colours";
  EXPECT_EQ(Built(renderer).vertices[1].uv0, Vector4()) << "no mesh coordinates";
  EXPECT_EQ(Built(renderer).indices, (std::vector<int>{0, 1, 2}));

  // The same mesh object is changed in place. White leaves the graphic's colour as it is, while
  // red times green leaves black, with the graphic's alpha of 0.5 stored as 128.
  mesh->SetColors({Color32(255, 0, 0, 255), Color32(255, 255, 255, 255), Color32(0, 0, 255, 255)});
  mesh->SetUVs({{0, 0}, {1, 1}, {0, 1}});
  renderer.applyRotation = true;
  // The turn comes before the scaling: (0.5, 0.5) becomes (-0.5, 0.5) and then (-20, 10). Scaling
  // first would give (-10, 20) on this oblong box.
  renderer.eulerRotation = {0, 0, 90};
  renderer.texture = "coin";
  Step();
  const UIVertex& turned = Built(renderer).vertices[1];
  EXPECT_NEAR(turned.position.x, -20, 1e-4) << "(0.5, 0.5) turned a quarter is (-0.5, 0.5)";
  EXPECT_NEAR(turned.position.y, 10, 1e-4);
  EXPECT_EQ(turned.color, Color32(Color(0, 1, 0, 0.5f)));
  EXPECT_EQ(Built(renderer).vertices[0].color, Color32(0, 0, 0, 128)) << "graphic colour × mesh colour";
  EXPECT_EQ(turned.uv0, Vector4(1, 1, 0, 0));

  auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].kind, platform::render::DrawCommand::Kind::Mesh);
  EXPECT_EQ(draws[0].sprite, "coin");
  ASSERT_TRUE(draws[0].mesh);
  // The pivot is at x = 100 and the turned point lies 20 to its left, hence 80.
  EXPECT_NEAR(draws[0].mesh->vertices[1].position.x, 80, 1e-3) << "in screen pixels";
}

// The renderer keeps pointing at one mesh while its contents change, so it has to notice the edits
// by itself.
TEST_F(CanvasMeshRendererTest, AMeshChangedWhileShownIsCheckedAgainAndABadOneDrawsNothing) {
  auto& renderer = Box("Mesh").AddComponent<CanvasMeshRenderer>();
  auto mesh = Triangle();
  renderer.mesh = mesh;
  Step();
  ASSERT_EQ(Built(renderer).indices.size(), 3u);

  // Two more triangles over the same three vertices, then one that names a vertex it does not have.
  mesh->SetTriangles({0, 1, 2, 2, 1, 0});
  Step();
  EXPECT_EQ(Built(renderer).indices.size(), 6u) << "the indices are copied again";

  mesh->SetTriangles({0, 1, 3});
  // Index 3 is out of range for three vertices. Several steps run, and Draws adds another, so a
  // single logged error shows that the bad mesh is not reported each frame.
  Step(3);
  EXPECT_TRUE(Built(renderer).vertices.empty());
  EXPECT_TRUE(Draws().empty());
  ASSERT_EQ(loggedErrors().size(), 1u) << "logged once";
  EXPECT_NE(loggedErrors()[0].find("Mesh"), std::string::npos);

  // Only the vertices are set. The indices refused before become valid with the fourth vertex,
  // without being assigned again.
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  Step();
  EXPECT_EQ(Built(renderer).indices, (std::vector<int>{0, 1, 3})) << "valid once the vertex exists";

  // A missing mesh is an ordinary empty state, not an error, so the count of logged errors stays
  // at one.
  renderer.mesh = nullptr;
  Step();
  EXPECT_TRUE(Built(renderer).vertices.empty()) << "no mesh draws nothing";
  EXPECT_EQ(loggedErrors().size(), 1u);
}

}  // namespace
}  // namespace hollin
