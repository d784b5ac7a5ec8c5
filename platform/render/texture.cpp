/*
 * Hands out named placeholder textures and tracks render textures through two run-wide counters:
 * how many have storage, and a version that moves when pixels change. Create and Release check
 * created_ first, so a texture is counted at most once however often they are called.
 */
#include "platform/render/texture.h"

#include "platform/render/texture_pixels.h"

#include <map>
#include <memory>
#include <string>

namespace platform::render {
namespace {

int& Created() {
  static int count = 0;
  return count;
}

std::uint64_t& PixelsVersion() {
  static std::uint64_t version = 0;
  return version;
}

}  // namespace

const Texture* Texture::Named(std::string_view name) {
  if (name.empty()) return nullptr;
  static std::map<std::string, std::unique_ptr<Texture>, std::less<>> named;
  auto found = named.find(name);
  if (found == named.end()) {
    auto texture = std::make_unique<Texture>();
    texture->set_name(std::string(name));
    found = named.emplace(std::string(name), std::move(texture)).first;
  }
  return found->second.get();
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : depth(depthBits), format(format) {
  // Width and height belong to the base class, so the initialiser list cannot set them.
  this->width = width;
  this->height = height;
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : RenderTexture(descriptor.width, descriptor.height, descriptor.depthBufferBits, descriptor.colorFormat) {
}

RenderTexture::~RenderTexture() {
  Release();
}

RenderTextureDescriptor RenderTexture::descriptor() const {
  return {width, height, format, depth};
}

void RenderTexture::Create() {
  if (created_) return;
  created_ = true;
  ++Created();
}

void RenderTexture::Release() {
  // Going through SetPixels moves the version if a picture is lost; a null buffer does not call
  // Create.
  SetPixels(nullptr);
  if (!created_) return;
  created_ = false;
  --Created();
}

void RenderTexture::DiscardContents() {}

void RenderTexture::SetPixels(std::shared_ptr<const TexturePixels> pixels) {
  // A 32 × 32 buffer given to a 64 × 64 texture is treated as null, so the earlier picture goes
  // too.
  if (pixels && (pixels->width != width || pixels->height != height)) pixels = nullptr;
  if (!pixels && !pixels_) return;
  if (pixels) Create();
  pixels_ = std::move(pixels);
  ++PixelsVersion();
}

std::uint64_t RenderTexture::pixelsVersion() {
  return PixelsVersion();
}

void RenderTexture::NoteRendered() {
  Create();
  // Release leaves this count alone, so it spans every time the storage was remade.
  ++renderCount_;
}

int RenderTexture::createdCount() {
  return Created();
}

}  // namespace platform::render
