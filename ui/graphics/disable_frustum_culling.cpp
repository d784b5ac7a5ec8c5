/*
 * Swaps the meshes of filters for copies with very large bounds when the component is enabled.
 * OnEnable picks the filters, Apply turns away empty and unreadable ones, and EditBounds finds or
 * makes the copy in a map shared by all components of this type.
 */
#include "ui/graphics/disable_frustum_culling.h"

#include <unordered_map>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace hollin {
namespace {

struct Known {
  std::weak_ptr<platform::ObjectLife> key;       // the mesh the entry is known under
  std::shared_ptr<platform::render::Mesh> copy;  // held while its source lives
  std::weak_ptr<platform::render::Mesh> self;    // a copy's own entry holds nothing
};

std::unordered_map<int, Known>& Meshes() {
  static std::unordered_map<int, Known> meshes;
  return meshes;
}

// Runs before each lookup so that an id cannot lead to an entry whose mesh is gone. A source's
// entry goes when its life ends, which also drops the map's hold on the copy; a copy's own entry
// goes once nobody holds the copy.
void DropDestroyed() {
  std::erase_if(Meshes(), [](const auto& entry) {
    auto life = entry.second.key.lock();
    return !life || !life->alive || (!entry.second.copy && entry.second.self.expired());
  });
}

void Apply(platform::render::MeshFilter& filter) {
  if (!filter.sharedMesh) return;
  if (!filter.sharedMesh->isReadable) {
    platform::Debug::LogError("DisableFrustumCulling on '" + filter.name() + "': Mesh is not readable");
    return;
  }
  filter.sharedMesh = DisableFrustumCulling::EditBounds(filter.sharedMesh);
}

}  // namespace

const platform::Bounds DisableFrustumCulling::newMeshBounds{platform::Vector3::zero(),
                                                            {100000, 100000, 100000}};

std::shared_ptr<platform::render::Mesh> DisableFrustumCulling::EditBounds(
    const std::shared_ptr<platform::render::Mesh>& mesh) {
  if (!mesh) return nullptr;
  DropDestroyed();
  auto& meshes = Meshes();
  // Say source 10 has copy 20. Looking up 10 returns the copy through `copy`; on the next enable
  // the filter already holds 20, which returns itself through `self` instead of being copied
  // again.
  if (auto found = meshes.find(mesh->GetInstanceID()); found != meshes.end()) {
    if (found->second.copy) return found->second.copy;
    if (auto self = found->second.self.lock()) return self;
  }
  auto copy = std::make_shared<platform::render::Mesh>(*mesh);
  copy->set_bounds(newMeshBounds);
  meshes[mesh->GetInstanceID()] = Known{mesh->life(), copy, {}};
  // The copy's own entry refers to it weakly; a strong pointer here would keep the copy alive
  // after its source and filters are gone.
  meshes[copy->GetInstanceID()] = Known{copy->life(), nullptr, copy};
  return copy;
}

void DisableFrustumCulling::OnEnable() {
  if (applyToChildren) {
    for (auto* filter : GetComponentsInChildren<platform::render::MeshFilter>(true)) Apply(*filter);
    return;
  }
  if (auto* filter = GetComponent<platform::render::MeshFilter>()) {
    Apply(*filter);
  } else {
    platform::Debug::LogWarning("DisableFrustumCulling on '" + name() + "': MeshFilter component is missing");
  }
}

void DisableFrustumCulling::CopyStateFrom(const platform::Component& original) {
  if (const auto* source = dynamic_cast<const DisableFrustumCulling*>(&original)) {
    applyToChildren = source->applyToChildren;
  }
}

}  // namespace hollin
