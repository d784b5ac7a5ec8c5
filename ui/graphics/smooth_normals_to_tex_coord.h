#pragma once
// Bakes smoothed normals into a mesh channel that outline and bend shaders read: vertices at exactly
// the same position share the normalised sum of their normals, single vertices keep theirs. Written to
// the tangents (w = 0) or to texture coordinate channel 3. Each mesh is processed once per run, known
// by its instance id (never reused), and forgotten once it is destroyed.
//
// The component, each time it is enabled, processes the meshes of the active mesh filters on its
// object and below, then those of the active skinned mesh renderers.

#include <cstdint>

#include "platform/engine/enum_names.h"
#include "platform/engine/scene_component.h"

namespace platform::render {
class Mesh;
}

namespace hollin {

PLATFORM_ENUM(SmoothNormalsOutputType, int32_t, Tangent = 0, UV3 = 1)

class SmoothNormalsToTexCoord : public platform::SceneComponent {
 public:
  using OutputTypes = SmoothNormalsOutputType;

  OutputTypes outputType = OutputTypes::Tangent;

  // Nothing for a mesh processed before. A mesh that is not readable, has no normal per vertex, or an
  // unknown output type logs an error and is left as it is (and unregistered).
  static void LoadSmoothNormals(platform::render::Mesh& mesh, OutputTypes outputType);
  static bool IsRegistered(const platform::render::Mesh& mesh);

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnEnable() override;
};

}  // namespace hollin
