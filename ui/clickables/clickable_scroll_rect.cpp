/*
 * Locks scrolling by switching the enabled flag of the object's ScrollRect, which is looked up on
 * first use, and registers with the tutorial from Start until OnDestroy.
 */
#include "ui/clickables/clickable_scroll_rect.h"

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/engine/game_object.h"

namespace hollin {

platform::ui::ScrollRect* ClickableScrollRect::ScrollRect() {
  // Tests the flag, not the handle, so a missing ScrollRect is searched for and logged only once.
  // One added after that first lookup is not picked up.
  if (!looked_) {
    scrollRect_ = GetComponent<platform::ui::ScrollRect>();
    looked_ = true;
    if (!scrollRect_) Log::Error("ClickableScrollRect on {0} has no ScrollRect to lock", name());
  }
  return scrollRect_.get();
}

void ClickableScrollRect::Enable() {
  if (platform::ui::ScrollRect* scrollRect = ScrollRect()) scrollRect->set_enabled(true);
}

void ClickableScrollRect::Disable() {
  if (platform::ui::ScrollRect* scrollRect = ScrollRect()) scrollRect->set_enabled(false);
}

void ClickableScrollRect::Start() {
  Hook<ITutorialHook>::Get().RegisterButton(*this);
}

void ClickableScrollRect::OnDestroy() {
  Hook<ITutorialHook>::Get().UnRegisterButton(*this);
}

}  // namespace hollin
