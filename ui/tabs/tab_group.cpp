/*
 * Keeps one tab of a group focused. Clicks, SetTab and SetDefaultTab all run through TabClick,
 * which collects the tabs if needed, updates each tab and then reports the new focus.
 */
#include "ui/tabs/tab_group.h"

#include "platform/engine/game_object.h"
#include "ui/audio/audio_service.h"
#include "ui/tabs/tab.h"

namespace hollin {

void TabGroup::Awake() {
  CollectTabs();
}

void TabGroup::CollectTabs() {
  // Collecting twice would add the click handler twice.
  if (collected_) return;
  collected_ = true;
  tabs.clear();
  for (Tab* tab : GetComponentsInChildren<Tab>(true)) {
    tabs.emplace_back(tab);
    tab->AddOnClick(IClickable::ClickHandler::From(this, &TabGroup::TabClick));
  }
}

void TabGroup::OnDestroy() {
  for (const platform::Ptr<Tab>& tab : tabs) {
    if (tab) tab->RemoveOnClick(IClickable::ClickHandler::From(this, &TabGroup::TabClick));
  }
}

void TabGroup::SetTab(Tab& tab) {
  TabClick(tab);
}

void TabGroup::SetDefaultTab() {
  if (defaultTab) TabClick(*defaultTab);
}

void TabGroup::TabClick(IClickable& clickable) {
  // A screen may set its first tab before the group's own Awake has run.
  CollectTabs();
  Tab* tab = dynamic_cast<Tab*>(&clickable);
  // After ResetTabFocus focusTab_ is null, so any real tab gets past this check.
  if (tab == focusTab_.get()) return;
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_confirm);
  for (const platform::Ptr<Tab>& member : tabs) {
    if (member) member->SetFocus(member.get() == tab);
  }
  // Stored before OnFocus is raised, so its handlers already see the new tab in FocusTab().
  focusTab_ = tab;
  if (tab != nullptr) OnFocus.Invoke(*tab);
}

}  // namespace hollin
