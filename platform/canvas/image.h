#pragma once
// A picture: a sprite by id, tinted by the graphic's colour, drawn whole or partly filled (progress
// bars). Without a sprite it is a plain rectangle of its colour. Sprite sizes are the render module's
// nominal sizes.

#include <string>

#include "platform/canvas/graphic.h"
#include "platform/canvas/layout_interfaces.h"
#include "platform/engine/math/vector2.h"

namespace platform::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// fillOrigin values per method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public MaskableGraphic, public ILayoutElement {
 public:
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string id);
  ImageType type() const { return type_; }
  void set_type(ImageType value);
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod value);
  // Clamped to [0, 1].
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float value);
  // One of the origin enums of the fill method, as an int.
  int fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int value);
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool value);
  // Draws the sprite at its aspect ratio inside the rectangle, placed by the pivot.
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool value);

  // Sizes the rectangle to the sprite's nominal size (anchors collapsed to anchorMin); nothing without a
  // sprite.
  void SetNativeSize();
  void CopyStateFrom(const Component& original) override;

  // The sprite's nominal size, 0 without one.
  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::string sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace platform::ui
