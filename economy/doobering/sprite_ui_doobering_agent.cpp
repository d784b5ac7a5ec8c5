/*
 * Trigger builds a sequence whose callbacks run Launch once per entity; Launch takes a view from
 * the pool and starts its scale and path tweens, and Land gives the view back and reports the
 * arrival. CompleteWhenAllLanded is called from both the end of the sequence and each counted
 * landing, and reports once both sides are done. Trigger, Reset and Destroy all raise flight_, so
 * callbacks holding an older number are recognised as stale. Configure has to come before Trigger,
 * or the flight completes without launching anything.
 */
#include "economy/doobering/sprite_ui_doobering_agent.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "economy/doobering/doobering_agent_factory.h"
#include "economy/doobering/doobering_agent_project_references_resolver.h"
#include "economy/doobering/i_doobering_target.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/tween/path_tween.h"
#include "platform/tween/transform_shortcuts.h"

namespace hollin {

namespace {

// An entity's picture size in the container, about an item's on the board.
constexpr float ENTITY_SIZE = 100;
// Draws in [0, 1) as non-negative 31-bit integers × 2^−31.
constexpr float TWO_TO_MINUS_31 = 1.0f / 2147483648.0f;

}  // namespace

DooberingAgentType SpriteUiDooberingAgentConfig::AgentType() const {
  return DooberingAgentType::Of<SpriteUiDooberingAgent>();
}

int SpriteUiDooberingAgentConfig::GetEntitiesCountForAmount(int amount) const {
  return std::abs(amount);
}

std::shared_ptr<SpriteUiDooberingAgentConfig> SpriteUiDooberingAgentConfig::ConfigureForSprite(
    const platform::SpriteReference& newSprite) const {
  auto copy = std::make_shared<SpriteUiDooberingAgentConfig>(*this);
  copy->sprite = newSprite;
  return copy;
}

void SpriteUiDooberingEntityView::Awake() {
  // The cast gives null on an object without a rectangle transform. The image has to be on the
  // object already, which is why EnsureEntities adds it before this view.
  rectTransform_ = dynamic_cast<platform::ui::RectTransform*>(&transform());
  image_ = gameObject().GetComponent<platform::ui::Image>();
}

void SpriteUiDooberingEntityView::SetActive(bool active) {
  gameObject().SetActive(active);
}

// The agent's address keeps the id distinct among living agents, so killing by id does not stop
// another agent's tweens.
SpriteUiDooberingAgent::SpriteUiDooberingAgent()
    : tweenId_("SpriteUiDooberingAgent-" + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {}

SpriteUiDooberingAgent::~SpriteUiDooberingAgent() = default;

void SpriteUiDooberingAgent::Configure(const SpriteUiDooberingAgentConfig* config) {
  // A null config, which is also what a config of another kind becomes, leaves the old config_ in
  // place but makes Trigger complete at once.
  configured_ = config != nullptr;
  if (configured_) config_ = *config;
}

platform::ui::RectTransform* SpriteUiDooberingAgent::Container() const {
  return config_.projectConfig != nullptr ? config_.projectConfig->DooberingContainer() : nullptr;
}

platform::Transform* SpriteUiDooberingAgent::PoolsRoot() const {
  platform::Transform* root = config_.projectConfig != nullptr ? config_.projectConfig->PoolsRoot() : nullptr;
  // Without a pools root the pool lives in the container itself; the result is null when neither
  // exists.
  return root != nullptr ? root : Container();
}

bool SpriteUiDooberingAgent::EnsureEntities() {
  platform::Transform* poolsRoot = PoolsRoot();
  if (Container() == nullptr || poolsRoot == nullptr) return false;
  if (entitiesPool_ && poolRoot_ && originalEntityView_) return true;
  poolsRoot_ = poolsRoot;
  // Made on first use, and again when the screen that held them went away.
  entitiesPool_.reset();
  platform::GameObject& original = platform::ui::CreateUiObject(ENTITY_NAME, poolsRoot);
  original.SetActive(false);
  platform::ui::RectOf(original).set_sizeDelta({ENTITY_SIZE, ENTITY_SIZE});
  auto& image = original.AddComponent<platform::ui::Image>();
  image.raycastTarget = false;
  image.set_preserveAspect(true);
  auto& view = original.AddComponent<SpriteUiDooberingEntityView>();
  originalEntityView_ = &original;
  platform::GameObject& poolRoot = platform::GameObject::Create(POOL_NAME, poolsRoot);
  poolRoot_ = &poolRoot;
  entitiesPool_ =
      std::make_unique<GameObjectPool<SpriteUiDooberingEntityView>>(1, 1, view, &poolRoot.transform());
  return true;
}

void SpriteUiDooberingAgent::Trigger(platform::Transform* from, IDooberingTarget* target, int entityCount) {
  ++flight_;
  launched_ = 0;
  landed_ = 0;
  sequenceDone_ = false;
  from_ = from;
  targetTransform_ = target != nullptr ? target->Transform() : nullptr;
  // Completion is reported here before Trigger returns, so listeners and their state must be ready
  // before the call.
  if (!configured_ || entityCount <= 0 || !EnsureEntities()) {
    ReportCompleted();
    return;
  }
  animationSequence_ = platform::tween::NewSequence();
  for (int i = 0; i < entityCount; ++i) {
    if (i > 0) animationSequence_.AppendInterval(config_.interval);
    // These callbacks carry no flight number; a cancelled flight stops launching because Reset and
    // Destroy kill the sequence.
    animationSequence_.AppendCallback([this] { Launch(); });
  }
  // With 3 entities, interval 0.3 and duration 0.7, launches come at 0, 0.3 and 0.6 seconds and
  // the closing callback at 1.3.
  animationSequence_.AppendInterval(config_.duration);
  animationSequence_.AppendCallback([this, flight = flight_] {
    if (flight != flight_) return;
    sequenceDone_ = true;
    CompleteWhenAllLanded();
  });
  animationSequence_.Play();
}

platform::Vector3 SpriteUiDooberingAgent::MiddlePoint(platform::Vector3 start, platform::Vector3 end,
                                                      float r1, float r2, float randomisation,
                                                      float strength) {
  const platform::Vector3 d = end - start;
  platform::Vector3 normal = platform::Vector3(d.y, -d.x, 0).normalized();
  // t runs from 1 - randomisation up to 1. From (0, 0) to (10, 0) with r1 0.5, randomisation 0.3
  // and strength 0.15, t is 0.85 and the offset 1.275, so the middle is (5, -1.275), or (5, 1.275)
  // when r2 is above 0.5.
  const float t = randomisation * r1 + (1 - randomisation);
  if (r2 > 0.5f) normal = normal * -1.0f;
  return start + d / 2 + normal * (t * d.magnitude() * strength);
}

void SpriteUiDooberingAgent::Launch() {
  // Checked again for each launch, since the container can go away during the sequence. A skipped
  // entity is not added to launched_, so completion does not wait for it.
  if (!EnsureEntities()) return;
  platform::ui::RectTransform* container = Container();
  SpriteUiDooberingEntityView& entity = entitiesPool_->SpawnItem(container);
  platform::Transform& moved = entity.transform();
  platform::Vector3 local;
  if (from_ && config_.projectConfig->LocalPointInContainer(*from_, local)) moved.set_localPosition(local);
  moved.set_localScale({config_.baseScale, config_.baseScale, 1});
  if (platform::ui::Image* image = entity.Image()) image->set_sprite(config_.sprite.name);
  const float endScale = config_.endScaleRatio * config_.baseScale;
  platform::tween::DOScale(moved, platform::Vector3(endScale, endScale, 1), config_.duration)
      .SetEase(config_.scaleEasingCurve)
      .SetId(tweenId_);

  if (!targetTransformLocator_) {
    platform::GameObject& locator = platform::ui::CreateUiObject(TARGET_LOCATOR_NAME, container);
    locator.SetActive(false);
    targetTransformLocator_ = &locator;
  }
  platform::Transform& locator = targetTransformLocator_->transform();
  if (platform::Transform* target = targetTransform_.get()) {
    // Reset parks the locator under the pools root, so it must return to the container before a
    // container-local point is assigned to it.
    locator.SetParent(container, false);
    platform::Vector3 targetLocal;
    if (config_.projectConfig->LocalPointInContainer(*target, targetLocal)) {
      locator.set_localPosition(targetLocal);
    } else {
      locator.set_position({target->position().x, target->position().y, 0});
    }
  }

  // Read after the entity and the locator are placed: the path is built from their world
  // positions, with the end flattened to z 0.
  const platform::Vector3 start = moved.position();
  const platform::Vector3 end(locator.position().x, locator.position().y, 0);
  platform::Rng random;
  const float r1 = static_cast<float>(random.Next()) * TWO_TO_MINUS_31;
  const float r2 = static_cast<float>(random.Next()) * TWO_TO_MINUS_31;
  const platform::Vector3 middle = MiddlePoint(start, end, r1, r2, config_.middlePointDeviationRandomisation,
                                               config_.middlePointDeviationStrength);
  // Counted before the tween is made, so landed_ cannot get ahead of launched_.
  ++launched_;
  platform::tween::DOPath(moved, {middle, end}, config_.duration, platform::tween::PathType::CatmullRom,
                          PATH_RESOLUTION)
      .SetEase(config_.moveEasing)
      .SetId(tweenId_)
      .OnComplete([this, &entity, flight = flight_] { Land(entity, flight); });
}

void SpriteUiDooberingAgent::Land(SpriteUiDooberingEntityView& entity, int flight) {
  // The view goes back to the pool before the flight check, so a late entity of an earlier flight
  // is still returned, though not counted.
  if (entitiesPool_) entitiesPool_->DespawnItem(entity);
  if (flight != flight_) return;
  ++landed_;
  ReportEntityReachedTarget();
  CompleteWhenAllLanded();
}

void SpriteUiDooberingAgent::CompleteWhenAllLanded() {
  // The last landing and the closing callback fall at about the same time, so either may come
  // first; whichever is second passes this test. If no launch succeeded, 0 < 0 is false and the
  // flight still completes.
  if (!sequenceDone_ || landed_ < launched_) return;
  // Cleared before reporting, so the flight completes once even if a listener calls back into the
  // agent.
  sequenceDone_ = false;
  ReportCompleted();
}

void SpriteUiDooberingAgent::Reset() {
  // Entities in the air are not stopped here; they fly on, and with the number raised Land just
  // returns them to the pool.
  ++flight_;
  animationSequence_.Kill();
  if (targetTransformLocator_ && poolsRoot_)
    targetTransformLocator_->transform().SetParent(poolsRoot_.get(), false);
}

void SpriteUiDooberingAgent::Destroy() {
  ++flight_;
  animationSequence_.Kill();
  // Entities still flying stop here and go with the pool.
  platform::tween::Kill(tweenId_);
  // A pool whose root has already been destroyed is dropped without Dispose.
  if (entitiesPool_ && poolRoot_) entitiesPool_->Dispose();
  entitiesPool_.reset();
  // The locator and the template are objects of their own beside the pool, so they are destroyed
  // separately; get() is null if they are already gone.
  if (platform::GameObject* locator = targetTransformLocator_.get()) platform::Object::Destroy(locator);
  if (platform::GameObject* original = originalEntityView_.get()) platform::Object::Destroy(original);
}

}  // namespace hollin
