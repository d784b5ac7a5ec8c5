#pragma once
// Tabs with one focused tab. When created it collects every Tab among its descendants (inactive ones
// too, in hierarchy order) and listens to their clicks. A click on another tab than the focused one plays
// btn_confirm, sets the focus of every tab (true only for that one) and raises OnFocus; a click on the
// focused tab does nothing. ResetTabFocus forgets the focus without animating, so that the next SetTab
// of the same tab runs in full.

#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "ui/clickables/i_clickable.h"

namespace hollin {

class Tab;

class TabGroup : public platform::SceneComponent {
 public:
  platform::Ptr<Tab> defaultTab;
  std::vector<platform::Ptr<Tab>> tabs;

  Tab* FocusTab() const { return focusTab_.get(); }
  platform::Event<IClickable&> OnFocus;

  void SetTab(Tab& tab);
  void SetDefaultTab();
  void ResetTabFocus() { focusTab_ = nullptr; }
  void TabClick(IClickable& clickable);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CollectTabs();

  platform::Ptr<Tab> focusTab_;
  bool collected_ = false;
};

}  // namespace hollin
