/*
 * Builds the two bubble templates and drives their opacity and ambient particles. One opacity
 * group on the component's object carries the fades, and spawning, fading and bursting each kill
 * the tween in progress before they touch its alpha. A burst's refresh hangs on its tween's kill
 * callback, so such a kill also delivers a refresh that is still pending. The special variant adds
 * a choice between two sprites.
 */
#include "merge_board/slot_views/bubbles/bubble_slot_view_component.h"

#include "merge_board/grids/inventory_service.h"
#include "merge_board/slot_views/bubbles/slot_bubbles_config.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "merge_board/slot_views/timers/active_grid_refresh.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/tween/canvas_shortcuts.h"

namespace hollin {

namespace {

namespace ui = platform::ui;

template <class T>
platform::GameObject& BuildBubble(const std::string& sprite, platform::Transform* parent) {
  const SlotBubblesConfig& values = SlotBubblesConfig::Current();
  T& component = CreateComponentRoot<T>(parent);
  platform::GameObject& object = component.gameObject();
  object.AddComponent<ui::CanvasGroup>().blocksRaycasts = false;

  // The art is inset by 2% on each side: in a parent 100 units wide it spans 2 to 98.
  platform::GameObject& art = SlotUiObject(BubbleSlotViewComponent::ROOT_CONTAINER_CHILD, &object.transform(),
                                           {0.02f, 0.02f}, {0.98f, 0.98f});
  auto& picture = art.AddComponent<ui::Image>();
  picture.set_sprite(sprite);
  picture.set_color(values.bubbleColor);
  picture.set_preserveAspect(true);
  picture.raycastTarget = false;

  component.fadeDuration = values.fadeDuration;
  component.fadeEasing = values.fadeEasing;
  // Only the special type has these two members, so the branch must be resolved at compile time
  // for the other instantiation to build.
  if constexpr (std::is_same_v<T, BubbleSpecialSlotViewComponent>) {
    component.defaultBubbleSprite = values.defaultBubbleSprite;
    component.goldenBubbleSprite = values.goldenBubbleSprite;
  }
  return object;
}

platform::GameObject& BuildSlotBubbleSlotViewComponent(platform::Transform* parent) {
  return BuildBubble<BubbleSlotViewComponent>(SlotBubblesConfig::Current().bubbleSprite, parent);
}

// Starts with the default look; SetBubbleType picks the final one.
platform::GameObject& BuildSlotBubbleSpecialSlotViewComponent(platform::Transform* parent) {
  return BuildBubble<BubbleSpecialSlotViewComponent>(SlotBubblesConfig::Current().defaultBubbleSprite,
                                                     parent);
}

PLATFORM_PREFAB("SlotBubbleSlotViewComponent", &BuildSlotBubbleSlotViewComponent);
PLATFORM_PREFAB("SlotBubbleSpecialSlotViewComponent", &BuildSlotBubbleSpecialSlotViewComponent);

}  // namespace

void BubbleSlotViewComponent::OnCreated() {
  platform::Transform* art = transform().Find(ROOT_CONTAINER_CHILD);
  rootContainer = art != nullptr ? &art->gameObject() : nullptr;
  fadeCanvasGroup = gameObject().GetComponent<ui::CanvasGroup>();
  signalBus_ = RegistrySignalBus();
  inventoryService_ = InventoryService::TryGet();
}

void BubbleSlotViewComponent::KillFade() {
  if (fadeCanvasGroup != nullptr) platform::tween::Kill(fadeCanvasGroup);
}

void BubbleSlotViewComponent::SetAlpha(float alpha) {
  if (fadeCanvasGroup != nullptr) fadeCanvasGroup->alpha = alpha;
}

float BubbleSlotViewComponent::Alpha() const {
  return fadeCanvasGroup != nullptr ? fadeCanvasGroup->alpha : 0;
}

// Shows the bubble at full opacity at once. Without the kill, a fade left from earlier use would
// go on changing the alpha set here.
void BubbleSlotViewComponent::OnSpawn() {
  KillFade();
  SetAlpha(1);
  if (rootContainer != nullptr) rootContainer->SetActive(true);
  if (platform::particles::ParticleSystem* particles = idlePfx.get()) particles->Play();
}

float BubbleSlotViewComponent::OnFadeIn() {
  KillFade();
  SetAlpha(0);
  if (fadeCanvasGroup != nullptr)
    platform::tween::DOFade(*fadeCanvasGroup, 1, fadeDuration).SetEase(fadeEasing);
  if (platform::particles::ParticleSystem* particles = idlePfx.get()) particles->Play();
  return fadeDuration;
}

// Hides the art at once and returns how long the component must still stay: 0 without particles,
// or 1.5 when the longest start lifetime is 1.5 seconds.
float BubbleSlotViewComponent::OnFadeOut() {
  KillFade();
  SetAlpha(0);
  platform::particles::ParticleSystem* particles = idlePfx.get();
  if (particles == nullptr) return 0;
  // The component leaves once the last ambient particle has died.
  particles->Stop(true, platform::particles::StopBehavior::StopEmitting);
  return particles->LongestStartLifetime();
}

// Removes live particles too, unlike OnFadeOut, which lets them die out.
void BubbleSlotViewComponent::ForceStopIdlePfx() {
  if (platform::particles::ParticleSystem* particles = idlePfx.get())
    particles->Stop(true, platform::particles::StopBehavior::StopEmittingAndClear);
}

void BubbleSlotViewComponent::OnDespawn() {
  ForceStopIdlePfx();
}

void BubbleSlotViewComponent::ForceDefault() {
  ForceStopIdlePfx();
}

// The kill comes first so that a burst during another fade starts from the alpha reached so far.
// onBurst runs right after the fade starts, not at its end; without a group there is no fade and
// the refresh comes before it.
void BubbleSlotViewComponent::PlayBurst() {
  KillFade();
  if (fadeCanvasGroup != nullptr) {
    // OnKill runs after the completion too, so the board refreshes however the fade ends.
    platform::tween::DOFade(*fadeCanvasGroup, 0, fadeDuration).SetEase(fadeEasing).OnKill([this] {
      UpdateGrid();
    });
  } else {
    UpdateGrid();
  }
  if (onBurst) onBurst();
}

void BubbleSlotViewComponent::UpdateGrid() {
  FireActiveGridUpdated(signalBus_, inventoryService_);
}

// The tween's callback captures this component, so the fade must end before the base teardown.
void BubbleSlotViewComponent::OnDestroy() {
  KillFade();
  ASlotUiViewComponent::OnDestroy();
}

void BubbleSlotViewComponent::CopyStateFrom(const platform::Component& original) {
  ASlotUiViewComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const BubbleSlotViewComponent*>(&original)) {
    fadeDuration = source->fadeDuration;
    fadeEasing = source->fadeEasing;
    onBurst = source->onBurst;
  }
}

// The base must run first, because it finds rootContainer.
void BubbleSpecialSlotViewComponent::OnCreated() {
  BubbleSlotViewComponent::OnCreated();
  bubbleImage = rootContainer != nullptr ? rootContainer->GetComponent<ui::Image>() : nullptr;
}

// Every type other than GoldenBubble gets the default sprite.
void BubbleSpecialSlotViewComponent::SetBubbleType(BubbleViewType type) {
  if (bubbleImage == nullptr) return;
  bubbleImage->set_sprite(type == BubbleViewType::GoldenBubble ? goldenBubbleSprite : defaultBubbleSprite);
}

// Copies the sprite names only; the picture keeps its sprite until SetBubbleType is called.
void BubbleSpecialSlotViewComponent::CopyStateFrom(const platform::Component& original) {
  BubbleSlotViewComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const BubbleSpecialSlotViewComponent*>(&original)) {
    defaultBubbleSprite = source->defaultBubbleSprite;
    goldenBubbleSprite = source->goldenBubbleSprite;
  }
}

}  // namespace hollin
