#pragma once
// The bubble drawn over an item that sits in a bubble, and its golden variant. It fades in when shown
// with an animation and fades out when it bursts; a burst asks the board to refresh once its fade ends,
// also when the fade is cut short.

#include <functional>
#include <string>

#include "merge_board/slot_views/a_slot_view_component.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "platform/engine/ptr.h"
#include "platform/particles/particle_system.h"
#include "platform/tween/ease.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class CanvasGroup;
class Image;
}  // namespace platform::ui

namespace hollin {

class InventoryService;
class SignalBus;

class BubbleSlotViewComponent : public ASlotUiViewComponent, public IDefaultStateSlotViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotBubbleSlotViewComponent";
  // The child holding the bubble art.
  static constexpr const char* ROOT_CONTAINER_CHILD = "Bubble";

  // Looked up in OnCreated: the child with the art, the group on the component's object.
  platform::GameObject* rootContainer = nullptr;
  platform::ui::CanvasGroup* fadeCanvasGroup = nullptr;
  float fadeDuration = 0.25f;
  platform::tween::Ease fadeEasing = platform::tween::Ease::InOutSine;
  // The ambient particles, or none.
  platform::Ptr<platform::particles::ParticleSystem> idlePfx;
  // Run when a burst starts.
  std::function<void()> onBurst;

  void OnCreated() override;
  void OnSpawn() override;
  float OnFadeIn() override;
  float OnFadeOut() override;
  void OnDespawn() override;
  void ForceDefault() override;

  void PlayBurst();
  // Asks the board on screen to refresh.
  void UpdateGrid();
  // Stops the ambient particles and clears them, when there are any.
  void ForceStopIdlePfx();

  float Alpha() const;

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnDestroy() override;

 private:
  void KillFade();
  void SetAlpha(float alpha);

  SignalBus* signalBus_ = nullptr;
  InventoryService* inventoryService_ = nullptr;
};

// The bubble of a special bubble: golden or the default look, by the bubble's view type.
class BubbleSpecialSlotViewComponent final : public BubbleSlotViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotBubbleSpecialSlotViewComponent";

  // The picture of the art child.
  platform::ui::Image* bubbleImage = nullptr;
  std::string defaultBubbleSprite;
  std::string goldenBubbleSprite;

  void OnCreated() override;
  void SetBubbleType(BubbleViewType type);

  void CopyStateFrom(const platform::Component& original) override;
};

}  // namespace hollin
