/*
 * Computes one world-to-projector matrix from the object's transform and writes it, with the
 * optional overrides, into the property block of each listed renderer. The matrix is a snapshot:
 * after moving the object, call UpdateProjectorMatrix again.
 */
#include "ui/graphics/projector_properties.h"

#include "platform/engine/transform.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"

namespace hollin {

platform::Matrix4x4 ProjectorProperties::ProjectorMatrix() const {
  const platform::Transform& t = transform();
  const platform::Vector3 s = t.localScale();
  // With position 0, no rotation and scale (4, 2, 1) the corner is (-2, 1, 0). The negative y
  // scale makes the square run downwards, so (1, 1) lands on (2, -1, 0), and the inverse takes it
  // back. A zero scale on any axis leaves nothing to invert.
  const platform::Vector3 corner = t.position() - t.right() * (s.x / 2) + t.up() * (s.y / 2);
  return platform::Matrix4x4::TRS(corner, t.rotation(), {s.x, -s.y, s.z}).inverse();
}

void ProjectorProperties::UpdateProjectorMatrix() {
  if (meshRenderers.empty()) return;
  using platform::render::Shader;
  static const int MATRIX = Shader::PropertyToID("_ProjectorMatrix");
  static const int MAP = Shader::PropertyToID("_ProjectorMap");
  static const int WEIGHTS = Shader::PropertyToID("_ProjectorWeights");
  const platform::Matrix4x4 matrix = ProjectorMatrix();
  for (const auto& handle : meshRenderers) {
    platform::render::MeshRenderer* renderer = handle.get();
    if (renderer == nullptr) continue;
    platform::render::MaterialPropertyBlock block;
    // Starting from the renderer's current block keeps values set by others, including the map and
    // weights when they are not overridden.
    renderer->GetPropertyBlock(block);
    block.SetMatrix(MATRIX, matrix);
    if (textureOverride != nullptr) block.SetTexture(MAP, textureOverride);
    if (weightsOverride) block.SetVector(WEIGHTS, {maskRed, maskGreen, maskBlue, maskAlpha});
    renderer->SetPropertyBlock(&block);
  }
}

void ProjectorProperties::CopyStateFrom(const platform::Component& original) {
  // `meshRenderers` is not copied; the target keeps its own list.
  if (const auto* source = dynamic_cast<const ProjectorProperties*>(&original)) {
    textureOverride = source->textureOverride;
    weightsOverride = source->weightsOverride;
    maskRed = source->maskRed;
    maskGreen = source->maskGreen;
    maskBlue = source->maskBlue;
    maskAlpha = source->maskAlpha;
    defaultProjectorMaterial = source->defaultProjectorMaterial;
  }
}

}  // namespace hollin
