#pragma once
// The missions panel of the HUD, in the HUD view's missionsView place: folded, only its open button
// shows; unfolded, one card per mission on display under missionsContainer. Open and Close raise
// onOpen and onClose, which the HUD binds to SetMissionsUnfold; the list is refreshed by
// UpdateMissionsViewCommand. At start it is folded.
//
// From Awake to OnDestroy it answers the HUD's asks (Hook<IHudMissionsHook>, unless a test installed a
// double first) and the refresh after board and mission changes (Hook<IMissionsViewHook>). The
// counter, the card effect, the sort, the scroll to the bottom and the notification badge come with
// the rest of the panel.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "missions/i_hud_missions_hook.h"
#include "missions/i_missions_view_hook.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class Button;
class CanvasGroup;
}  // namespace platform::ui

namespace hollin {

class AMissionCardController;

class MissionsView final : public platform::SceneComponent {
 public:
  using CardMap = std::map<std::string, platform::Ptr<AMissionCardController>>;

  platform::Ptr<platform::Transform> missionsContainer;
  platform::Ptr<platform::ui::Button> openButton;
  platform::Ptr<platform::ui::Button> closeButton;
  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;
  platform::Event<> onOpen;
  platform::Event<> onClose;

  void Open();
  void Close();
  platform::Transform* MissionsContainer() const { return missionsContainer.get(); }
  // Mission id to its card, the cards on display.
  CardMap& Cards() { return cards_; }
  bool IsOpen() const { return isOpen_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  class HudHook final : public IHudMissionsHook {
   public:
    explicit HudHook(MissionsView& view) : view_(&view) {}
    void QueueShowMissionInfo(CommandQueue& queue, const std::shared_ptr<IMission>& mission) override;
    void QueueUpdateMissionsView(CommandQueue& queue) override;
    void QueueCheckForEndOfContent(CommandQueue& queue) override;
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

  CardMap cards_;
  bool isOpen_ = false;
  HudHook hudHook_{*this};
  ViewHook viewHook_;
};

// Builds the panel into the HUD's place for it: the open and close buttons at the place's left end and
// the card list under them along the screen's left edge, over the board.
MissionsView& BuildMissionsView(platform::GameObject& place);

}  // namespace hollin
