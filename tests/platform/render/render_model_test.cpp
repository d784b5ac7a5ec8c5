/*
 * Tests the objects a renderer draws with: property blocks, materials, shader globals, render
 * textures, command buffers and meshes. The fixture clears the shader and graphics statics around
 * each test, since the tests share them. Most checks change one object and then look at what was
 * copied, shared, counted or released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/command_buffer.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/testing/engine_fixture.h"

namespace platform::render {
namespace {

class RenderModelTest : public platform::testing::EngineFixture {
 protected:
  // The statics are reset here as well as in TearDown, so a test starts from empty state whatever
  // ran before it.
  void SetUp() override {
    EngineFixture::SetUp();
    Shader::ResetGlobals();
    Graphics::Reset();
  }
  void TearDown() override {
    Shader::ResetGlobals();
    Graphics::Reset();
    EngineFixture::TearDown();
  }

  // The MeshFilter sits on the same object because the renderer's bounds come from the mesh set
  // there.
  MeshRenderer& MakeRenderer() {
    GameObject& object = GameObject::Create("Drawn");
    object.AddComponent<MeshFilter>();
    return object.AddComponent<MeshRenderer>();
  }
};

TEST_F(RenderModelTest, PropertyBlocksAreCopiesReadModifiedAndWrittenBack) {
  MeshRenderer& renderer = MakeRenderer();
  const int color = Shader::PropertyToID("_Color");
  EXPECT_EQ(Shader::PropertyToID("_Color"), color);
  EXPECT_EQ(Shader::PropertyName(color), "_Color");

  MaterialPropertyBlock block;
  block.SetColor(color, Color::red());
  renderer.SetPropertyBlock(&block);
  block.SetFloat("_Other", 2);  // the renderer kept its own copy
  MaterialPropertyBlock read;
  // Seeded to show that the read replaces the block's contents: a merge would leave _Stale behind.
  read.SetInt("_Stale", 1);
  renderer.GetPropertyBlock(read);
  EXPECT_FALSE(read.HasProperty(Shader::PropertyToID("_Other")));
  EXPECT_FALSE(read.HasProperty(Shader::PropertyToID("_Stale")));
  EXPECT_EQ(read.GetColor(color), Color::red());

  read.SetFloat(color, 0.5f);  // a value of another type replaces the old one
  const std::vector<Vector4> list{{1, 2, 3, 4}};
  read.SetVectorArray(Shader::PropertyToID("_List"), list);
  renderer.SetPropertyBlock(&read);
  renderer.GetPropertyBlock(block);
  // The id now holds a float, so reading it as a colour gives a default Color instead of a
  // converted value.
  EXPECT_EQ(block.GetColor(color), Color());
  EXPECT_FLOAT_EQ(block.GetFloat(color), 0.5f);
  EXPECT_EQ(block.GetVectorArray(Shader::PropertyToID("_List")), list);

  renderer.SetPropertyBlock(nullptr);
  EXPECT_FALSE(renderer.HasPropertyBlock());
}

TEST_F(RenderModelTest, TheMaterialInstanceIsMadeOnFirstUseAndLeavesTheSharedMaterialAlone) {
  Material shared;
  shared.SetColor("_Color", Color::blue());
  shared.EnableKeyword("_GLOW");
  MeshRenderer& renderer = MakeRenderer();
  renderer.sharedMaterial = &shared;
  EXPECT_FALSE(renderer.hasMaterialInstance());

  Material* instance = renderer.material();
  // The first call made the instance; a later one must return the same pointer, or changes made
  // through it would be lost.
  EXPECT_EQ(renderer.material(), instance);
  EXPECT_NE(instance, &shared);
  EXPECT_NE(instance->GetInstanceID(), shared.GetInstanceID());
  EXPECT_EQ(instance->GetColor("_Color"), Color::blue());
  EXPECT_TRUE(instance->IsKeywordEnabled("_GLOW"));
  instance->SetColor("_Color", Color::green());
  instance->DisableKeyword("_GLOW");
  EXPECT_EQ(shared.GetColor("_Color"), Color::blue());
  EXPECT_TRUE(shared.IsKeywordEnabled("_GLOW"));

  Material other;
  renderer.sharedMaterial = &other;  // a new shared material gets a new instance
  // The old instance was green, so a default colour shows that the new one was copied from other.
  EXPECT_EQ(renderer.material()->GetColor("_Color"), Color());
}

TEST_F(RenderModelTest, GlobalValuesAndKeywordsAreStoredUntilReset) {
  Shader::SetGlobalFloat("_Wind", 0.25f);
  Shader::SetGlobalColor(Shader::PropertyToID("_Fog"), Color::gray());
  Shader::EnableKeyword("_CURVED_WORLD");
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Wind"), 0.25f);
  EXPECT_EQ(Shader::GetGlobalColor("_Fog"), Color::gray());
  EXPECT_TRUE(Shader::IsKeywordEnabled("_CURVED_WORLD"));
  Shader::DisableKeyword("_CURVED_WORLD");
  EXPECT_FALSE(Shader::IsKeywordEnabled("_CURVED_WORLD"));
  Shader::EnableKeyword("_CURVED_WORLD");
  Shader::ResetGlobals();
  EXPECT_FALSE(Shader::IsKeywordEnabled("_CURVED_WORLD"));
  EXPECT_TRUE(Shader::Globals().isEmpty());
}

TEST_F(RenderModelTest, RenderTexturesAreCreatedByRenderingAndReleasedOnRequestOrDestruction) {
  // The count covers all render textures, so the checks compare with its starting value instead of
  // zero.
  const int before = RenderTexture::createdCount();
  {
    RenderTexture texture(64, 32, 24);
    EXPECT_FALSE(texture.IsCreated());
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.targetTexture = &texture;
    EXPECT_EQ(camera.pixelWidth(), 64);
    EXPECT_EQ(camera.pixelHeight(), 32);
    camera.Render();
    EXPECT_TRUE(texture.IsCreated());
    EXPECT_EQ(texture.renderCount(), 1);
    EXPECT_EQ(RenderTexture::createdCount(), before + 1);
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_EQ(RenderTexture::createdCount(), before);
    // Created again so that the destructor at the end of the block has something to release. The
    // camera lets go of the texture before that, so it keeps no pointer to a destroyed object.
    texture.Create();
    camera.targetTexture = nullptr;
    camera.Render();  // the screen: the texture is not drawn into
    EXPECT_EQ(texture.renderCount(), 1);
  }
  EXPECT_EQ(RenderTexture::createdCount(), before);
}

TEST_F(RenderModelTest, PooledCommandBuffersRunTheirBlitsThroughTemporariesAndComeBackCleared) {
  RenderTexture texture(16, 8, 24);
  Material material;
  const int temp = Shader::PropertyToID("_Temp");

  CommandBuffer* buffer = CommandBufferPool::Get();
  EXPECT_EQ(CommandBufferPool::inUseCount(), 1);
  buffer->GetTemporaryRT(temp, {16, 8, RenderTextureFormat::ARGB32, 0}, FilterMode::Bilinear);
  buffer->Blit(&texture, temp, &material, 0);
  // The two passes go through the temporary: texture to temp with pass 0, then temp back to
  // texture with pass 1. The calls only record; the blits run in ExecuteCommandBuffer.
  buffer->Blit(temp, &texture, &material, 1);
  buffer->Blit(Shader::PropertyToID("_Missing"), &texture, &material, 0);  // skipped
  buffer->ReleaseTemporaryRT(temp);
  Graphics::ExecuteCommandBuffer(*buffer);

  const auto& blits = Graphics::blits();
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_EQ(blits[0].source, &texture);
  EXPECT_EQ(blits[0].pass, 0);
  EXPECT_EQ(blits[1].destination, &texture);
  // Both blits resolve the id to the same temporary, so the second pass reads what the first
  // wrote.
  EXPECT_EQ(blits[1].source, blits[0].destination);
  EXPECT_EQ(blits[1].pass, 1);
  EXPECT_EQ(blits[1].material, &material);
  EXPECT_EQ(Graphics::temporaryCount(), 0);

  CommandBufferPool::Release(buffer);
  CommandBufferPool::Release(buffer);  // twice is harmless
  EXPECT_EQ(CommandBufferPool::inUseCount(), 0);
  CommandBuffer* again = CommandBufferPool::Get();
  // The pool hands back the same object with its old commands gone, so they cannot run a second
  // time.
  EXPECT_EQ(again, buffer);
  EXPECT_TRUE(again->commands().empty());
  CommandBufferPool::Release(again);
}

TEST_F(RenderModelTest, MeshChannelsBoundsAndCopies) {
  Mesh mesh;
  mesh.SetVertices({{-1, 0, 2}, {3, -4, 0}});
  mesh.RecalculateBounds();
  // Bounds take the smallest and largest value per axis, so the corners (-1, -4, 0) and (3, 0, 2)
  // match neither vertex.
  EXPECT_EQ(mesh.bounds().min(), Vector3(-1, -4, 0));
  EXPECT_EQ(mesh.bounds().max(), Vector3(3, 0, 2));
  const std::vector<Vector3> normals{{0, 1, 0}, {1, 0, 0}};
  mesh.SetUVs(3, normals);
  EXPECT_EQ(mesh.GetUVs(3)[1], Vector4(1, 0, 0, 0));
  // Channel 3 is the only one filled, so reading channel 0 throws; 8 is outside the range SetUVs
  // accepts.
  EXPECT_THROW(mesh.GetUVs(0), std::out_of_range);
  EXPECT_THROW(mesh.SetUVs(8, normals), std::out_of_range);

  mesh.isReadable = false;
  const Mesh copy(mesh);
  EXPECT_NE(copy.GetInstanceID(), mesh.GetInstanceID());
  // A mesh marked unreadable is still copied in full, flag included, under a new instance id.
  EXPECT_EQ(copy.vertices(), mesh.vertices());
  EXPECT_EQ(copy.GetUVs(3), mesh.GetUVs(3));
  EXPECT_FALSE(copy.isReadable);

  // A renderer's world box follows its transform.
  auto shared = std::make_shared<Mesh>(copy);
  MeshRenderer& renderer = MakeRenderer();
  renderer.GetComponent<MeshFilter>()->sharedMesh = shared;
  renderer.transform().set_position({10, 0, 0});
  // Moving by 10 along x shifts the box from -1..3 to 9..13 and leaves y and z alone.
  EXPECT_EQ(renderer.bounds().min(), Vector3(9, -4, 0));
  EXPECT_EQ(renderer.bounds().max(), Vector3(13, 0, 2));
}

}  // namespace
}  // namespace platform::render
