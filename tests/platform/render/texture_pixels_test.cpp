// Render texture pixels through executed blits: the box blur material's two passes, plain copies, and
// textures that have no pixels (as headless, where nothing drew into them).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/command_buffer.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/render/texture_pixels.h"

namespace platform::render {
namespace {

constexpr int WIDTH = 96;
constexpr int HEIGHT = 12;
constexpr int EDGE = 48;  // first white column

class TexturePixelsTest : public ::testing::Test {
 protected:
  void SetUp() override { Graphics::Reset(); }
  void TearDown() override { Graphics::Reset(); }

  static Material BlurMaterial(int strength) {
    Material material;
    material.shaderName = BOX_BLUR_SHADER;
    material.passCount = 2;
    material.SetInt(BLUR_STRENGTH_PROPERTY, strength);
    return material;
  }

  // Black before EDGE, white from it, along x (an upright edge) or along y (a level one); opaque.
  static std::shared_ptr<const TexturePixels> Step(bool alongY = false) {
    const int width = alongY ? HEIGHT : WIDTH, height = alongY ? WIDTH : HEIGHT;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        p[0] = p[1] = p[2] = (alongY ? y : x) >= EDGE ? 255 : 0;
        p[3] = 255;
      }
    }
    return TexturePixels::Make(width, height, std::move(rgba));
  }

  static std::shared_ptr<const TexturePixels> Uniform(int width, int height, std::uint8_t r, std::uint8_t g,
                                                      std::uint8_t b, std::uint8_t a) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {r, g, b, a});
    return TexturePixels::Make(width, height, std::move(rgba));
  }

  // The blur as the capture runs it: into a temporary with pass 0 and back with pass 1, `iterations`
  // times.
  static void Blur(RenderTexture& texture, const Material& material, int iterations) {
    const int temporary = Shader::PropertyToID("_TemporaryBuffer");
    CommandBuffer buffer;
    RenderTextureDescriptor descriptor = texture.descriptor();
    descriptor.depthBufferBits = 0;
    buffer.GetTemporaryRT(temporary, descriptor, FilterMode::Bilinear);
    for (int i = 0; i < iterations; ++i) {
      buffer.Blit(&texture, temporary, &material, 0);
      buffer.Blit(temporary, &texture, &material, 1);
    }
    buffer.ReleaseTemporaryRT(temporary);
    Graphics::ExecuteCommandBuffer(buffer);
  }
};

TEST_F(TexturePixelsTest, ABlurTurnsASharpEdgeIntoARampThatIterationsWiden) {
  struct Case {
    int strength;
    int iterations;
    int rampPixels;  // grey pixels between black and white on every line across the edge
  };
  for (const bool alongY : {false, true}) {
    for (const Case c : {Case{1, 1, 2}, Case{3, 1, 6}, Case{3, 2, 12}, Case{8, 2, 32}, Case{0, 2, 0}}) {
      SCOPED_TRACE(std::string(alongY ? "level" : "upright") + " edge, strength " +
                   std::to_string(c.strength) + ", iterations " + std::to_string(c.iterations));
      RenderTexture texture(alongY ? HEIGHT : WIDTH, alongY ? WIDTH : HEIGHT, 24);
      texture.SetPixels(Step(alongY));
      const Material material = BlurMaterial(c.strength);
      Blur(texture, material, c.iterations);
      ASSERT_TRUE(texture.pixels());
      const TexturePixels& out = *texture.pixels();
      // `along` crosses the edge, `line` runs beside it.
      auto value = [&](int along, int line) {
        return alongY ? out.at(line, along)[0] : out.at(along, line)[0];
      };
      for (int line = 0; line < HEIGHT; ++line) {
        int grey = 0;
        int previous = 0;
        for (int along = 0; along < WIDTH; ++along) {
          const int v = value(along, line);
          if (v != 0 && v != 255) ++grey;
          ASSERT_GE(v, previous) << "the ramp only rises, at " << along << " on line " << line;
          previous = v;
          // The pass along the edge leaves it alone: every line is the same.
          EXPECT_EQ(v, value(along, 0));
        }
        EXPECT_EQ(grey, c.rampPixels) << "line " << line;
      }
      // The ramp is centred on the edge: a pixel and its mirror across it add up to white.
      for (int k = 0; k < c.rampPixels / 2; ++k)
        EXPECT_NEAR(value(EDGE - 1 - k, 0) + value(EDGE + k, 0), 255, 1) << k;
      EXPECT_EQ(out.at(0, 0)[3], 255);
      EXPECT_EQ(Graphics::temporaryCount(), 0);
    }
  }
}

TEST_F(TexturePixelsTest, AUniformAreaStaysUniformUpToItsEdges) {
  // Every byte value, and windows from 3 pixels to far wider than the texture.
  for (const int strength : {1, 8, 300, 5000}) {
    for (const std::uint8_t value :
         {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{127}, std::uint8_t{254}, std::uint8_t{255}}) {
      SCOPED_TRACE("strength " + std::to_string(strength) + ", value " + std::to_string(value));
      RenderTexture texture(40, 30, 24);
      texture.SetPixels(Uniform(40, 30, value, 80, 30, 255));
      const std::uint64_t before = texture.pixels()->serial;
      Blur(texture, BlurMaterial(strength), 2);
      ASSERT_TRUE(texture.pixels());
      EXPECT_NE(texture.pixels()->serial, before) << "a blit makes a new buffer";
      EXPECT_EQ(texture.pixels()->rgba, Uniform(40, 30, value, 80, 30, 255)->rgba);
    }
  }
}

TEST_F(TexturePixelsTest, OtherBlitsCopyAndTexturesWithoutPixelsStayWithout) {
  const auto step = Step();
  RenderTexture source(WIDTH, HEIGHT, 0);
  source.SetPixels(step);
  Material other;
  other.shaderName = "Unlit/Texture";
  other.SetInt(BLUR_STRENGTH_PROPERTY, 8);

  // Another shader or no material: the same pixels.
  for (const Material* material :
       {static_cast<const Material*>(&other), static_cast<const Material*>(nullptr)}) {
    RenderTexture copy(WIDTH, HEIGHT, 0);
    CommandBuffer buffer;
    buffer.Blit(&source, &copy, material, 0);
    Graphics::ExecuteCommandBuffer(buffer);
    ASSERT_TRUE(copy.pixels());
    EXPECT_EQ(copy.pixels()->rgba, step->rgba);
  }

  // Into half the size with point sampling: every other column.
  RenderTexture half(WIDTH / 2, HEIGHT / 2, 0);
  source.filterMode = FilterMode::Point;
  CommandBuffer shrink;
  shrink.Blit(&source, &half, nullptr, 0);
  Graphics::ExecuteCommandBuffer(shrink);
  ASSERT_TRUE(half.pixels());
  EXPECT_EQ(half.pixels()->at(EDGE / 2 - 1, 0)[0], 0);
  EXPECT_EQ(half.pixels()->at(EDGE / 2, 0)[0], 255);

  // Headless nothing drew into the source: the destination's old picture is gone, and the blits are
  // still recorded.
  RenderTexture blank(WIDTH, HEIGHT, 0);
  RenderTexture target(WIDTH, HEIGHT, 0);
  target.SetPixels(step);
  Blur(blank, BlurMaterial(4), 1);
  CommandBuffer buffer;
  buffer.Blit(&blank, &target, nullptr, 0);
  Graphics::ExecuteCommandBuffer(buffer);
  EXPECT_FALSE(blank.pixels());
  EXPECT_FALSE(target.pixels());
  EXPECT_EQ(Graphics::blits().size(), 6u);
}

TEST_F(TexturePixelsTest, PixelsBelongToTheirTextureUntilReleased) {
  RenderTexture texture(4, 2, 0);
  const std::uint64_t version = RenderTexture::pixelsVersion();
  texture.SetPixels(Uniform(3, 2, 1, 2, 3, 4));
  EXPECT_FALSE(texture.pixels()) << "a buffer of another size is refused";
  EXPECT_EQ(TexturePixels::Make(4, 2, std::vector<std::uint8_t>(5)), nullptr);

  texture.SetPixels(Uniform(4, 2, 1, 2, 3, 4));
  ASSERT_TRUE(texture.pixels());
  EXPECT_TRUE(texture.IsCreated());
  EXPECT_GT(RenderTexture::pixelsVersion(), version);
  const std::uint64_t drawn = RenderTexture::pixelsVersion();
  texture.Release();
  EXPECT_FALSE(texture.pixels());
  EXPECT_GT(RenderTexture::pixelsVersion(), drawn) << "a draw list showing it must draw again";
}

}  // namespace
}  // namespace platform::render
