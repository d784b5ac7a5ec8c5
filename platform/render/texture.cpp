#include "platform/render/texture.h"

namespace platform::render {
namespace {

int& Created() {
  static int count = 0;
  return count;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : depth(depthBits), format(format) {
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
  if (!created_) return;
  created_ = false;
  --Created();
}

void RenderTexture::DiscardContents() {}

void RenderTexture::NoteRendered() {
  Create();
  ++renderCount_;
}

int RenderTexture::createdCount() {
  return Created();
}

}  // namespace platform::render
