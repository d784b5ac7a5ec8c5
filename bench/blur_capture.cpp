// One blur of a 512 x 512 capture as BlurCaptureHelper runs it: the default strength 8 and two
// iterations, each a pass along the rows into a temporary texture and one along the columns back.
// The floor is one plain copy of the same pixels, through the same command buffer path.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/render/command_buffer.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/render/texture_pixels.h"
#include "ui/graphics/blur_capture_helper.h"

namespace {

namespace render = platform::render;

constexpr int SIDE = 512;

void Paint(render::RenderTexture& texture) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(SIDE) * SIDE * 4);
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 11));
  texture.SetPixels(render::TexturePixels::Make(SIDE, SIDE, std::move(rgba)));
}

void BM_BlurCapture512(benchmark::State& state) {
  render::RenderTexture texture(SIDE, SIDE, 24);
  Paint(texture);
  render::Material material;
  material.shaderName = render::BOX_BLUR_SHADER;
  material.passCount = 2;
  const hollin::BlurCaptureSettings settings;
  for (auto _ : state) {
    hollin::BlurCaptureHelper::ExecuteBlur(texture, material, settings.blurStrength, settings.blurIterations);
    benchmark::DoNotOptimize(texture.pixels().get());
  }
  state.SetItemsProcessed(state.iterations() * SIDE * SIDE);
}

void BM_BlurCapture512Floor(benchmark::State& state) {
  render::RenderTexture source(SIDE, SIDE, 24);
  Paint(source);
  render::RenderTexture copy(SIDE, SIDE, 0);
  render::CommandBuffer buffer;
  buffer.Blit(&source, &copy, nullptr, 0);
  for (auto _ : state) {
    render::Graphics::ExecuteCommandBuffer(buffer);
    benchmark::DoNotOptimize(copy.pixels().get());
  }
  state.SetItemsProcessed(state.iterations() * SIDE * SIDE);
}

BENCHMARK(BM_BlurCapture512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlurCapture512Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
