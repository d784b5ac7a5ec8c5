#pragma once
// What draws a mesh in the world. A mesh filter says which mesh an object shows; its mesh renderer
// draws it with a shared material and, per renderer, a property block of overrides. material() gives
// the renderer its own copy of the shared material on first use, so that changing it leaves every other
// user alone.

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/math/bounds.h"
#include "platform/render/material_property_block.h"

namespace platform::render {

class Material;
class Mesh;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  void CopyStateFrom(const Component& original) override;
};

class Renderer : public Behaviour {
 public:
  Renderer();
  ~Renderer() override;

  // Not owned: assets outlive the renderers that use them.
  Material* sharedMaterial = nullptr;
  // The renderer's own copy of the shared material (an empty material without one), made on first use
  // and kept while the shared material stays the same.
  Material* material();
  bool hasMaterialInstance() const { return instance_ != nullptr; }

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;

  // The world box of the mesh it draws; an empty box at its position without one.
  Bounds bounds() const;

  // Copies the renderer's overrides into `block` (replacing what it held).
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  // Null clears them.
  void SetPropertyBlock(const MaterialPropertyBlock* block);
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  void CopyStateFrom(const Component& original) override;

 protected:
  virtual const Mesh* drawnMesh() const = 0;

 private:
  MaterialPropertyBlock block_;
  std::unique_ptr<Material> instance_;
  const Material* instanceOf_ = nullptr;
};

// Draws the mesh of the mesh filter on its object.
class MeshRenderer : public Renderer {
 protected:
  const Mesh* drawnMesh() const override;
};

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  void CopyStateFrom(const Component& original) override;

 protected:
  const Mesh* drawnMesh() const override { return sharedMesh.get(); }
};

}  // namespace platform::render
