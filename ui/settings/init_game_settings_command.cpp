/*
 * Brings the settings screen into its starting state and connects its controls to the controller.
 * Execute refreshes the cloud panel, binds the close buttons and tab focus, selects the general
 * tab, and then sets up the three tabs in turn. Controls that live as long as the screen are
 * rebound by removing and adding an equal handler, while the notification switches are destroyed
 * and made anew. A control that isn't wired is skipped.
 */
#include "ui/settings/init_game_settings_command.h"

#include <optional>
#include <string>
#include <vector>

#include "economy/ads/ads_manager.h"
#include "frame/hooks/frame_hooks.h"
#include "messaging/i_community_link_hook.h"
#include "messaging/i_settings_tabs_hook.h"
#include "messaging/local_notification_settings_toggle.h"
#include "messaging/settings_notifications_tab_view.h"
#include "messaging/settings_support_tab_view.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/prefab.h"
#include "save/firebase/firebase_service.h"
#include "ui/clickables/clickable_button.h"
#include "ui/localization/localization_service.h"
#include "ui/settings/game_settings_scene_controller.h"
#include "ui/settings/settings_general_tab_view.h"
#include "ui/tabs/tab_group.h"

namespace hollin {

namespace {

using Controller = GameSettingsSceneController;
using Click = platform::Delegate<void()>;

// Each binding exists once, however often the screen initialises.
template <class TEvent, class THandler>
void Rebind(TEvent& event, const THandler& handler) {
  // Works only with handlers that compare equal when built again, such as those made from an
  // object and a method. A fresh lambda would not be found by the removal and would pile up with
  // each run.
  event -= handler;
  event += handler;
}

void RebindClick(const platform::Ptr<platform::ui::Button>& button, Controller& controller,
                 void (Controller::*method)()) {
  if (button) Rebind(button->onClick, Click::From(&controller, method));
}

// Without the localization service the key itself becomes the text and the values are dropped:
// "user_id" would then appear without the player's id.
std::string Localized(std::string_view key, const std::vector<std::string>& values = {}) {
  if (LocalizationService* localization = LocalizationService::TryGet())
    return localization->GetLocalizedText(key, values);
  return std::string(key);
}

}  // namespace

// Both pointers are taken once, here, and Execute works with them as they were when the command
// was created. Without a controller the view is null as well.
InitGameSettingsCommand::InitGameSettingsCommand() : controller_(GameSettingsSceneController::Get()) {
  view_ = controller_ != nullptr ? controller_->View() : nullptr;
}

void InitGameSettingsCommand::Execute() {
  if (controller_ == nullptr || view_ == nullptr) return;
  controller_->RefreshCloudPanel();
  for (const auto& close : view_->closeButtons) RebindClick(close, *controller_, &Controller::OnCloseTapped);
  // Focus is bound before the general tab is selected, so that a focus event raised by the
  // selection reaches OnTabFocus and queues the refresh that fills in the stored values. A later
  // run also brings the player back to this tab.
  if (view_->tabGroup)
    Rebind(view_->tabGroup->OnFocus, IClickable::ClickHandler::From(controller_, &Controller::OnTabFocus));
  view_->SetGeneralTab();
  BindGeneralTab();
  BuildNotificationToggles();
  BindSupportTab();
}

void InitGameSettingsCommand::BindGeneralTab() {
  if (!view_->generalTabView) return;
  SettingsGeneralTabView& tab = *view_->generalTabView;
  using FloatHandler = platform::Delegate<void(float)>;
  using BoolHandler = platform::Delegate<void(bool)>;
  if (tab.musicSlider)
    Rebind(tab.musicSlider->onValueChanged, FloatHandler::From(controller_, &Controller::ChangeMusicSlider));
  if (tab.soundSlider)
    Rebind(tab.soundSlider->onValueChanged, FloatHandler::From(controller_, &Controller::ChangeSoundSlider));
  if (tab.hapticToggle)
    Rebind(tab.hapticToggle->onValueChanged, BoolHandler::From(controller_, &Controller::ChangeHapticToggle));
  if (tab.openLanguageSelectorButton) {
    // This button type has its own add and remove calls in place of an event member, so the
    // remove-then-add order is written out by hand.
    const auto handler = IClickable::ClickHandler::From(controller_, &Controller::ShowLanguageSelect);
    tab.openLanguageSelectorButton->RemoveOnClick(handler);
    tab.openLanguageSelectorButton->AddOnClick(handler);
  }
  RebindClick(tab.cloudSignInButton, *controller_, &Controller::OnCloudSignInTapped);
  RebindClick(tab.cloudSignOutButton, *controller_, &Controller::OnCloudSignOutTapped);
  RebindClick(tab.copyUserIdButton, *controller_, &Controller::CopyUserId);
  if (tab.userIdLabel) {
    const FirebaseService* firebase = FirebaseService::TryGet();
    const std::optional<std::string> userId = firebase != nullptr ? firebase->GetUserId() : std::nullopt;
    tab.userIdLabel->set_text(Localized("user_id", {userId.value_or("")}));
  }
}

void InitGameSettingsCommand::BuildNotificationToggles() {
  SettingsNotificationsTabView* tab = view_->notificationsTabView.get();
  if (tab == nullptr || !tab->contentContainer) return;
  platform::ui::RectTransform& container = *tab->contentContainer;
  // Counts down because detaching a child shifts the ones after it. With three children, going up
  // would detach the first, then find the third at index 1 and miss the second.
  for (int i = container.childCount() - 1; i >= 0; --i) {
    platform::GameObject& child = container.GetChild(i)->gameObject();
    // Out of the hierarchy at once, so that the new switches are the container's only children.
    child.transform().SetParent(nullptr);
    platform::Object::Destroy(&child);
  }
  const ISettingsTabsHook& messaging = Hook<ISettingsTabsHook>::Get();
  // Read once for the whole rebuild. Without permission the switches still show the stored
  // choices, but are dimmed to half opacity and can't be changed.
  const bool granted = messaging.IsNotificationPermissionGranted();
  if (tab->localNotificationSettingsToggleTemplate != nullptr) {
    for (const LocalNotificationSettingsGroup& group : messaging.SettingsGroups()) {
      platform::GameObject* made =
          platform::Object::Instantiate(*tab->localNotificationSettingsToggleTemplate, &container);
      auto* entry = made != nullptr ? made->GetComponent<LocalNotificationSettingsToggle>() : nullptr;
      if (entry == nullptr) continue;
      entry->groupId = group.settingsGroupId;
      if (entry->label) entry->label->set_text(Localized(group.settingsLocaId));
      if (entry->canvasGroup) entry->canvasGroup->alpha = granted ? 1.0f : 0.5f;
      if (!entry->toggle) continue;
      // A group with nothing stored reads as 1 and so shows as on; a stored 0 shows as off. The
      // value is set silently and before the handler is added, so building the list writes no
      // preferences.
      entry->toggle->SetIsOnWithoutNotify(platform::PlayerPrefs::GetInt(group.settingsGroupId, 1) == 1);
      entry->toggle->set_interactable(granted);
      // The handler outlives this loop, so it keeps its own copy of the id and no reference to the
      // group. It needs no rebinding, as each run makes new switches.
      const std::string groupId = group.settingsGroupId;
      entry->toggle->onValueChanged += platform::Delegate<void(bool)>::FromLambda(
          [groupId](bool on) { platform::PlayerPrefs::SetInt(groupId, on ? 1 : 0); });
    }
  }
  // Resets only the height part and keeps the width as it was.
  container.set_sizeDelta({container.sizeDelta().x, 0});
}

void InitGameSettingsCommand::BindSupportTab() {
  if (!view_->supportTabView) return;
  SettingsSupportTabView& tab = *view_->supportTabView;
  RebindClick(tab.privacyPolicyButton, *controller_, &Controller::HandlePrivacyPolicyTapped);
  RebindClick(tab.termsOfUseButton, *controller_, &Controller::HandleTermsOfUseTapped);
  RebindClick(tab.supportButton, *controller_, &Controller::HandleSupportTapped);
  RebindClick(tab.discordButton, *controller_, &Controller::HandleDiscordTapped);
  if (tab.personalAdsToggle) {
    // Shown as stored, without raising the change: opening the screen passes nothing to the provider.
    tab.personalAdsToggle->SetIsOnWithoutNotify(AdsManager::CollectSensitiveData());
    Rebind(tab.personalAdsToggle->onValueChanged,
           platform::Delegate<void(bool)>::From(controller_, &Controller::PersonalAdsToggle));
  }
  // The tutorial deck comes with its owner; until then its button stays locked.
  if (tab.tutorialButton) tab.tutorialButton->set_interactable(false);
  // Both locks are worked out again at each run. HandleDiscordTapped uses the community hook
  // without checking that it is set, so this lock is what keeps a tap from getting there too
  // early.
  if (tab.supportButton) tab.supportButton->set_interactable(Hook<ISettingsTabsHook>::Get().HasSupport());
  if (tab.discordButton) tab.discordButton->set_interactable(Hook<ICommunityLinkHook>::IsSet());
}

}  // namespace hollin
