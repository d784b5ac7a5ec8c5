#pragma once
// Recorded drawing work that runs when executed: temporary render textures, material blits between
// textures, and their release. Buffers come from a pool so that a capture each frame allocates nothing.
// Graphics executes a buffer at once. Headless there are no pixels: every executed blit is kept, with
// its source, destination, material and pass, for whoever checks what was drawn.

#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace platform::render {

class Material;

// A texture to draw from or into: a render texture, or a temporary one by property id.
struct RenderTargetIdentifier {
  RenderTexture* texture = nullptr;
  int nameId = 0;

  RenderTargetIdentifier(RenderTexture* texture) : texture(texture) {}  // NOLINT: converts like the engine's
  RenderTargetIdentifier(int nameId) : nameId(nameId) {}                // NOLINT
};

class CommandBuffer {
 public:
  enum class Kind { GetTemporaryRT, Blit, ReleaseTemporaryRT };
  struct Command {
    Kind kind = Kind::Blit;
    int nameId = 0;
    RenderTextureDescriptor descriptor;
    FilterMode filter = FilterMode::Point;
    RenderTargetIdentifier source{nullptr};
    RenderTargetIdentifier destination{nullptr};
    const Material* material = nullptr;
    int pass = 0;
  };

  void GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, FilterMode filter);
  void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, const Material* material,
            int pass);
  void ReleaseTemporaryRT(int nameId);
  void Clear() { commands_.clear(); }

  const std::vector<Command>& commands() const { return commands_; }

 private:
  std::vector<Command> commands_;
};

struct CommandBufferPool {
  // A cleared buffer; give it back with Release.
  static CommandBuffer* Get();
  // Clears it and keeps it for the next Get. Null is ignored.
  static void Release(CommandBuffer* buffer);
  // Buffers handed out and not given back.
  static int inUseCount();
};

// One executed blit, with the textures resolved. The pointers name the textures only: a temporary is
// gone once released, so its size and sampling are copied.
struct BlitRecord {
  const RenderTexture* source = nullptr;
  const RenderTexture* destination = nullptr;
  RenderTextureDescriptor sourceDescriptor;
  RenderTextureDescriptor destinationDescriptor;
  FilterMode destinationFilter = FilterMode::Bilinear;
  const Material* material = nullptr;
  int pass = 0;
};

struct Graphics {
  // Where the world's later draws of this frame go; null is the screen.
  static void SetRenderTarget(RenderTexture* target);
  static RenderTexture* activeRenderTarget();

  // Runs the buffer's commands in order. A blit naming a temporary texture that does not exist is
  // skipped; temporaries left unreleased stay until released.
  static void ExecuteCommandBuffer(const CommandBuffer& buffer);
  // Temporary render textures that exist now.
  static int temporaryCount();

  // The latest executed blits, oldest first (at most 256).
  static const std::vector<BlitRecord>& blits();
  // Forgets the recorded blits and the render target (a fresh run); temporaries are released.
  static void Reset();
};

}  // namespace platform::render
