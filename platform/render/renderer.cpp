/*
 * Gives renderers their private material copy, world box, property overrides and cloning of state.
 * The box is computed from whatever drawnMesh returns: a mesh renderer asks the filter on its
 * object, a skinned one uses its own mesh.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <limits>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform::render {

void MeshFilter::CopyStateFrom(const Component& original) {
  if (const auto* source = dynamic_cast<const MeshFilter*>(&original)) sharedMesh = source->sharedMesh;
}

// Defined here, where Material is complete, because the unique_ptr member needs the full type to
// delete it.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Material* Renderer::material() {
  // Assigning another shared material makes the next call replace the copy, which drops its
  // changes and invalidates pointers returned before. Edits to the same shared material do not
  // reach an existing copy.
  if (!instance_ || instanceOf_ != sharedMaterial) {
    instance_ = sharedMaterial ? std::make_unique<Material>(*sharedMaterial) : std::make_unique<Material>();
    instanceOf_ = sharedMaterial;
  }
  return instance_.get();
}

Bounds Renderer::bounds() const {
  const Mesh* mesh = drawnMesh();
  const Transform& t = transform();
  if (mesh == nullptr) return Bounds(t.position(), Vector3::zero());
  const Vector3 low = mesh->bounds().min();
  const Vector3 high = mesh->bounds().max();
  // Starts inside out, so the first corner replaces both limits.
  Vector3 worldLow{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
  Vector3 worldHigh{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                    std::numeric_limits<float>::lowest()};
  // The three bits of `corner` choose high or low for x, y and z: 5 is binary 101, giving high x,
  // low y, high z. All eight are needed because a rotation can make any of them the outermost.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 world =
        t.TransformPoint({(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                          (corner & 4) != 0 ? high.z : low.z});
    worldLow = Vector3::Min(worldLow, world);
    worldHigh = Vector3::Max(worldHigh, world);
  }
  Bounds result;
  result.SetMinMax(worldLow, worldHigh);
  return result;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
  if (block == nullptr) {
    block_.Clear();
  } else {
    block_ = *block;
  }
}

void Renderer::CopyStateFrom(const Component& original) {
  // A clone shares the asset and starts from the same overrides; its material copy is its own.
  if (const auto* source = dynamic_cast<const Renderer*>(&original)) {
    sharedMaterial = source->sharedMaterial;
    shadowCastingMode = source->shadowCastingMode;
    receiveShadows = source->receiveShadows;
    block_ = source->block_;
  }
}

const Mesh* MeshRenderer::drawnMesh() const {
  const auto* filter = GetComponent<MeshFilter>();
  // Looked up on each call, so a mesh swapped on the filter is picked up at once.
  return filter ? filter->sharedMesh.get() : nullptr;
}

void SkinnedMeshRenderer::CopyStateFrom(const Component& original) {
  // The base copies the material and overrides; only the mesh pointer is left, and the clone
  // shares that mesh.
  Renderer::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const SkinnedMeshRenderer*>(&original))
    sharedMesh = source->sharedMesh;
}

}  // namespace platform::render
