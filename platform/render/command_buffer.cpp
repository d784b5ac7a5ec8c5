/*
 * Records drawing commands in pooled buffers and runs them later against one shared state: the
 * temporary textures by name id, the log of recent blits and the current render target. Recording
 * only appends to a buffer; textures are created, filled and released when ExecuteCommandBuffer
 * walks the commands. Temporaries belong to the shared state and not to a buffer, so one buffer
 * can use what an earlier one created.
 */
#include "platform/render/command_buffer.h"

#include <algorithm>
#include <map>

#include "platform/render/texture_pixels.h"

namespace platform::render {
namespace {

struct Pool {
  // Owns every buffer, handed out or not; `free` only points into it. The buffers are held by
  // pointer, so their addresses stay valid as the vector grows.
  std::vector<std::unique_ptr<CommandBuffer>> all;
  std::vector<CommandBuffer*> free;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

constexpr std::size_t MAX_BLIT_RECORDS = 256;

struct State {
  RenderTexture* target = nullptr;
  std::map<int, std::unique_ptr<RenderTexture>> temporaries;
  std::vector<BlitRecord> blits;
};

State& TheState() {
  static State state;
  return state;
}

RenderTexture* Resolve(const RenderTargetIdentifier& id) {
  // A given texture wins over the id. Null means that no temporary has this id now, which makes
  // ExecuteCommandBuffer skip the blit.
  if (id.texture != nullptr) return id.texture;
  auto& temporaries = TheState().temporaries;
  auto found = temporaries.find(id.nameId);
  return found == temporaries.end() ? nullptr : found->second.get();
}

void ReleaseTemporary(int nameId) {
  State& state = TheState();
  auto found = state.temporaries.find(nameId);
  if (found == state.temporaries.end()) return;
  state.temporaries.erase(found);
}

}  // namespace

void CommandBuffer::GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, FilterMode filter) {
  Command command;
  command.kind = Kind::GetTemporaryRT;
  command.nameId = nameId;
  command.descriptor = descriptor;
  command.filter = filter;
  commands_.push_back(command);
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
                         const Material* material, int pass) {
  Command command;
  command.kind = Kind::Blit;
  command.source = source;
  command.destination = destination;
  // Only the pointer is recorded, so the material must still exist when the buffer is executed.
  command.material = material;
  command.pass = pass;
  commands_.push_back(command);
}

void CommandBuffer::ReleaseTemporaryRT(int nameId) {
  Command command;
  command.kind = Kind::ReleaseTemporaryRT;
  command.nameId = nameId;
  commands_.push_back(command);
}

CommandBuffer* CommandBufferPool::Get() {
  Pool& pool = ThePool();
  if (pool.free.empty()) {
    pool.all.push_back(std::make_unique<CommandBuffer>());
    return pool.all.back().get();
  }
  // The buffer released last is reused first; clearing kept its command storage, so recording into
  // it again seldom allocates.
  CommandBuffer* buffer = pool.free.back();
  pool.free.pop_back();
  return buffer;
}

void CommandBufferPool::Release(CommandBuffer* buffer) {
  if (buffer == nullptr) return;
  Pool& pool = ThePool();
  // A second release is ignored: listed twice, the buffer would be handed to two callers at once
  // and inUseCount would come out too low.
  if (std::find(pool.free.begin(), pool.free.end(), buffer) != pool.free.end()) return;
  buffer->Clear();
  pool.free.push_back(buffer);
}

int CommandBufferPool::inUseCount() {
  const Pool& pool = ThePool();
  return static_cast<int>(pool.all.size() - pool.free.size());
}

// Only stores the pointer; the texture stays the caller's. Blits in ExecuteCommandBuffer name
// their own destination and neither read nor change this target.
void Graphics::SetRenderTarget(RenderTexture* target) {
  TheState().target = target;
}

RenderTexture* Graphics::activeRenderTarget() {
  return TheState().target;
}

void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) {
  State& state = TheState();
  for (const CommandBuffer::Command& command : buffer.commands()) {
    switch (command.kind) {
      case CommandBuffer::Kind::GetTemporaryRT: {
        // Asking for a name again drops its old texture before the new one is made, so the two
        // never exist side by side.
        ReleaseTemporary(command.nameId);
        auto texture = std::make_unique<RenderTexture>(command.descriptor);
        texture->filterMode = command.filter;
        texture->Create();
        state.temporaries[command.nameId] = std::move(texture);
        break;
      }
      case CommandBuffer::Kind::Blit: {
        RenderTexture* source = Resolve(command.source);
        RenderTexture* destination = Resolve(command.destination);
        // Leaves only the switch: the blit gets no record and the later commands still run.
        if (source == nullptr || destination == nullptr) break;
        destination->Create();
        // Headless nothing drew, so there are no pixels to carry; a source without them leaves the
        // destination without any too (its old picture no longer holds).
        destination->SetPixels(source->pixels()
                                   ? BlitPixels(*source->pixels(), source->filterMode, destination->width,
                                                destination->height, command.material, command.pass)
                                   : nullptr);
        // A long run captures many times: only the latest blits are kept.
        if (state.blits.size() >= MAX_BLIT_RECORDS) state.blits.erase(state.blits.begin());
        // The descriptors are copied now because a later release can destroy either texture,
        // leaving the record's pointers good for comparing only.
        state.blits.push_back({source, destination, source->descriptor(), destination->descriptor(),
                               destination->filterMode, command.material, command.pass});
        break;
      }
      case CommandBuffer::Kind::ReleaseTemporaryRT:
        ReleaseTemporary(command.nameId);
        break;
    }
  }
}

int Graphics::temporaryCount() {
  return static_cast<int>(TheState().temporaries.size());
}

// This is the live list, so a later execution or Reset changes what the caller sees.
const std::vector<BlitRecord>& Graphics::blits() {
  return TheState().blits;
}

// The buffer pool is not touched, so buffers still handed out keep counting in inUseCount.
void Graphics::Reset() {
  State& state = TheState();
  while (!state.temporaries.empty()) ReleaseTemporary(state.temporaries.begin()->first);
  state.blits.clear();
  state.target = nullptr;
}

}  // namespace platform::render
