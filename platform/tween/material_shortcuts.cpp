/*
 * Tweens a material property by name, with one template that takes the material's getter and
 * setter for the value's type as member pointers.
 */
#include "platform/tween/material_shortcuts.h"

#include <utility>

namespace platform::tween {
namespace {

template <class V>
Tween PropertyTween(render::Material& material, V end, std::string property, float duration,
                    V (render::Material::*get)(std::string_view) const,
                    void (render::Material::*set)(std::string_view, V)) {
  render::Material* m = &material;
  // Each lambda keeps its own copy of the name, because the parameter is gone once this function
  // returns while the tween runs on. The material is held by bare pointer.
  Tween tween = To<V>([m, property, get] { return (m->*get)(property); },
                      [m, property, set](V value) { (m->*set)(property, value); }, end, duration);
  tween.SetTarget(&material);
  return tween;
}

}  // namespace

Tween DOColor(render::Material& material, Color end, std::string property, float duration) {
  return PropertyTween<Color>(material, end, std::move(property), duration, &render::Material::GetColor,
                              &render::Material::SetColor);
}

Tween DOFloat(render::Material& material, float end, std::string property, float duration) {
  return PropertyTween<float>(material, end, std::move(property), duration, &render::Material::GetFloat,
                              &render::Material::SetFloat);
}

}  // namespace platform::tween
