#pragma once
// A drawable UI element: a colour and a mesh built from its rectangle.
//
// The mesh is rebuilt in the engine's canvas stage when the graphic was marked dirty or its rectangle
// changed: OnPopulateMesh fills a vertex stream (by default the rectangle as one quad in the graphic's
// colour), then every active mesh effect on the same object rewrites it, in component order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/mesh_effect.h"
#include "platform/canvas/vertex_helper.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/scene_component.h"

namespace platform::render {
class Material;
}

namespace platform::ui {

class Canvas;
class RectTransform;

class Graphic : public SceneComponent {
 public:
  Graphic();
  ~Graphic() override;

  Color color() const { return color_; }
  void set_color(Color value);
  // Only raycast targets take part in hit tests; an invisible graphic can still be one.
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  // The nearest enabled canvas on this object or above it; null outside a canvas.
  Canvas* canvas() const;
  // Place in its sorting canvas's draw order (0 drawn first); -1 when it is not drawn.
  int depth() const;

  // The renderer's own tint on top of `color`; controls set it for their states and marks.
  Color rendererColor() const { return rendererColor_; }
  void SetRendererColor(Color value) { rendererColor_ = value; }
  void SetRendererAlpha(float alpha) { rendererColor_.a = alpha; }
  // What is drawn: color × rendererColor, the alpha also × the canvas groups' alpha.
  Color drawColor() const { return DrawColorFor(color_); }
  // A colour of its mesh as drawn: × rendererColor, the alpha also × the canvas groups' alpha.
  Color DrawColorFor(Color meshColor) const;
  // The world-space rectangle the graphic is clipped to, when a RectMask2D above clips it.
  virtual std::optional<Rect> clipRect() const { return std::nullopt; }

  void SetVerticesDirty() {
    verticesDirty_ = true;
    ++changes_;
  }
  // Counts the changes that marked the mesh dirty (text, sprite, fill, colour ...), for the draw list.
  std::uint32_t changeCount() const { return changes_; }
  // Whether the masks above clip it (MaskableGraphic::maskable).
  virtual bool clipsToMasks() const { return false; }
  // Marks the layout of this rectangle for rebuild.
  void SetLayoutDirty();
  void SetAllDirty();
  bool verticesDirty() const { return verticesDirty_; }

  // Populates the mesh and runs the mesh effects now.
  void Rebuild();
  // The mesh of the last rebuild.
  const UIMesh& mesh() const { return mesh_; }
  // What the mesh effects of the last rebuild left for the renderer; null when none ran.
  const MeshEffectLook* effectLook() const { return effectLook_.get(); }
  // Drawn as its own triangles (mesh()) rather than as a sprite in its rectangle.
  virtual bool drawsMesh() const { return false; }
  // The texture its mesh is drawn with, a sprite id; empty is the default white texture.
  virtual std::string mainTexture() const { return {}; }
  // The shader properties it is drawn with; made on first use, so most graphics carry none.
  render::Material& material();
  // Null until material() was first asked for.
  const render::Material* materialIfAny() const { return material_.get(); }

  // Rebuilds every enabled graphic that is dirty or whose rectangle changed (the canvas stage).
  static void RebuildDirtyGraphics();

  // Colour and raycast target; derived graphics add their own settings.
  void CopyStateFrom(const Component& original) override;

 protected:
  virtual void OnPopulateMesh(VertexHelper& vh);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::white();
  Color rendererColor_ = Color::white();
  bool verticesDirty_ = true;
  std::uint32_t changes_ = 0;
  Rect builtRect_;
  UIMesh mesh_;
  // Held apart, so graphics without effects stay small for the walks over every graphic.
  std::unique_ptr<MeshEffectLook> effectLook_;
  std::unique_ptr<render::Material> material_;
};

class MaskableGraphic : public Graphic {
 public:
  bool maskable = true;
  std::optional<Rect> clipRect() const override;
  bool clipsToMasks() const override { return maskable; }
  void CopyStateFrom(const Component& original) override;
};

}  // namespace platform::ui
