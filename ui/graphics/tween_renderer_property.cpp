/*
 * Starts, replaces and stops a single tween on a renderer's shader property, through either a
 * property block or the renderer's material. InvokeTween ends the running tween before it starts
 * another, so at most one drives the property; ResetTween ends it too and then puts the property
 * back. Both ask FindRenderer for the renderer on each call, so a change of target takes effect on
 * the next one.
 */
#include "ui/graphics/tween_renderer_property.h"

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/tween/material_shortcuts.h"

namespace hollin {

platform::render::Renderer* TweenRendererProperty::FindRenderer() {
  if (useTargetRenderer) {
    if (platform::render::Renderer* target = targetRenderer.get()) return target;
    platform::Debug::LogError("TweenRendererProperty on '" + name() + "': property '" + propertyName +
                              "' has no target renderer");
    return nullptr;
  }
  // Looked up while the handle is empty, so a renderer added later is still found.
  if (!cachedRenderer_) cachedRenderer_ = GetComponent<platform::render::Renderer>();
  if (platform::render::Renderer* own = cachedRenderer_.get()) return own;
  platform::Debug::LogError("TweenRendererProperty on '" + name() + "': property '" + propertyName +
                            "' has no renderer on its object");
  return nullptr;
}

void TweenRendererProperty::InvokeTween(bool resetBeforeInvoke) {
  if (resetBeforeInvoke) {
    ResetTween();
  } else if (tween_.IsActive()) {
    tween_.Kill();
  }
  platform::render::Renderer* renderer = FindRenderer();
  if (renderer == nullptr) return;

  if (usePropertyBlock) {
    const int id = platform::render::Shader::PropertyToID(propertyName);
    // The handle is captured and checked at every step because the renderer can be destroyed while
    // the tween runs.
    platform::Ptr<platform::render::Renderer> target(renderer);
    tween_ =
        platform::tween::VirtualFloat(0, 1, duration,
                                      [this, id, target](float f) {
                                        // type, resetColor and color are read at each step, so a
                                        // change made mid-tween shows on the next one; id and
                                        // renderer are fixed at the start. From black to white, f
                                        // = 0.25 gives a quarter grey.
                                        if (type == Types::Float) {
                                          block_.SetFloat(id, f);
                                        } else {
                                          block_.SetColor(id, platform::Color::Lerp(resetColor, color, f));
                                        }
                                        if (platform::render::Renderer* r = target.get()) {
                                          r->SetPropertyBlock(&block_);
                                        }
                                      })
            .SetTarget(this)
            .SetEase(easing);
    return;
  }
  platform::render::Material& instance = *renderer->material();
  // No start value is passed here: resetColor and resetValue matter on this path only when
  // ResetTween ran first.
  tween_ = type == Types::Color ? platform::tween::DOColor(instance, color, propertyName, duration)
                                : platform::tween::DOFloat(instance, value, propertyName, duration);
  tween_.SetEase(easing);
}

void TweenRendererProperty::ResetTween() {
  if (tween_.IsActive()) tween_.Kill();
  platform::render::Renderer* renderer = FindRenderer();
  if (renderer == nullptr) return;
  if (usePropertyBlock) {
    // block_ outlives each tween, so without clearing, values set under an earlier propertyName
    // would be written again.
    block_.Clear();
    renderer->SetPropertyBlock(&block_);
  } else if (type == Types::Color) {
    renderer->material()->SetColor(propertyName, resetColor);
  } else {
    renderer->material()->SetFloat(propertyName, resetValue);
  }
}

void TweenRendererProperty::OnDestroy() {
  // The block tween writes into this component.
  if (tween_.IsActive()) tween_.Kill();
}

void TweenRendererProperty::CopyStateFrom(const platform::Component& original) {
  // targetRenderer and the running tween are not copied, so a clone with useTargetRenderer set
  // needs its own target wired.
  if (const auto* source = dynamic_cast<const TweenRendererProperty*>(&original)) {
    useTargetRenderer = source->useTargetRenderer;
    usePropertyBlock = source->usePropertyBlock;
    duration = source->duration;
    easing = source->easing;
    type = source->type;
    value = source->value;
    color = source->color;
    resetValue = source->resetValue;
    resetColor = source->resetColor;
    propertyName = source->propertyName;
  }
}

}  // namespace hollin
