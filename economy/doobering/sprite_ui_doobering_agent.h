#pragma once
// The sprite flight of merge items: copies of one picture launched one after another, `interval`
// seconds apart, each flying `duration` seconds along a bent curve from the source to the target while
// it shrinks from baseScale to endScaleRatio × baseScale. The bend is a random share of
// middlePointDeviationStrength × the flight's length, to a random side, so two entities never fly the
// same curve; a flight between equal points does not bend. Every entity that lands is one arrival; the
// flight completes `duration` seconds after the last launch, once every entity has landed.
//
// Entity views are pooled under the HUD's pools root and drawn in the doobering container. A target
// whose transform is gone when an entity launches is flown to where its locator last stood. A flight
// with no entities, or with nowhere to draw, completes at once.

#include <memory>
#include <string>

#include "economy/doobering/doobering_config.h"
#include "frame/pools/game_object_pool.h"
#include "platform/anim/animation_curve.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class ADooberingAgentProjectReferencesResolver;

class SpriteUiDooberingAgentConfig final : public ISpriteDooberingAgentConfig {
 public:
  platform::SpriteReference sprite;
  float duration = 0.7f;
  float interval = 0.3f;
  platform::tween::Ease moveEasing = platform::tween::Ease::InQuad;
  float baseScale = 1;
  float endScaleRatio = 0.3f;
  platform::anim::AnimationCurve scaleEasingCurve = platform::anim::AnimationCurve::Linear(0, 1, 1, 1);
  float middlePointDeviationRandomisation = 0.3f;
  float middlePointDeviationStrength = 0.15f;
  const ADooberingAgentProjectReferencesResolver* projectConfig = nullptr;

  const ADooberingAgentProjectReferencesResolver* ProjectConfig() const { return projectConfig; }

  DooberingAgentType AgentType() const override;
  // One entity per unit.
  int GetEntitiesCountForAmount(int amount) const override;
  // A copy with every field and the given sprite.
  std::shared_ptr<SpriteUiDooberingAgentConfig> ConfigureForSprite(
      const platform::SpriteReference& newSprite) const;
  std::shared_ptr<IDooberingAgentConfig> CopyWithSprite(
      const platform::SpriteReference& newSprite) const override {
    return ConfigureForSprite(newSprite);
  }

  PLATFORM_RECORD(SpriteUiDooberingAgentConfig, sprite, duration, interval, moveEasing, baseScale,
                  endScaleRatio, scaleEasingCurve, middlePointDeviationRandomisation,
                  middlePointDeviationStrength, projectConfig)
};

// One flying picture; takes its rectangle and image from its own object when it wakes.
class SpriteUiDooberingEntityView final : public platform::SceneComponent {
 public:
  platform::ui::RectTransform* RectTransform() const { return rectTransform_; }
  platform::ui::Image* Image() const { return image_; }
  void SetActive(bool active);

 protected:
  void Awake() override;

 private:
  platform::ui::RectTransform* rectTransform_ = nullptr;
  platform::ui::Image* image_ = nullptr;
};

class SpriteUiDooberingAgent final : public ADooberingAgent<SpriteUiDooberingAgentConfig> {
 public:
  static constexpr const char* ENTITY_NAME = "SpriteUiDooberEntity";
  static constexpr const char* POOL_NAME = "ObjectPool-SpriteUiDooberingEntityView";
  static constexpr const char* TARGET_LOCATOR_NAME = "SpriteUiDooberTarget";
  static constexpr int PATH_RESOLUTION = 10;

  SpriteUiDooberingAgent();
  ~SpriteUiDooberingAgent() override;

  using ADooberingAgent::Configure;
  void Configure(const SpriteUiDooberingAgentConfig* config) override;
  void Reset() override;
  void Destroy() override;
  void Trigger(platform::Transform* from, IDooberingTarget* target, int entityCount) override;

  // The entity's path through M to E, both (x, y, 0), for the draws r1 and r2 in [0, 1).
  static platform::Vector3 MiddlePoint(platform::Vector3 start, platform::Vector3 end, float r1, float r2,
                                       float randomisation, float strength);

 private:
  void Launch();
  void Land(SpriteUiDooberingEntityView& entity, int flight);
  void CompleteWhenAllLanded();
  bool EnsureEntities();
  platform::Transform* PoolsRoot() const;
  platform::ui::RectTransform* Container() const;

  SpriteUiDooberingAgentConfig config_;
  bool configured_ = false;
  platform::tween::Sequence animationSequence_;
  platform::Ptr<platform::Transform> from_;
  platform::Ptr<platform::Transform> targetTransform_;
  platform::Ptr<platform::GameObject> targetTransformLocator_;
  platform::Ptr<platform::GameObject> originalEntityView_;
  std::unique_ptr<GameObjectPool<SpriteUiDooberingEntityView>> entitiesPool_;
  platform::Ptr<platform::GameObject> poolRoot_;
  // Where the pool and the template were made; the locator waits there between flights.
  platform::Ptr<platform::Transform> poolsRoot_;
  // Tags the entities' tweens, so Destroy can stop those still flying.
  std::string tweenId_;
  // Counts flights, so an entity of an earlier flight that lands late reports nothing.
  int flight_ = 0;
  int launched_ = 0;
  int landed_ = 0;
  bool sequenceDone_ = false;
};

}  // namespace hollin
