#pragma once
// The pointer events of one slot view, filtered and forwarded to the board screen's handlers. A pointer
// counts only when its id is below 1 (mouse buttons are negative, the first finger 0), the view is
// interactable and its slot active. Drags begin and end only for a movable item (neither locked nor
// blocked); enter and exit count only during a drag, a click only outside one. Each handler is called
// only when set, with the pointer's screen position.

#include <functional>

#include "platform/canvas/event_interfaces.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class MergeSlotView;

class MergeSlotInput : public platform::SceneComponent,
                       public platform::ui::IBeginDragHandler,
                       public platform::ui::IDragHandler,
                       public platform::ui::IEndDragHandler,
                       public platform::ui::IPointerEnterHandler,
                       public platform::ui::IPointerExitHandler,
                       public platform::ui::IPointerClickHandler {
 public:
  using Handler = std::function<void(MergeSlotView&, platform::Vector2)>;

  Handler handleSlotDragBegin;
  Handler handleSlotDrag;
  Handler handleSlotDragEnd;
  Handler handleSlotEnter;
  Handler handleSlotExit;
  Handler handleSlotClicked;
  platform::Ptr<MergeSlotView> view;

  void ClearHandlers();

  void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
  void OnDrag(platform::ui::PointerEventData& eventData) override;
  void OnEndDrag(platform::ui::PointerEventData& eventData) override;
  void OnPointerEnter(platform::ui::PointerEventData& eventData) override;
  void OnPointerExit(platform::ui::PointerEventData& eventData) override;
  void OnPointerClick(platform::ui::PointerEventData& eventData) override;

 private:
  // The pointer, the view and its slot allow input at all.
  bool Counts(const platform::ui::PointerEventData& eventData) const;
  bool HoldsMovableItem() const;
  static bool IsDragInProgress();
};

}  // namespace hollin
