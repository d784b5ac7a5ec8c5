#pragma once
// Textures the renderer draws from and into. The game ships no art, so a texture is its size and
// sampling state; a render texture also knows whether its storage exists and how often a camera drew
// into it, which is all a headless run can observe of it.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/object.h"

namespace platform::render {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };
enum class RenderTextureFormat { ARGB32, Default, ARGBHalf, RFloat };

class Texture : public Object {
 public:
  int width = 0;
  int height = 0;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  // The texture a designer names; the same object for the same name all run (a placeholder, as the
  // game ships no art). Null for an empty name.
  static const Texture* Named(std::string_view name);
};

struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
  int depthBufferBits = 0;
};

struct TexturePixels;

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits,
                RenderTextureFormat format = RenderTextureFormat::ARGB32);
  explicit RenderTexture(const RenderTextureDescriptor& descriptor);
  ~RenderTexture() override;

  int depth = 0;
  RenderTextureFormat format = RenderTextureFormat::ARGB32;
  RenderTextureDescriptor descriptor() const;

  // Storage is made on Create or on the first draw into the texture; Release frees it (the object stays
  // usable and is made again on the next draw).
  void Create();
  void Release();
  bool IsCreated() const { return created_; }
  // The contents may be dropped: nothing of them is read again.
  void DiscardContents();

  // What was drawn into it, once a renderer drew (the window's, on or off screen); null headless, after
  // Release and before the first draw. Setting a buffer of another size drops the pixels.
  const std::shared_ptr<const TexturePixels>& pixels() const { return pixels_; }
  void SetPixels(std::shared_ptr<const TexturePixels> pixels);
  // Moves whenever any render texture's pixels change, for draw lists that show them.
  static std::uint64_t pixelsVersion();

  // Camera renders into this texture since it was made.
  int renderCount() const { return renderCount_; }
  void NoteRendered();

  // Render textures whose storage exists, over the whole run; a release that was forgotten shows here.
  static int createdCount();

 private:
  bool created_ = false;
  int renderCount_ = 0;
  std::shared_ptr<const TexturePixels> pixels_;
};

}  // namespace platform::render
