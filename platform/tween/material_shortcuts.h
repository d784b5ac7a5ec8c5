#pragma once
// Tweens of one property of a material, by name, bound to the material (Kill(&material) stops them).
// The material must outlive the tween or the tween must be killed first: a renderer's material
// instance lives as long as its renderer.

#include <string>

#include "platform/engine/math/color.h"
#include "platform/render/material.h"
#include "platform/tween/tween.h"

namespace platform::tween {

// From the property's current colour to `end`.
Tween DOColor(render::Material& material, Color end, std::string property, float duration);
// From the property's current value to `end`.
Tween DOFloat(render::Material& material, float end, std::string property, float duration);

}  // namespace platform::tween
