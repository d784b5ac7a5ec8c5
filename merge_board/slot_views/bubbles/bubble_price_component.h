#pragma once
// The gem price under a bubble, taking turns with a video badge while a rewarded video could open the
// bubble instead. The component listens to the ads manager's availability from the first Init that
// allows a video until it is despawned, at most once however often it is initialised.

#include <cstddef>
#include <string>

#include "merge_board/slot_views/a_slot_view_component.h"

namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace hollin {

class LoopingAnimation;

class BubblePriceComponent final : public ASlotUiViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotBubblePriceComponent";
  static constexpr const char* PLACEMENT = "OpenItemBubble";
  static constexpr const char* CURRENCY_CHILD = "Currency";
  static constexpr const char* VIDEO_CHILD = "Video";

  // Looked up in OnCreated: the price label and its group with its animation, the badge's group with its.
  platform::ui::Text* currencyLabel = nullptr;
  platform::ui::CanvasGroup* currencyCanvasGroup = nullptr;
  platform::ui::CanvasGroup* videoCanvasGroup = nullptr;
  LoopingAnimation* currencyFadeAnimation = nullptr;
  LoopingAnimation* videoFadeAnimation = nullptr;
  // The gem icon's name in the labels' sprite table.
  std::string currencyIcon = "gem";

  void OnCreated() override;
  void OnDespawn() override;

  void Init(int cost, bool videoAllowed, float animationDelay);
  // Enables or disables the cross-fade; disabled shows the price alone.
  void ToggleAnimation(bool enable);
  void OnRewardedVideoAvailabilityChanged();

  bool IsSubscribed() const { return subscription_ != 0; }

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnDestroy() override;

 private:
  // Whether the ads manager has a video for the placement now.
  bool IsVideoAvailable() const;
  void Unsubscribe();

  std::size_t subscription_ = 0;
};

}  // namespace hollin
