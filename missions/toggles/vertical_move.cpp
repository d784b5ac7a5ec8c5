/*
 * Moves a root along its parent's y axis between its resting place and a point Height below it.
 * Execute takes the position at the time of the call as the resting place. An Intro drops the root
 * and tweens it back up; an Outro tweens it down, then hides it and puts it back.
 */
#include "missions/toggles/vertical_move.h"

#include "platform/engine/game_object.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/ptr.h"
#include "platform/render/renderer.h"
#include "platform/tween/transform_shortcuts.h"

namespace hollin {

namespace {
// Clears the top of the mesh so no sliver shows above the ground.
constexpr float TOP_MARGIN = 0.1f;
}  // namespace

float VerticalMove::Height(const platform::Transform& root) const {
  bool found = false;
  platform::Bounds united;
  for (const auto* renderer : root.GetComponentsInChildren<platform::render::MeshRenderer>()) {
    if (!renderer->enabled()) continue;
    // The first enabled renderer supplies the starting box, so the default-constructed one never
    // mixes into the result.
    if (found) {
      united.Encapsulate(renderer->bounds());
    } else {
      united = renderer->bounds();
      found = true;
    }
  }
  if (!found) return fallbackHeight;
  // Centre plus extent is the top of the box: with centre y 1.5 and extent y 1.5 the height is 1.5
  // + 1.5 + 0.1 = 3.1.
  return united.center.y + united.extents.y + TOP_MARGIN;
}

void VerticalMove::Execute(platform::Transform& root, float extraDelay) {
  platform::GameObject& object = root.gameObject();
  const platform::Vector3 resting = root.localPosition();
  const platform::Vector3 lowered = resting - platform::Vector3(0, Height(root), 0);
  platform::Vector3 target = lowered;
  if (type == Type::Intro) {
    // Lowered before the tween is made, so the root waits out its delay below and not at its
    // resting place.
    root.set_localPosition(lowered);
    target = resting;
  } else {
    object.SetActive(true);
  }
  platform::tween::Tween tween = platform::tween::DOLocalMove(root, target, duration)
                                     .SetEase(easing)
                                     .SetDelay(PerObjectDelay(delay, object) + extraDelay);
  if (type != Type::Outro) return;
  // Hidden back where it stood, so that a later Intro rises to the same place.
  tween.OnComplete([transform = platform::Ptr<platform::Transform>(&root), resting] {
    platform::Transform* hidden = transform.get();
    if (!hidden) return;
    hidden->gameObject().SetActive(false);
    hidden->set_localPosition(resting);
  });
}

}  // namespace hollin
