#pragma once
// The missions panel of the HUD, in the HUD view's missionsView place: folded, only its open button
// shows; unfolded, one card per mission on display under missionsContainer. Open and Close raise
// onOpen and onClose, which the HUD binds to SetMissionsUnfold; the list is refreshed by
// UpdateMissionsViewCommand. At start it is folded.
//
// From Awake to OnDestroy it answers the HUD's asks (Hook<IHudMissionsHook>, unless a test installed a
// double first) and the refresh after board and mission changes (Hook<IMissionsViewHook>).
//
// Folded, the counter reads the number of missions on display, or the completable ones followed by
// the checkmark. Unfolded, every late update bends, shrinks, shifts and fades each card by its height
// in the list's viewport (0 at the bottom, 1 at the top), and a card growing back to full size plays
// the snap sound.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "missions/i_hud_missions_hook.h"
#include "missions/i_missions_view_hook.h"
#include "platform/anim/animation_curve.h"
#include "platform/async/task.h"
#include "platform/canvas/event_interfaces.h"
#include "platform/engine/event.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "ui/notifications/notification_flag_service.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class ScrollRect;
class Text;
}  // namespace platform::ui

namespace hollin {

class AMissionCardController;
class InterfaceConfig;

class MissionsView final : public platform::SceneComponent,
                           public NotificationFlagService::INotificationConsumer {
 public:
  using CardMap = std::map<std::string, platform::Ptr<AMissionCardController>>;

  const InterfaceConfig* interfaceConfig = nullptr;
  platform::Ptr<platform::ui::ScrollRect> scrollRect;
  platform::Ptr<platform::Transform> missionsContainer;
  platform::anim::AnimationCurve rotationCurve;
  platform::anim::AnimationCurve scaleCurve;
  platform::anim::AnimationCurve offsetCurve;
  platform::anim::AnimationCurve opacityCurve;
  platform::Ptr<platform::ui::Button> openButton;
  platform::Ptr<platform::ui::Button> closeButton;
  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;
  platform::Ptr<platform::GameObject> notificationBadge;
  platform::Event<> onOpen;
  platform::Event<> onClose;
  platform::Ptr<platform::ui::Image> counterBackground;
  platform::Ptr<platform::ui::Text> counterLabel;
  platform::Color counterBackgroundColorDefault{1, 1, 1, 1};
  platform::Color counterBackgroundColorHighlight{1, 1, 1, 1};
  platform::Color counterLabelColorDefault{1, 1, 1, 1};
  platform::Color counterLabelColorHighlight{1, 1, 1, 1};
  platform::Event<> pulseAnimation;

  void Open();
  void Close();
  void SetMissionsCount(int count, int collectableCount);
  // The pulse plays only when the highlight comes on.
  void ToggleCounterHighlight(bool state);
  void PlayPulseAnimation() { pulseAnimation.Invoke(); }
  // The actions run when a drag of the list begins and ends.
  void Setup(std::function<void()> beginDragAction, std::function<void()> endDragAction);
  void OnBeginDrag();
  void OnEndDrag();
  void OnNotificationFlagChanged(std::string_view flag, bool value) override;
  // One frame later, so the layout has placed the cards first.
  platform::async::Task<> ScrollToBottom();

  platform::Transform* MissionsContainer() const { return missionsContainer.get(); }
  // Mission id to its card, the cards on display.
  CardMap& Cards() { return cards_; }
  bool IsOpen() const { return isOpen_; }
  bool HasHighlight() const { return hasHighlight_; }
  // True the first time for a mission, so a mission without a card warns once.
  bool MarkNoCardWarned(const std::string& missionId) { return noCardWarned_.insert(missionId).second; }
  // What every late update does while unfolded: each card's scale, tilt, offset and opacity by its place
  // in the list.
  void ApplyCardEffects();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  class HudHook final : public IHudMissionsHook {
   public:
    explicit HudHook(MissionsView& view) : view_(&view) {}
    bool IsStoryMission(const IMission& mission) const override;
    bool IsDailyMission(const IMission& mission) const override;
    void QueuePlayStoryMission(CommandQueue& queue, const std::shared_ptr<IMission>& mission) override;
    void QueueShowMissionInfo(CommandQueue& queue, const std::shared_ptr<IMission>& mission) override;
    void QueueUpdateMissionsView(CommandQueue& queue) override;
    void QueueSetupMissionsView(CommandQueue& queue) override;
    void QueueCheckForEndOfContent(CommandQueue& queue) override;
    void ScrollMissionsViewToBottom() override;
    bool IsMissionsViewOpen() const override { return view_->IsOpen(); }
    void CloseMissionsView() override { view_->Close(); }
    void AddMissionsViewListeners(std::function<void()> onOpen, std::function<void()> onClose) override;
    void RemoveMissionsViewListeners() override;

   private:
    MissionsView* view_;
    std::vector<platform::Event<>::Handler> openHandlers_;
    std::vector<platform::Event<>::Handler> closeHandlers_;
  };

  class ViewHook final : public IMissionsViewHook {
   public:
    void UpdateMissionsView(const IMission* mission) override;
  };

  void ShowOpen(bool isOpen);
  void ApplyCardEffect(AMissionCardController& card) const;

  CardMap cards_;
  bool isOpen_ = false;
  bool hasHighlight_ = false;
  std::function<void()> beginDragAction_;
  std::function<void()> endDragAction_;
  std::set<std::string> noCardWarned_;
  HudHook hudHook_{*this};
  ViewHook viewHook_;
};

// Hands the list's drag gestures to the panel; sits on the list's scroll view.
class MissionsListDragRelay final : public platform::SceneComponent,
                                    public platform::ui::IBeginDragHandler,
                                    public platform::ui::IEndDragHandler {
 public:
  platform::Ptr<MissionsView> view;
  void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
  void OnEndDrag(platform::ui::PointerEventData& eventData) override;
};

// Builds the panel into the HUD's place for it: the open and close buttons at the place's left end and
// the card list under them along the screen's left edge, over the board.
MissionsView& BuildMissionsView(platform::GameObject& place);

}  // namespace hollin
