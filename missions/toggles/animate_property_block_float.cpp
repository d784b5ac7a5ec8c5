/*
 * Writes one shader float to the mesh renderers below a root, at once or over time. Init puts an
 * Intro's renderers at toValue; Execute writes fromValue straight away, then starts a tween that
 * calls WriteFloat with each new value. The renderers are collected once per call and the tween's
 * callback keeps that list, so a renderer added during the play is not touched.
 */
#include "missions/toggles/animate_property_block_float.h"

#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/tween/tween.h"

namespace hollin {

namespace {

using Renderers = std::vector<platform::Ptr<platform::render::MeshRenderer>>;

Renderers RenderersBelow(const platform::Transform& root) {
  Renderers renderers;
  for (auto* renderer :
       root.GetComponentsInChildren<platform::render::MeshRenderer>(/*includeInactive=*/true)) {
    renderers.emplace_back(renderer);
  }
  return renderers;
}

// Read, change one value, write back: the block's other values stay.
void WriteFloat(const Renderers& renderers, int id, float value) {
  platform::render::MaterialPropertyBlock block;
  for (const auto& handle : renderers) {
    platform::render::MeshRenderer* renderer = handle.get();
    // The tween calls this over time, so a renderer may be gone by then; its handle is passed over
    // and the others still get the value.
    if (!renderer) continue;
    renderer->GetPropertyBlock(block);
    block.SetFloat(id, value);
    renderer->SetPropertyBlock(&block);
  }
}

}  // namespace

bool AnimatePropertyBlockFloat::HasProperty() const {
  if (!propertyID.empty()) return true;
  platform::Debug::LogError("AnimatePropertyBlockFloat " + name() + ": field propertyID is empty");
  return false;
}

void AnimatePropertyBlockFloat::Init(platform::Transform& root) {
  if (type != Type::Intro || !HasProperty()) return;
  WriteFloat(RenderersBelow(root), platform::render::Shader::PropertyToID(propertyID), toValue);
}

void AnimatePropertyBlockFloat::Execute(platform::Transform& root, float /*extraDelay*/) {
  if (!HasProperty()) return;
  const int id = platform::render::Shader::PropertyToID(propertyID);
  Renderers renderers = RenderersBelow(root);
  // Written before the tween starts because the delay comes first: with a delay of 0.6 the old
  // value would otherwise stay visible that long. It also precedes SetActive, so an Outro's root
  // appears with fromValue already set.
  WriteFloat(renderers, id, fromValue);
  platform::GameObject& object = root.gameObject();
  if (type == Type::Outro) object.SetActive(true);
  platform::tween::Tween tween =
      platform::tween::VirtualFloat(
          fromValue, toValue, duration,
          [renderers = std::move(renderers), id](float value) { WriteFloat(renderers, id, value); })
          .SetEase(easing)
          .SetDelay(delay)
          .SetTarget(&root);
  HideOnOutroComplete(tween, type, object);
}

}  // namespace hollin
