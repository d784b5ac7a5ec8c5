#pragma once
// Helpers of the slot component templates' builders.

#include "frame/configs/config_service.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/vector2.h"

namespace platform::ui {
class Image;
}

namespace hollin {

// The designer values a template is built from: the config asset named T::ASSET_NAME, or `fallback`
// when the loaded configs hold none (a template built without the game's content).
template <class T>
const T& LoadComponentConfig(const T& fallback) {
  ConfigService* configs = ConfigService::TryGet();
  if (configs == nullptr || !configs->Has<T>(T::ASSET_NAME)) return fallback;
  return configs->Load<T>(T::ASSET_NAME);
}

// The template's root, named T::TEMPLATE and stretched over the root it is bound under, with its
// component.
template <class T>
T& CreateComponentRoot(platform::Transform* parent) {
  platform::GameObject& root = platform::ui::CreateUiObject(T::TEMPLATE, parent);
  platform::ui::RectTransform& rect = platform::ui::RectOf(root);
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  return root.AddComponent<T>();
}

// A picture stretched over `parent`, `inset` pixels inside it on each side; it takes no pointer hits.
platform::ui::Image& AddImageLayer(platform::Transform& parent, const char* name,
                                   const platform::SpriteReference& sprite, float inset = 0);

// A picture kept at its aspect ratio in the anchors' part of `parent` (a marker in a corner of the slot).
platform::ui::Image& AddCornerPicture(platform::Transform& parent, const platform::SpriteReference& sprite,
                                      platform::Vector2 anchorMin, platform::Vector2 anchorMax);

}  // namespace hollin
