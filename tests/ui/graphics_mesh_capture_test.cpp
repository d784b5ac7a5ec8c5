/*
 * These tests cover two mesh edits, smoothed normals stored in a spare vertex channel and bounds
 * too large to cull, and the blurred screen capture. The mesh tests hand small meshes to the
 * components and compare the result with the source, including that each mesh is handled once and
 * that unreadable ones are refused. A capture takes its size from the device profile, puts a
 * texture into the holder, renders the camera into it, runs the caller's action and then blurs.
 * The blur is checked through the list of blits that Graphics records. That list is static, so the
 * fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/configs_collection.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/render/camera.h"
#include "platform/render/command_buffer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/testing/engine_fixture.h"
#include "tests/support/game_types.h"
#include "ui/graphics/blur_capture_helper.h"
#include "ui/graphics/disable_frustum_culling.h"
#include "ui/graphics/smooth_normals_to_tex_coord.h"

namespace hollin {
namespace {

using platform::GameObject;
using platform::Vector3;
using platform::Vector4;
using platform::render::Mesh;
using platform::render::MeshFilter;

// A unit cube as a modeller exports it: four vertices per face, so every corner has three vertices,
// one with each face's normal.
std::shared_ptr<Mesh> SplitCube() {
  const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  for (const Vector3& axis : axes) {
    for (float side : {-1.0f, 1.0f}) {
      const Vector3 normal = axis * side;
      for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the corner picks the sign of a and bit 1 that of b. On the +x face corner 2
        // gives a = -1 and b = 1, so p is (1, -1, 1) and is stored as (0.5, -0.5, 0.5).
        const float a = (corner & 1) != 0 ? 1.0f : -1.0f;
        const float b = (corner & 2) != 0 ? 1.0f : -1.0f;
        // The two other axes span the face.
        Vector3 p = normal;
        // Exactly one component of an axis is non-zero, so exactly one of these three lines
        // replaces the starting value of p.
        if (axis.x != 0) p = {side, a, b};
        if (axis.y != 0) p = {a, side, b};
        if (axis.z != 0) p = {a, b, side};
        vertices.push_back(p * 0.5f);
        normals.push_back(normal);
      }
    }
  }
  // Six faces of four vertices make 24 in all. The vertices and normals are in the same order,
  // which the smoothing relies on to pair them.
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->RecalculateBounds();
  return mesh;
}

// The three positions differ, so no vertex has a partner to share a normal with. Bounds are not
// computed here; a test that reads them has to call RecalculateBounds first.
std::shared_ptr<Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetNormals({{0, 0, 1}, {0, 1, 0}, {1, 0, 0}});
  return mesh;
}

class MeshCaptureTest : public platform::testing::EngineFixture {
 protected:
  // With 4096 MB the device is above the low-memory rule, so the default scaling of 0.25 gives
  // captures of 270 x 585 unless a test changes the profile.
  void Configure(platform::EngineOptions& options) override {
    options.device.screenWidth = 1080;
    options.device.screenHeight = 2340;
    options.device.systemMemoryMB = 4096;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    // Blits left over from an earlier test would be added to the counts that the capture tests
    // expect.
    platform::render::Graphics::Reset();
  }
  void TearDown() override {
    platform::render::Graphics::Reset();
    EngineFixture::TearDown();
  }

  static MeshFilter& Filter(const char* name, std::shared_ptr<Mesh> mesh,
                            platform::Transform* parent = nullptr) {
    MeshFilter& filter = GameObject::Create(name, parent).AddComponent<MeshFilter>();
    // Only the caller's handle is moved in. A test that keeps its own shared_ptr can still compare
    // the filter's mesh with the source afterwards.
    filter.sharedMesh = std::move(mesh);
    return filter;
  }

  static void SetScreen(int width, int height, int memoryMB) {
    // The current profile is copied first, so fields other than these three keep their values.
    platform::DeviceProfile profile = platform::Device::profile();
    profile.screenWidth = width;
    profile.screenHeight = height;
    profile.systemMemoryMB = memoryMB;
    platform::Device::Set(profile);
  }
};

TEST_F(MeshCaptureTest, SplitCubeCornersShareOneDiagonalNormalAndLoneVerticesKeepTheirs) {
  auto cube = SplitCube();
  SmoothNormalsToTexCoord::LoadSmoothNormals(*cube, SmoothNormalsToTexCoord::OutputTypes::Tangent);
  ASSERT_EQ(cube->tangents().size(), 24u);
  // The three faces at a corner add up to a vector such as (1, 1, 1), whose length is the square
  // root of 3. Normalised, each component is about 0.577.
  const float d = 1 / std::sqrt(3.0f);
  for (std::size_t i = 0; i < 24; ++i) {
    const Vector3 p = cube->vertices()[i];
    const Vector4 t = cube->tangents()[i];
    // The cube is centred on the origin, so the sign of each coordinate is also the sign of the
    // corner's diagonal on that axis.
    EXPECT_NEAR(t.x, p.x > 0 ? d : -d, 1e-5f) << i;
    EXPECT_NEAR(t.y, p.y > 0 ? d : -d, 1e-5f) << i;
    EXPECT_NEAR(t.z, p.z > 0 ? d : -d, 1e-5f) << i;
    EXPECT_EQ(t.w, 0) << i;
  }
  EXPECT_EQ(cube->normals()[0], Vector3(-1, 0, 0));  // the normals themselves stay

  auto triangle = Triangle();
  // The output type selects the one channel that is written: with UV3 the tangents must stay
  // empty.
  SmoothNormalsToTexCoord::LoadSmoothNormals(*triangle, SmoothNormalsToTexCoord::OutputTypes::UV3);
  ASSERT_EQ(triangle->GetUVs(3).size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(triangle->GetUVs(3)[i], Vector4(triangle->normals()[i]));
  EXPECT_TRUE(triangle->tangents().empty());
}

TEST_F(MeshCaptureTest, EachMeshIsSmoothedOncePerRunEvenWhenAnotherTakesItsPlace) {
  GameObject& sign = GameObject::Create("Sign");
  auto mesh = Triangle();
  Filter("Board", mesh, &sign.transform());
  sign.AddComponent<SmoothNormalsToTexCoord>();
  ASSERT_EQ(mesh->tangents().size(), 3u);
  // If the mesh were smoothed again, its first tangent would become (1, 0, 0). It must keep (0, 0,
  // 1), taken from the normals it had the first time.
  mesh->SetNormals({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  // A second component on the same mesh, and the static call, leave it alone.
  GameObject& again = GameObject::Create("Again");
  Filter("Board", mesh, &again.transform());
  again.AddComponent<SmoothNormalsToTexCoord>();
  SmoothNormalsToTexCoord::LoadSmoothNormals(*mesh, SmoothNormalsToTexCoord::OutputTypes::Tangent);
  EXPECT_EQ(mesh->tangents()[0], Vector4(0, 0, 1, 0));

  // A new mesh is a new mesh, whatever memory it reuses.
  for (int round = 0; round < 3; ++round) {
    // The new mesh is built before the assignment lets go of the old one, so freed memory can come
    // back a round later at the earliest. The third mesh may get the address of the first one made
    // in this loop, and a registry that went by address alone would take it for a mesh already
    // done.
    mesh = Triangle();
    EXPECT_FALSE(SmoothNormalsToTexCoord::IsRegistered(*mesh));
    SmoothNormalsToTexCoord::LoadSmoothNormals(*mesh, SmoothNormalsToTexCoord::OutputTypes::Tangent);
    EXPECT_EQ(mesh->tangents().size(), 3u);
  }

  auto locked = Triangle();
  locked->isReadable = false;
  SmoothNormalsToTexCoord::LoadSmoothNormals(*locked, SmoothNormalsToTexCoord::OutputTypes::Tangent);
  EXPECT_TRUE(locked->tangents().empty());
  // A refused mesh must not count as done, since it holds no smoothed normals.
  EXPECT_FALSE(SmoothNormalsToTexCoord::IsRegistered(*locked));
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors().front().find("Mesh is not readable"), std::string::npos);
}

TEST_F(MeshCaptureTest, UncullableCopiesAreMadeOncePerSourceAndKnownUnderThemselves) {
  auto source = Triangle();
  // The source needs real bounds, so that the check for (1, 1, 0) below can show that only the
  // copy was enlarged.
  source->RecalculateBounds();
  MeshFilter& first = Filter("First", source);
  first.gameObject().AddComponent<DisableFrustumCulling>();
  ASSERT_NE(first.sharedMesh, source);
  EXPECT_EQ(first.sharedMesh->bounds().size(), Vector3(100000, 100000, 100000));
  EXPECT_EQ(first.sharedMesh->bounds().center, Vector3::zero());
  EXPECT_EQ(first.sharedMesh->vertices(), source->vertices());
  EXPECT_EQ(source->bounds().size(), Vector3(1, 1, 0));

  MeshFilter& second = Filter("Second", source);
  second.gameObject().AddComponent<DisableFrustumCulling>();
  // Both filters share one copy, so many objects with the same mesh do not each add another.
  EXPECT_EQ(second.sharedMesh, first.sharedMesh);
  // Passing in a copy returns that same copy. Otherwise running the component again on one object
  // would make a copy of a copy.
  EXPECT_EQ(DisableFrustumCulling::EditBounds(first.sharedMesh), first.sharedMesh);

  // Children, inactive ones too; an unreadable mesh is refused with its object named.
  GameObject& root = GameObject::Create("Root");
  MeshFilter& hidden = Filter("Hidden", Triangle(), &root.transform());
  hidden.gameObject().SetActive(false);
  auto locked = Triangle();
  locked->isReadable = false;
  MeshFilter& sealed = Filter("Sealed", locked, &root.transform());
  // The root is inactive while the component is added, because applyToChildren has to be set
  // before the component wakes.
  root.SetActive(false);
  root.AddComponent<DisableFrustumCulling>().applyToChildren = true;
  root.SetActive(true);
  EXPECT_EQ(hidden.sharedMesh->bounds().size().x, 100000);
  EXPECT_EQ(sealed.sharedMesh, locked);
  ASSERT_EQ(loggedErrors().size(), 1u);
  // The message names the child that holds the mesh, not the root that carries the component.
  EXPECT_EQ(loggedErrors().front(), "DisableFrustumCulling on 'Sealed': Mesh is not readable");

  ClearLogs();
  GameObject::Create("Bare").AddComponent<DisableFrustumCulling>();
  // All logs are counted here, not only errors: a missing filter is reported as a warning.
  ASSERT_EQ(logs().size(), 1u);
  EXPECT_EQ(logs().front().type, platform::LogType::Warning);
  EXPECT_EQ(logs().front().message, "DisableFrustumCulling on 'Bare': MeshFilter component is missing");
}

TEST_F(MeshCaptureTest, TheCaptureSizeFollowsTheScreenAndTheMemoryRule) {
  struct Case {
    int width, height, memoryMB;
    float scaling;
    int expectedWidth, expectedHeight;
  };
  // A quarter of 1080 x 2340 is 270 x 585. With 1024 MB both sides are halved again to 135 and
  // 292.5, which ends as 292; 1537 MB and a reported 0 MB are not halved. A result below one
  // pixel, from a tiny screen or a scaling of 0, is raised to 1.
  for (const Case& c : {Case{1080, 2340, 1024, 0.25f, 135, 292}, Case{1080, 2340, 1537, 0.25f, 270, 585},
                        Case{1080, 2340, 0, 0.25f, 270, 585}, Case{1, 1, 1024, 0.25f, 1, 1},
                        Case{1080, 2340, 4096, 0, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.memoryMB));
    SetScreen(c.width, c.height, c.memoryMB);
    const platform::Vector2Int size = BlurCaptureHelper::Size(c.scaling);
    EXPECT_EQ(size.x, c.expectedWidth);
    EXPECT_EQ(size.y, c.expectedHeight);
  }
}

// Stands in for the owner of the capture. The helper looks here for a texture to reuse and stores
// a new one here, so the texture lives on between captures.
struct Holder : IBlurCaptureRenderTexture {
  std::shared_ptr<platform::render::RenderTexture> texture;
  std::shared_ptr<platform::render::RenderTexture> RenderTexture() const override { return texture; }
  void SetRenderTexture(std::shared_ptr<platform::render::RenderTexture> value) override {
    texture = std::move(value);
  }
};

TEST_F(MeshCaptureTest, ACaptureRendersOnceRunsTheActionBlursAndGivesTheCameraBack) {
  platform::render::Material blur;
  blur.passCount = 2;
  BlurCaptureSettings settings;
  // The settings refer to the material by address, so it has to outlive the captures below.
  settings.captureBlurMaterial = &blur;
  auto& camera = GameObject::Create("World").AddComponent<platform::render::Camera>();
  Holder holder;

  // The -1 separates an action that never ran from one that ran before any blit.
  int blitsWhenActionRan = -1;
  BlurCaptureHelper::Capture(holder, camera, settings, [&] {
    // The action runs after the camera has rendered and before the first blur pass, so it sees a
    // finished but still sharp picture.
    EXPECT_EQ(holder.texture->renderCount(), 1);
    blitsWhenActionRan = static_cast<int>(platform::render::Graphics::blits().size());
  });
  ASSERT_TRUE(holder.texture);
  // This second handle keeps the old texture object alive after the holder drops it. IsCreated can
  // then show that the helper released it explicitly, not through its last reference.
  auto first = holder.texture;
  EXPECT_EQ(first->width, 270);
  EXPECT_EQ(first->height, 585);
  EXPECT_EQ(first->depth, 24);
  EXPECT_EQ(first->format, platform::render::RenderTextureFormat::ARGB32);
  EXPECT_EQ(blitsWhenActionRan, 0);
  // Two iterations of two passes each.
  EXPECT_EQ(platform::render::Graphics::blits().size(), 4u);
  EXPECT_EQ(blur.GetInt("_BlurStrength"), 8);
  // A camera that kept the texture as its target would go on rendering into it instead of to the
  // screen.
  EXPECT_EQ(camera.targetTexture, nullptr);

  // The same size keeps the texture; another size releases it for a new one.
  BlurCaptureHelper::Capture(holder, camera, settings);
  EXPECT_EQ(holder.texture, first);
  EXPECT_EQ(first->renderCount(), 2);
  // The lower memory halves the size to 135 x 292, which forces a new texture.
  SetScreen(1080, 2340, 1024);
  BlurCaptureHelper::Capture(holder, camera, settings);
  EXPECT_NE(holder.texture, first);
  EXPECT_FALSE(first->IsCreated());
  EXPECT_EQ(holder.texture->width, 135);
  EXPECT_TRUE(holder.texture->IsCreated());
  EXPECT_TRUE(loggedErrors().empty());

  // Below one pixel: logged, and a 1 x 1 capture still runs.
  SetScreen(1, 1, 4096);
  BlurCaptureHelper::Capture(holder, camera, settings);
  EXPECT_EQ(holder.texture->width, 1);
  EXPECT_EQ(holder.texture->height, 1);
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors().front().find("BlurCaptureHelper: property 'captureScaling'"), std::string::npos);
}

TEST_F(MeshCaptureTest, TheBlurAlternatesItsTwoPassesThroughAReleasedTemporary) {
  platform::render::RenderTexture texture(64, 32, 24);
  platform::render::Material blur;
  BlurCaptureHelper::ExecuteBlur(texture, blur, 5, 2);
  const auto& blits = platform::render::Graphics::blits();
  ASSERT_EQ(blits.size(), 4u);
  const int passes[4] = {0, 1, 0, 1};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(blits[i].pass, passes[i]);
    EXPECT_EQ(blits[i].material, &blur);
    // Even blits read the texture and odd ones write back to it. Each iteration ends on an odd
    // blit, so the result is in the texture itself and not in the temporary.
    EXPECT_EQ(i % 2 == 0 ? blits[i].source : blits[i].destination, &texture);
  }
  EXPECT_EQ(blits[0].destinationDescriptor.width, 64);
  EXPECT_EQ(blits[0].destinationDescriptor.height, 32);
  // The temporary has the size of the texture but no depth buffer, although the texture has 24
  // bits: the passes only move colour.
  EXPECT_EQ(blits[0].destinationDescriptor.depthBufferBits, 0);
  EXPECT_EQ(blits[0].destinationFilter, platform::render::FilterMode::Bilinear);
  EXPECT_EQ(blur.GetInt("_BlurStrength"), 5);
  // The temporary and the command buffer must both be handed back, or each capture would leave one
  // more in use.
  EXPECT_EQ(platform::render::Graphics::temporaryCount(), 0);
  EXPECT_EQ(platform::render::CommandBufferPool::inUseCount(), 0);
}

TEST_F(MeshCaptureTest, TheShippedBlurMaterialServesTheDefaultSettings) {
  testing::RegisterAllGameTypes();
  platform::ConfigsCollection::Reload();
  // The cast yields null both for a missing asset and for one of another type, so the assertion
  // below catches either.
  auto* material = dynamic_cast<platform::render::Material*>(
      platform::ConfigsCollection::Get().FindByName(BlurCaptureHelper::DEFAULT_MATERIAL));
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->passCount, 2);
  EXPECT_EQ(material->GetInt("_BlurStrength"), 8);

  // A camera's settings name the material as any config asset.
  const auto named = platform::json::FromJson<BlurCaptureSettings>(
      R"({"captureScaling": 0.5, "captureBlurMaterial": {"$asset": "BlurCaptureMaterial"}})");
  // The same pointer is expected, so the JSON reference resolves to the loaded asset and not to a
  // copy. The iterations are absent from the JSON and keep their default of 2.
  EXPECT_EQ(named.captureBlurMaterial, material);
  EXPECT_EQ(named.blurIterations, 2);

  const BlurCaptureSettings settings;  // 0.25, 8, 2 and no material of its own
  auto& camera = GameObject::Create("World").AddComponent<platform::render::Camera>();
  Holder holder;
  // With no material in the settings the helper falls back on the default one, found by name among
  // the loaded configs.
  BlurCaptureHelper::Capture(holder, camera, settings);
  ASSERT_EQ(platform::render::Graphics::blits().size(), 4u);
  EXPECT_EQ(platform::render::Graphics::blits().front().material, material);
  EXPECT_TRUE(loggedErrors().empty());
}

}  // namespace
}  // namespace hollin
